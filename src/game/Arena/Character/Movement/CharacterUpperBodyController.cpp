/*
 * Splits aiming into deciding and applying: the input methods only record a heading and whether
 * the stick is held, and LateUpdate writes the rotation to the body each frame. Auto-aim also
 * turns the body itself, so that its shot event already finds the new heading. _lastLookRotation
 * carries the heading on once the stick is let go. The aim line's width is animated by two
 * opposing routines that share one handle, so whichever starts must first stop the other.
 */
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"

#include "game/Arena/Character/DriveKit/Smoothing.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void CharacterUpperBodyController::Awake() { _identity = Get<NetworkIdentity>(); }

void CharacterUpperBodyController::Start() {
  LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  line->SetEnabled(false);
  // The template's width is the target WidenLine grows back to. It must be read before NarrowLine
  // first shrinks the line.
  _rendererWidthStart = line->Style.StartWidth;
  _rendererWidthEnd = line->Style.EndWidth;
}

// Turns the component off on copies that are not the local player's. NetworkIdentity::SetUpRole
// turns it on again for every human, which is why LateUpdate repeats the test.
void CharacterUpperBodyController::OnNetworkSpawn() { SetEnabled(_identity && _identity->IsLocalPlayer()); }

Transform* CharacterUpperBodyController::UpperBody() const {
  SceneObject* body = _upperBodyTransforms.Get();
  return body ? &body->GetTransform() : nullptr;
}

void CharacterUpperBodyController::ApplyUpperBodyRotationInput(Vector2 input) {
  Transform* body = UpperBody();
  if (!body) return;
  // Only the first call of a hold starts the widening; restarting it on each frame would keep
  // cancelling its short wait.
  if (!_isWeaponHandleOn) {
    StopRoutine(_lineRoutine);
    _lineRoutine = StartRoutine(WidenLine());
  }
  _isWeaponHandleOn = true;
  // A centred stick has no direction and normalising it would divide by zero, so the last heading
  // stays while the hold and its line go on.
  if (glm::length(input) <= 1e-5f) return;
  const Vector2 n = glm::normalize(input);
  _targetRotation = Yaw({n.x, 0.0f, n.y});
  const float current = body->EulerAngles().y;
  const float turn = Smoothing::DeltaAngle(current, _targetRotation);
  // The goal is current plus the signed turn, not the target itself, so the body crosses north the
  // short way: from 350 to 10 degrees it aims for 370 and turns 20, not 340 back.
  _rotation = Smoothing::SmoothDamp(current, current + turn, _rotationVelocity, RotationSmoothTime,
                                    GetWorld().Time().DeltaTime);
  _lastLookRotation = body->Rotation();
}

void CharacterUpperBodyController::OnFingerUp() {
  _isWeaponHandleOn = false;
  StopRoutine(_lineRoutine);
  _lineRoutine = StartRoutine(NarrowLine());
  GameplayEvents::OnPlayerShooting.Raise(OwnerClientId());
}

void CharacterUpperBodyController::CancelAim() {
  // Outside a hold there is nothing to cancel, and the narrowing is not started again.
  if (!_isWeaponHandleOn) return;
  _isWeaponHandleOn = false;
  StopRoutine(_lineRoutine);
  _lineRoutine = StartRoutine(NarrowLine());
}

void CharacterUpperBodyController::HandleAutoAim() {
  _isWeaponHandleOn = false;
  // With no enemy in reach the body keeps its heading and the shot is still announced.
  if (IDamageable* pick = NearestEnemy()) {
    if (Transform* body = UpperBody()) {
      const Vector3 aim = pick->TargetTransform()->Position() + Axis::Up - body->Position();
      body->SetRotation(LookRotation(aim, Axis::Up));
      // Without this LateUpdate would turn the body back to its earlier heading in the same frame.
      _lastLookRotation = body->Rotation();
    }
  }
  GameplayEvents::OnPlayerShooting.Raise(OwnerClientId());
}

// Returns null when nobody qualifies. Outside team deathmatch everyone but this robot is an enemy.
// With a reach of 5 and robots at 4, 3 and 6, the one at 3 is picked; of two equally near, the
// first listed wins.
IDamageable* CharacterUpperBodyController::NearestEnemy() const {
  if (!_identity || !_identity->Links().AlivePlayers) return nullptr;
  const RobotLinks& links = _identity->Links();
  const bool teams = links.CurrentMode() == GameMode::TeamDeathmatch;
  const Vector3 from = GetTransform().Position();
  IDamageable* pick = nullptr;
  // Also a ceiling on the reach: robots 100 or more units away are never picked, however large
  // _autoAimDistance is.
  float best = 100.0f;
  for (IDamageable* robot : links.AlivePlayers()) {
    Transform* at = robot ? robot->TargetTransform() : nullptr;
    if (!at || at == &GetTransform() || (teams && robot->Team() == _identity->Record().Team)) continue;
    const float distance = glm::distance(from, at->Position());
    if (distance <= _autoAimDistance && distance < best) {
      best = distance;
      pick = robot;
    }
  }
  return pick;
}

void CharacterUpperBodyController::LateUpdate() {
  Transform* body = UpperBody();
  // Every other peer's copy turns with the owner's heading as it arrives; holding it here
  // would leave the server's copy of each shot flying the way the robot first faced.
  if (!body || (_identity && !_identity->IsLocalPlayer())) return;
  body->SetRotation(_isWeaponHandleOn ? FromEuler({0.0f, _rotation, 0.0f}) : _lastLookRotation);
  if (_isWeaponHandleOn) DrawAimLine(*body);
}

void CharacterUpperBodyController::DrawAimLine(Transform& body) {
  LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  const Vector3 from = body.Position();
  const Vector3 forward = body.Forward();
  Vector3 to = from + forward * _weaponRange;
  if (const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) {
    // The line ends at the first thing hit: with a range of 8 and a wall 3 units ahead it is drawn
    // 3 long.
    if (auto hit = physics->Raycast(from, forward, _weaponRange, _raycastTargetLayers)) to = hit->Point;
  }
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, to);
}

// The line is switched on only after it has reached its width. Whole steps may overshoot: from 0
// to a target of 0.2 it takes 0.08, 0.16 and 0.24. Before the first shot the width is still full,
// so the line appears at once.
Routine CharacterUpperBodyController::WidenLine() {
  LineRenderer* line = lineRenderer.Get();
  if (!line) co_return;
  while (line->Style.StartWidth < _rendererWidthStart) {
    co_await Seconds(LineStepSeconds);
    line->Style.StartWidth += LineStep;
  }
  line->SetEnabled(true);
}

// Mirrors WidenLine but keeps the line visible until the last step. The width may end just below
// zero, and the line is then switched off in the same step.
Routine CharacterUpperBodyController::NarrowLine() {
  LineRenderer* line = lineRenderer.Get();
  if (!line) co_return;
  while (line->Style.StartWidth > 0.0f) {
    co_await Seconds(LineStepSeconds);
    line->Style.StartWidth -= LineStep;
  }
  line->SetEnabled(false);
}

}  // namespace Gearvolt
