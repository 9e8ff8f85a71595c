#include "game/Arena/Combat/Weapons/RobotWeaponCarrier.h"

#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {

void RobotWeaponCarrier::Awake() {
  _identity = Get<NetworkIdentity>();
  _combat = Get<PlayerCombatHandler>();
}

const PlayerData& RobotWeaponCarrier::Record() const {
  static const PlayerData none;
  return _identity ? _identity->Record() : none;
}

bool RobotWeaponCarrier::IsLocalPlayer() const { return _identity && _identity->IsLocalPlayer(); }

PowerUpType RobotWeaponCarrier::GetPowerUp() { return _combat ? _combat->GetPowerUp() : PowerUpType::None; }

std::vector<Collider*> RobotWeaponCarrier::OwnColliders() const { return Object().GetAll<Collider>(); }

void RobotWeaponCarrier::ArmBot(BaseWeapon& weapon, float reach) {
  if (_armBot) _armBot(weapon, reach);
}

void RobotWeaponCarrier::PlayHitShake() {
  if (_identity && _identity->Links().HitShake) _identity->Links().HitShake();
}

}  // namespace Gearvolt
