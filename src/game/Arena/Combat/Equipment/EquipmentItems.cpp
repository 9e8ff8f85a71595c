/*
 * Gives the equipment items their effects on top of the shared begin and end hooks. Speed changes
 * on the owner, shield and mines on the server, and the damage boost on both. Levels pick
 * durations, multipliers and damage from the balance tables, with the item's own values where a
 * table is missing or empty. Shield and boost count their uses, so an effect lasts until the last
 * overlapping one ends.
 */
#include "game/Arena/Combat/Equipment/EquipmentItems.h"

#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Equipment/Mine.h"
#include "game/Arena/Combat/Weapons/BaseWeapon.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Data/LevelTable.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A duration from a level table, or the item's own when the table is empty.
float DurationFrom(const std::vector<float>* table, int level, float fallback) {
  return table && !table->empty() ? LevelTable::At(*table, level) : fallback;
}

}  // namespace

// The dash.

float Equipment_SpeedUp::DurationAt(int level) const {
  return DurationFrom(Tables() ? &Tables()->Data_Dash.Level_Duration : nullptr, level, Duration);
}

int Equipment_SpeedUp::MaxLevel() const {
  // Without tables the result is 0, and as levels start at 1, no level is within range.
  return Tables() ? static_cast<int>(Tables()->Data_Dash.Level_Duration.size()) : 0;
}

void Equipment_SpeedUp::OnActionBegin(const EquipmentUse& use) {
  // Added here and subtracted at the end rather than saved and restored, so overlapping dashes add
  // up and other speed changes made meanwhile survive. ExtraSpeed must stay the same between the
  // two.
  if (use.Owner && thirdPersonController) thirdPersonController->MoveSpeed += ExtraSpeed;
}

void Equipment_SpeedUp::OnActionEnd(const EquipmentUse& use) {
  if (use.Owner && thirdPersonController) thirdPersonController->MoveSpeed -= ExtraSpeed;
}

// The shield. Overlapping uses keep it up until the last one ends.

float Equipment_Shield::DurationAt(int level) const {
  return DurationFrom(Tables() ? &Tables()->Data_Shield.Level_Duration : nullptr, level, Duration);
}

int Equipment_Shield::MaxLevel() const {
  return Tables() ? static_cast<int>(Tables()->Data_Shield.Level_Duration.size()) : 0;
}

void Equipment_Shield::OnActionBegin(const EquipmentUse& use) {
  if (!use.Server || !healthHandler) return;
  ++_shields;
  healthHandler->IsShieldActive = true;
}

void Equipment_Shield::OnActionEnd(const EquipmentUse& use) {
  if (!use.Server || !healthHandler) return;
  // Two overlapping shields count 2, 1, 0, and the flag drops only at 0. Clearing it at each end
  // would cut the later shield short.
  if (--_shields <= 0) {
    _shields = 0;
    healthHandler->IsShieldActive = false;
  }
}

// The damage boost.

int Equipment_PowerUp::MaxLevel() const {
  return Tables() ? static_cast<int>(Tables()->Data_PowerUp.Level_DamageMultiplier.size()) : 0;
}

BaseWeapon* Equipment_PowerUp::ActiveWeapon() const {
  // The handler's armed weapon comes first; the search below serves a robot whose handler holds
  // none.
  if (weaponHandler && weaponHandler->Weapon) return weaponHandler->Weapon;
  if (!playerIdentity) return nullptr;
  // The server's copy of another peer's robot: the weapon its record names.
  for (BaseWeapon* weapon : playerIdentity->Object().GetAllInChildren<BaseWeapon>(true)) {
    if (weapon->Type() == playerIdentity->Record().Weapon) return weapon;
  }
  return nullptr;
}

void Equipment_PowerUp::OnActionBegin(const EquipmentUse& use) {
  if (use.Owner) {
    if (SceneObject* ring = _localPlayerIndicator.Get()) ring->SetActive(false);
  }
  // Other peers only show the action, so their copy of the weapon is left alone.
  if (!use.Owner && !use.Server) return;
  BaseWeapon* weapon = ActiveWeapon();
  if (!weapon) return;
  ++_boosts;
  if (Tables() && !Tables()->Data_PowerUp.Level_DamageMultiplier.empty()) {
    // The newest use sets the multiplier for all that overlap: a level 3 use begun during a level
    // 1 use applies level 3 until the boost ends.
    weapon->PowerUpEquipmentMultiplier = LevelTable::At(Tables()->Data_PowerUp.Level_DamageMultiplier, use.Level);
  }
  weapon->IsPowerUpEquipmentActive = true;
}

void Equipment_PowerUp::OnActionEnd(const EquipmentUse& use) {
  // Read before the count is lowered further down, so 1 means this is the last use. With two
  // overlapping, the first end sees 2 and keeps the ring hidden; the second sees 1 and shows it.
  if (use.Owner && _boosts <= 1) {
    if (SceneObject* ring = _localPlayerIndicator.Get()) ring->SetActive(true);
  }
  if (!use.Owner && !use.Server) return;
  BaseWeapon* weapon = ActiveWeapon();
  if (!weapon || --_boosts > 0) return;
  _boosts = 0;
  weapon->IsPowerUpEquipmentActive = false;
}

// The mine layer.

int Equipment_Miner::MaxLevel() const {
  return Tables() ? static_cast<int>(Tables()->Data_Miner.Level_Damage.size()) : 0;
}

void Equipment_Miner::OnActionBegin(const EquipmentUse& use) {
  NetworkManager* network = NetworkManager::For(GetWorld());
  // Only the server lays the mine; the other peers receive it through its spawn.
  if (!use.Server || !network || !playerIdentity) return;
  const Vector3 at = GetTransform().Position() + Vector3(0.0f, 0.1f, 0.0f);
  NetworkObject& laid = network->Instantiate(_mine, at);
  if (Mine* mine = laid.Object().Get<Mine>()) {
    const PlayerData& owner = playerIdentity->Record();
    // Team, owner and damage are set before Spawn, so the mine is never live on the network
    // without them.
    mine->Initialize(owner.Team, owner.UniqueId);
    if (Tables() && !Tables()->Data_Miner.Level_Damage.empty()) {
      // With no damage table the mine keeps the damage it was built with.
      mine->SetExplosionDamage(LevelTable::At(Tables()->Data_Miner.Level_Damage, use.Level));
    }
  }
  laid.Spawn(ServerClientId);
}

}  // namespace Gearvolt
