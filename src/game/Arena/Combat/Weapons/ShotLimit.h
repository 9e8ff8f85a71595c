#pragma once
/// What a client may claim for one shot of its robot. A server call carries the damage and the
/// radius the owner worked out; the server holds them to what the robot's record allows.

#include <vector>

#include "game/Data/LevelRecords.h"
#include "game/Data/NetworkRecords.h"

namespace Gearvolt {

/// The level tables that bound a claim; either may be missing.
struct LevelTables {
  const std::vector<Data_Weapon>* Weapons = nullptr;
  const Data_Equipment* Equipment = nullptr;
};

struct ShotClaim {
  int Damage = 0;
  float DamageAreaRadius = 0.0f;
};

/// A static class.
class ShotLimit {
 public:
  ShotLimit() = delete;

  /// The damage of the record's weapon level (bounded by its table; the asset's damage when
  /// there is none), times `boost`: the factor of the server's copy of the weapon while its
  /// boost is on, else 1. A robot whose record carries no damage boost gets none, and no factor
  /// counts above the largest of the boost's table.
  [[nodiscard]] static int MaxDamage(LevelTables data, const PlayerData& record, int assetDamage, float boost = 1.0f);
  /// The claim with damage in [0, MaxDamage] and radius in [0, assetRadius].
  [[nodiscard]] static ShotClaim Bound(ShotClaim claim, LevelTables data, const PlayerData& record, int assetDamage,
                                       float assetRadius, float boost = 1.0f);
};

}  // namespace Gearvolt
