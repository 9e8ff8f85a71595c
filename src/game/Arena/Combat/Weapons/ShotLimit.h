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
  /// there is none), times the largest damage boost its equipment can give.
  [[nodiscard]] static int MaxDamage(LevelTables data, const PlayerData& record, int assetDamage);
  /// The claim with damage in [0, MaxDamage] and radius in [0, assetRadius].
  [[nodiscard]] static ShotClaim Bound(ShotClaim claim, LevelTables data, const PlayerData& record, int assetDamage,
                                       float assetRadius);
};

}  // namespace Gearvolt
