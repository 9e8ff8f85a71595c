/*
 * Aims a bot's upper body and fires its weapon in timed chains. A passing HandleAttack presses
 * once and starts PressAgain, which waits out the cooldown and calls HandleAttack again, so every
 * press goes through MayPress afresh. LateUpdate turns the body towards the target plus the error
 * drawn at the last press. RandomLook turns it idly while nothing is in range, so the two share
 * the body without competing.
 */
#include "game/Arena/AIPlayer/AI_WeaponController.h"

#include "game/Arena/AIPlayer/AI_BaseWeapon.h"
#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_StateManager.h"
#include "game/Data/Events/GameEvents.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void AI_WeaponController::Awake() {
  _stateManager = Get<AI_StateManager>();
  _enemyDetector = Object().GetInChildren<AI_EnemyDetector>(true);
  ListenWhileEnabled(GameEvents::OnGameOver, &AI_WeaponController::OnGameOver);
}

void AI_WeaponController::Start() { StartRoutine(RandomLook()); }

void AI_WeaponController::InitWeapon(AI_BaseWeapon* aiBaseWeapon) {
  _aiBaseWeapon = aiBaseWeapon;
  // AI_BaseWeapon is a plain interface, so the cast finds the component behind it, whose handle
  // can tell when the weapon is gone. A control that is not a Component counts as no weapon.
  _aiBaseWeaponAlive = dynamic_cast<Component*>(aiBaseWeapon);
}

AI_BaseWeapon* AI_WeaponController::Weapon() const {
  return _aiBaseWeapon && _aiBaseWeaponAlive ? _aiBaseWeapon : nullptr;
}

// Disabling the controller, as OnGameOver does, fails this gate and so ends a waiting chain at its
// next press.
bool AI_WeaponController::MayPress() const {
  return Weapon() && _enemyDetector && _enemyDetector->IsEnemyInRange() && _enemyDetector->TargetEnemy() && Enabled() &&
         !(_stateManager && _stateManager->IsFrozen());
}

void AI_WeaponController::HandleAttack() {
  if (!MayPress()) return;
  // Drops the turn aimed with the old error; LateUpdate starts one with the new error.
  if (SceneObject* upperBody = _upperBody.Get()) Tweens::Kill(upperBody->GetTransform());
  Random& chance = GetWorld().Chance();
  botAccuracy.x = chance.Range(-_aiAccuracy, _aiAccuracy);
  botAccuracy.z = chance.Range(-_aiAccuracy, _aiAccuracy);
  // The body turns only about the vertical, so an error in height would have no effect.
  botAccuracy.y = 0.0f;
  _aiBaseWeapon->OnFingerDown();
  // Each press that passes starts a chain of its own; chains end at their first failed gate.
  StartRoutine(PressAgain());
}

Routine AI_WeaponController::PressAgain() {
  co_await Seconds(_weaponCooldown);
  HandleAttack();
}

void AI_WeaponController::LateUpdate() {
  SceneObject* upperBody = _upperBody.Get();
  const Transform* target = _enemyDetector ? _enemyDetector->TargetEnemy() : nullptr;
  if (!upperBody || !target || !_enemyDetector->IsEnemyInRange()) return;
  Tweens::LookAtYaw(upperBody->GetTransform(), Led(*target) + botAccuracy, _upperBodyLookDelay);
}

// Keeps a running velocity between calls, so it should be called once a frame: a second call would
// see no movement and pull the velocity towards zero.
Vector3 AI_WeaponController::Led(const Transform& target) {
  const Vector3 at = target.Position();
  const float step = GetWorld().Time().DeltaTime;
  // A new target, or one that jumped (a portal, a respawn), is aimed at where it stands.
  const Vector3 moved = at - _ledFrom;
  // The step test also keeps the division below from dividing by zero while time stands still.
  if (&target != _ledTarget || step <= 0.0f || glm::length(moved) > 1.0f) {
    _ledVelocity = Vector3(0.0f);
  } else {
    // Blends in a fifth of the new pace each frame to smooth out jitter. For a target that sets
    // off at a steady 5 the estimate goes 1, 1.8, 2.44 and on towards 5. Vertical movement is left
    // out.
    _ledVelocity = glm::mix(_ledVelocity, Vector3(moved.x, 0.0f, moved.z) / step, 0.2f);
  }
  _ledTarget = &target;
  _ledFrom = at;
  return at + _ledVelocity * _leadSeconds;
}

Routine AI_WeaponController::RandomLook() {
  while (true) {
    // The wait stands at the head of the loop so that each `continue` still passes through it;
    // otherwise the loop would spin without yielding.
    co_await Seconds(RandomLookSeconds);
    if (_enemyDetector && _enemyDetector->IsEnemyInRange()) continue;
    if (_stateManager && _stateManager->IsFrozen()) co_await NextFrame();
    // Fetched again after the wait, since the body may have been destroyed meanwhile.
    SceneObject* upperBody = _upperBody.Get();
    if (!upperBody) continue;
    Tweens::Kill(upperBody->GetTransform());
    Tweens::LookAtYaw(upperBody->GetTransform(), GetWorld().Chance().OnUnitSphere(), _upperBodyLookDelay);
  }
}

}  // namespace Gearvolt
