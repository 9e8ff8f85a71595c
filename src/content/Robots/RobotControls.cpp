/*
 * Each frame turns the held sticks or keys into a drive vector and an aim vector for components
 * looked up on the robot, while press, release and cancel of the aim stick arrive separately as
 * events. Awake has to look those components up first; one that was not found stays null and its
 * calls are skipped.
 */
#include "content/Robots/RobotControls.h"

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/DriveKit/UICanvasControllerInput.h"
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"

namespace Gearvolt {

void RobotControls::Awake() {
  if (SceneObject* robot = Robot.Get()) {
    _inputs = robot->Get<DriveKit::DriveKitInputs>();
    _relay = robot->Get<DriveKit::UICanvasControllerInput>();
    _aim = robot->Get<CharacterUpperBodyController>();
  }
  if (OnScreenStick* aim = AimStick.Get()) {
    Listen(aim->Pressed, &RobotControls::OnAimPressed);
    Listen(aim->Released, &RobotControls::OnAimReleased);
    Listen(aim->Cancelled, &RobotControls::OnAimCancelled);
  }
}

void RobotControls::Update() {
  if (!_relay) return;
  const OnScreenStick* move = MoveStick.Get();
  Vector2 drive = move && move->Held() ? move->Value() : Vector2(0.0f);
  // The limit is a squared length, so the keys take over once the stick is deflected by less than
  // 0.001.
  if (Keys && glm::dot(drive, drive) < 1e-6f) drive = Keys->MoveKeys();
  // Sent even when zero, so that letting go replaces the last drive value.
  _relay->VirtualMoveInput(drive);
  const OnScreenStick* aim = AimStick.Get();
  if (!aim || !aim->Held() || glm::dot(aim->Value(), aim->Value()) < 1e-6f) return;
  if (_inputs) _inputs->FingerLookInput(aim->Value());
  if (_aim && _aim->IsActiveAndEnabled()) _aim->ApplyUpperBodyRotationInput(aim->Value());
}

void RobotControls::OnDisable() {
  if (_relay) _relay->VirtualMoveInput(Vector2(0.0f));
  OnAimCancelled();
}

void RobotControls::OnAimPressed() {
  if (_relay) _relay->OnShootFingerDown();
}

void RobotControls::OnAimReleased(bool tap) {
  if (_inputs) _inputs->OnLookFingerUp();
  // A tap returns early, so a release ends in either the auto-aimed shot or the finger-up shot,
  // never both.
  if (tap) {
    if (_aim && _aim->IsActiveAndEnabled()) _aim->HandleAutoAim();
    if (_relay) _relay->OnAutoAimShoot();
    return;
  }
  if (_aim && _aim->IsActiveAndEnabled()) _aim->OnFingerUp();
  if (_relay) _relay->OnShootFingerUp();
}

void RobotControls::OnAimCancelled() {
  if (_inputs) _inputs->OnLookFingerUp();
  if (_aim) _aim->CancelAim();
}

}  // namespace Gearvolt
