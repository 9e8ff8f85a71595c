/*
 * Holds plain balancing records with zero defaults, each paired with a Boost.Describe list that
 * makes its fields known by name at compile time. The area weapons and the two melee weapons
 * inherit their fields from shared bases, while the minigun and the ulti records declare their
 * own. The area weapon and minigun records are copied field by field into the shared weapon assets
 * through their SetData methods. A new field therefore has to be added to the struct, to its
 * describe list and, where an asset mirrors it, to that asset's SetData.
 */
#pragma once
/// Weapon and ulti balancing as remote configuration sends it.

#include <boost/describe/class.hpp>

namespace Gearvolt {

/// What the cannon, the missile mortar and the lightning share.
struct AreaWeaponData {
  int Damage = 0;
  float AttackInterval = 0.0f;
  float DamageAreaRadius = 0.0f;
  int ProjectileCount = 0;
  float ProjectileCooldown = 0.0f;
  int Damage_Bot_Minimum = 0;
  int Damage_Bot_Maximum = 0;
};
// The empty first list says there are no bases; the second names the members. A member left out
// still compiles but stays invisible to code that walks the descriptors. The macro has to stay in
// the type's own namespace, because Boost.Describe finds the lists through argument-dependent
// lookup.
BOOST_DESCRIBE_STRUCT(AreaWeaponData, (),
                      (Damage, AttackInterval, DamageAreaRadius, ProjectileCount, ProjectileCooldown,
                       Damage_Bot_Minimum, Damage_Bot_Maximum))

struct CannonData : AreaWeaponData {};
// The member list is empty because all the fields are inherited. Naming the base is what lets a
// descriptor walk that includes inherited members reach them, from Damage to Damage_Bot_Maximum.
BOOST_DESCRIBE_STRUCT(CannonData, (AreaWeaponData), ())
struct MissileData : AreaWeaponData {};
BOOST_DESCRIBE_STRUCT(MissileData, (AreaWeaponData), ())
struct LightningData : AreaWeaponData {};
BOOST_DESCRIBE_STRUCT(LightningData, (AreaWeaponData), ())

struct MinigunData {
  int Damage = 0;
  float AttackInterval = 0.0f;
  // A whole number here, while Minigun_SO keeps the same value as a float and converts it in
  // SetData: 5 becomes 5.0f.
  int BurstProjectileCount = 0;
  float BurstProjectileAttackInterval = 0.0f;
  int ProjectileCount = 0;
  float ProjectileCooldown = 0.0f;
  int Damage_Bot_Minimum = 0;
  int Damage_Bot_Maximum = 0;
};
// No shared base is used, since the minigun has two burst fields and no DamageAreaRadius, so all
// eight members are listed directly.
BOOST_DESCRIBE_STRUCT(MinigunData, (),
                      (Damage, AttackInterval, BurstProjectileCount, BurstProjectileAttackInterval, ProjectileCount,
                       ProjectileCooldown, Damage_Bot_Minimum, Damage_Bot_Maximum))

/// What the boxing glove and the baseball bat share.
struct MeleeWeaponData {
  int Damage = 0;
  float AttackInterval = 0.0f;
  int Damage_Bot_Minimum = 0;
  int Damage_Bot_Maximum = 0;
};
BOOST_DESCRIBE_STRUCT(MeleeWeaponData, (), (Damage, AttackInterval, Damage_Bot_Minimum, Damage_Bot_Maximum))

struct BoxerData : MeleeWeaponData {};
// Described through its base like the area weapons. As the fields belong to the base, a designated
// initializer such as {.Damage = 10} does not compile for BoxerData, though it does for
// MeleeWeaponData.
BOOST_DESCRIBE_STRUCT(BoxerData, (MeleeWeaponData), ())
struct BaseballData : MeleeWeaponData {};
BOOST_DESCRIBE_STRUCT(BaseballData, (MeleeWeaponData), ())

/// The minigun's ulti: the turret.
struct Data_Ulti_Minigun {
  int TurretHealth = 0;
  int TurretDamage = 0;
  int TurretCapacity = 0;
  int RegenerateRate_Max = 0;
  float Accuracy_Max = 0.0f;
  float ElapsedTimeFromLastTakenDamage = 0.0f;
  float FireRate = 0.0f;
  float UltiCooldown = 0.0f;
};
// The ulti records share no base, so a field they have in common, such as UltiCooldown, is
// declared and described again in each.
BOOST_DESCRIBE_STRUCT(Data_Ulti_Minigun, (),
                      (TurretHealth, TurretDamage, TurretCapacity, RegenerateRate_Max, Accuracy_Max,
                       ElapsedTimeFromLastTakenDamage, FireRate, UltiCooldown))

struct Data_Ulti_Cannon {
  int Damage = 0;
  float ExplosionRadius = 0.0f;
  float UltiCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Data_Ulti_Cannon, (), (Damage, ExplosionRadius, UltiCooldown))

struct Data_Ulti_Tesla {
  int Damage = 0;
  float Duration = 0.0f;
  float AttackInterval = 0.0f;
  float UltiCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Data_Ulti_Tesla, (), (Damage, Duration, AttackInterval, UltiCooldown))

struct Data_Ulti_Rocket {
  int Damage = 0;
  float ExplosionRadius = 0.0f;
  float BombFallSpeed = 0.0f;
  float UltiCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Data_Ulti_Rocket, (), (Damage, ExplosionRadius, BombFallSpeed, UltiCooldown))

struct Data_Ulti_Boxer {
  int DamageIncrease = 0;
  float Duration = 0.0f;
  float AttackSpeedIncrease = 0.0f;
  float MovementSpeedIncrease = 0.0f;
  float UltiCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Data_Ulti_Boxer, (),
                      (DamageIncrease, Duration, AttackSpeedIncrease, MovementSpeedIncrease, UltiCooldown))

struct Data_Ulti_Baseball {
  int Damage = 0;
  float AttackInterval = 0.0f;
  float Duration = 0.0f;
  float RotateSpeed = 0.0f;
  float UltiCooldown = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Data_Ulti_Baseball, (), (Damage, AttackInterval, Duration, RotateSpeed, UltiCooldown))

}  // namespace Gearvolt
