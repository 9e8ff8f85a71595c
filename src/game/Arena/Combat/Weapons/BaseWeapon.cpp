/*
 * Ties a weapon to its robot once an event names both its type and the robot's id, then takes one
 * of two paths. A bot's weapon is handed to the carrier to be armed, while the local human's gets
 * a handler and listens to the fire controls. A remote human's weapon stops before either and
 * keeps a null handler. Dispose takes back the subscriptions.
 */
#include "game/Arena/Combat/Weapons/BaseWeapon.h"

#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/InputEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void BaseWeapon::Awake() {
  _carrier = Object().GetInParent<IWeaponCarrier>();
  ListenWhileEnabled(GameplayEvents::OnSetLocalWeapon, &BaseWeapon::InitWeapon);
}

void BaseWeapon::InitWeapon(WeaponType weapon, int uniqueId) {
  if (weapon != _weapon) return;
  // Looked up again so that a parent gained since Awake counts.
  _carrier = Object().GetInParent<IWeaponCarrier>();
  if (!_carrier || uniqueId != _carrier->UniqueId()) return;
  if (_carrier->IsAI()) {
    _carrier->ArmBot(*this, _weaponRadius);
    return;
  }
  // The handler doubles as the mark of a finished set-up: a repeated event would otherwise
  // subscribe the controls again.
  if (!_carrier->IsLocalPlayer() || _weaponHandler) return;
  _weaponHandler = Object().GetInParent<WeaponHandler>();
  VirtualStart();
  GameplayEvents::OnLocalWeaponInit.Raise(this);
  OnInitWeapon.Invoke();
  GameEvents::OnPlayerFrosted.Add(this, &BaseWeapon::SetFrozenState);
  InputEvents::OnShootFingerUp.Add(this, &BaseWeapon::OnFingerUp);
  InputEvents::OnShootFingerDown.Add(this, &BaseWeapon::OnFingerDown);
  InputEvents::OnShootAutoaimShoot.Add(this, &BaseWeapon::OnAutoAimTriggered);
}

void BaseWeapon::SetFrozenState(std::uint64_t clientID, bool isFrozen) {
  // The id is cut to its low 32 bits and read as signed to match the carrier's int, so 4294967295
  // compares as -1.
  if (_carrier && static_cast<int>(static_cast<std::uint32_t>(clientID)) == _carrier->UniqueId()) IsFrozen = isFrozen;
}

// Reached from both despawn and destroy, so whatever is added here must bear running twice.
void BaseWeapon::Dispose() {
  GameEvents::OnPlayerFrosted.Remove(this, &BaseWeapon::SetFrozenState);
  InputEvents::OnShootFingerUp.Remove(this, &BaseWeapon::OnFingerUp);
  InputEvents::OnShootFingerDown.Remove(this, &BaseWeapon::OnFingerDown);
  InputEvents::OnShootAutoaimShoot.Remove(this, &BaseWeapon::OnAutoAimTriggered);
  GameplayEvents::OnSetLocalWeapon.Remove(this, &BaseWeapon::InitWeapon);
  _weaponHandler = nullptr;
}

bool BaseWeapon::PassesOwnerTest() const {
  return _carrier && CombatRules::IsActingPeer(_carrier->Record(), LocalClientId(), IsServer());
}

bool BaseWeapon::FromOwner() const { return _carrier && CombatRules::IsFromOwner(_carrier->Record(), RpcSenderId()); }

int BaseWeapon::BoostedDamage(int damage) const {
  return CombatRules::BoostedDamage(damage, IsPowerUpEquipmentActive, PowerUpEquipmentMultiplier);
}

}  // namespace Gearvolt
