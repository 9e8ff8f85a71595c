/*
 * Looks up the robot's identity and combat handler on first need, caches them, and answers the
 * weapon's questions through them. When a part is missing the answers fall back to an empty
 * record, false or no power-up, so callers need no null checks of their own.
 */
#include "game/Arena/Combat/Weapons/RobotWeaponCarrier.h"

#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Arena/Combat/Weapons/BaseWeapon.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {

void RobotWeaponCarrier::Awake() { Find(); }

// The weapons may wake before this does, so every answer looks its parts up if need be.
void RobotWeaponCarrier::Find() const {
  // A part that was not found stays null and is looked up again on the next question.
  if (!_identity) _identity = Get<NetworkIdentity>();
  if (!_combat) _combat = Get<PlayerCombatHandler>();
}

const PlayerData& RobotWeaponCarrier::Record() const {
  // Static, because the method returns a reference that must outlive the call.
  static const PlayerData none;
  Find();
  return _identity ? _identity->Record() : none;
}

bool RobotWeaponCarrier::IsLocalPlayer() const {
  Find();
  return _identity && _identity->IsLocalPlayer();
}

PowerUpType RobotWeaponCarrier::GetPowerUp() {
  Find();
  return _combat ? _combat->GetPowerUp() : PowerUpType::None;
}

std::vector<Collider*> RobotWeaponCarrier::OwnColliders() const { return Object().GetAll<Collider>(); }

void RobotWeaponCarrier::ArmBot(BaseWeapon& weapon, float reach) {
  // Brain and detector are armed independently; a robot lacking one still gets the other.
  if (auto* control = Get<AI_WeaponController>()) control->InitWeapon(&weapon.BotTrigger());
  if (auto* detector = Object().GetInChildren<AI_EnemyDetector>(true)) detector->SetDetectionRadius(reach);
}

void RobotWeaponCarrier::PlayHitShake() {
  Find();
  if (_identity && _identity->Links().HitShake) _identity->Links().HitShake();
}

}  // namespace Gearvolt
