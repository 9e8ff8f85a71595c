#pragma once
/// Where the data hub keeps the shared values of one weapon: its balancing asset and its ulti
/// record, which every weapon and ulti of that kind on this device reads.

#include "game/Data/Database.h"

namespace Gearvolt {

struct WeaponBalance {
  int* Damage = nullptr;
  /// What the level's projectile cooldown is written into: the cooldown of a ranged weapon,
  /// the attack interval of a melee one.
  float* Cooldown = nullptr;
  const float* AttackInterval = nullptr;
  int* UltiDamage = nullptr;
  float* UltiCooldown = nullptr;

  /// Every value is there: the weapon is one of the six and its asset is set.
  [[nodiscard]] bool Complete() const { return Damage && Cooldown && AttackInterval && UltiDamage && UltiCooldown; }

  /// The values of `weapon` in `hub`; all null for None or a missing asset.
  static WeaponBalance Of(Database& hub, WeaponType weapon);
};

}  // namespace Gearvolt
