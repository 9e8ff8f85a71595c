#pragma once
/// The ranged weapons' shared values: every weapon of a kind reads the same asset, so a change
/// made by SetData is seen at once by weapons created earlier.

#include "game/Data/WeaponRecords.h"

namespace Gearvolt {

/// What the cannon, the missile mortar and the lightning share.
struct AreaWeapon_SO {
  int Damage = 0;
  float AttackInterval = 0.0f;
  float DamageAreaRadius = 0.0f;
  int ProjectileCount = 0;
  float ProjectileCooldown = 0.0f;
  int Damage_Bot_Minimum = 0;
  int Damage_Bot_Maximum = 0;

  void SetData(const AreaWeaponData& data) {
    Damage = data.Damage;
    AttackInterval = data.AttackInterval;
    DamageAreaRadius = data.DamageAreaRadius;
    ProjectileCount = data.ProjectileCount;
    ProjectileCooldown = data.ProjectileCooldown;
    Damage_Bot_Minimum = data.Damage_Bot_Minimum;
    Damage_Bot_Maximum = data.Damage_Bot_Maximum;
  }
};

struct Cannon_SO : AreaWeapon_SO {};
struct Missile_SO : AreaWeapon_SO {};
struct Lightning_SO : AreaWeapon_SO {};

struct Minigun_SO {
  int Damage = 0;
  float AttackInterval = 0.0f;
  float BurstProjectileCount = 0.0f;
  float BurstProjectileAttackInterval = 0.0f;
  int ProjectileCount = 0;
  float ProjectileCooldown = 0.0f;
  int Damage_Bot_Minimum = 0;
  int Damage_Bot_Maximum = 0;

  void SetData(const MinigunData& data) {
    Damage = data.Damage;
    AttackInterval = data.AttackInterval;
    BurstProjectileCount = static_cast<float>(data.BurstProjectileCount);
    BurstProjectileAttackInterval = data.BurstProjectileAttackInterval;
    ProjectileCount = data.ProjectileCount;
    ProjectileCooldown = data.ProjectileCooldown;
    Damage_Bot_Minimum = data.Damage_Bot_Minimum;
    Damage_Bot_Maximum = data.Damage_Bot_Maximum;
  }
};

}  // namespace Gearvolt
