/*
 * Turns a weapon type into pointers at its live values in the hub's assets and ulti records.
 * Nothing is copied: a write through a result changes the shared value, and the hub and asset must
 * outlive it.
 */
#include "game/Progression/User/WeaponBalance.h"

#include "game/Data/Scriptable/Weapons/Melee/MeleeWeaponAssets.h"
#include "game/Data/Scriptable/Weapons/Ranged/RangedWeaponAssets.h"

namespace Gearvolt {
namespace {

// The ulti damage comes as its own argument because the field's name differs by weapon, such as
// TurretDamage or Damage. A missing asset empties the whole result, ulti included, so Complete()
// fails.
template <class Asset, class Ulti>
WeaponBalance Ranged(Asset* asset, int& ultiDamage, Ulti& ulti) {
  if (!asset) return {};
  return {&asset->Damage, &asset->ProjectileCooldown, &asset->AttackInterval, &ultiDamage, &ulti.UltiCooldown};
}

// Cooldown and AttackInterval point at the same float here, so a write through one is read through
// the other.
template <class Asset, class Ulti>
WeaponBalance Melee(Asset* asset, int& ultiDamage, Ulti& ulti) {
  if (!asset) return {};
  return {&asset->Damage, &asset->AttackInterval, &asset->AttackInterval, &ultiDamage, &ulti.UltiCooldown};
}

}  // namespace

WeaponBalance WeaponBalance::Of(Database& hub, WeaponType weapon) {
  Data_Ulties& u = hub.Ulties;
  switch (weapon) {
    case WeaponType::Minigun:
      return Ranged(hub.MinigunSO, u.Data_Ulti_Minigun.TurretDamage, u.Data_Ulti_Minigun);
    case WeaponType::Cannon:
      return Ranged(hub.CannonSO, u.Data_Ulti_Cannon.Damage, u.Data_Ulti_Cannon);
    case WeaponType::MultipleMissiles:
      return Ranged(hub.MultipleMissilesSO, u.Data_Ulti_Rocket.Damage, u.Data_Ulti_Rocket);
    case WeaponType::Lightning:
      return Ranged(hub.Lightning_SO, u.Data_Ulti_Tesla.Damage, u.Data_Ulti_Tesla);
    case WeaponType::Baseball:
      return Melee(hub.BaseballSO, u.Data_Ulti_Baseball.Damage, u.Data_Ulti_Baseball);
    case WeaponType::Boxer:
      return Melee(hub.BoxerSO, u.Data_Ulti_Boxer.DamageIncrease, u.Data_Ulti_Boxer);
    case WeaponType::None:
      break;
  }
  return {};
}

}  // namespace Gearvolt
