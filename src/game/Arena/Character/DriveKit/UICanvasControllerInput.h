/*
 * Passes each control callback straight on: movement, look, jump and sprint go to one robot's
 * input component, while shooting goes out as events that need no robot here.
 */
#pragma once
/// Relays the robot's on-screen controls to its input state and to the fire events.

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Data/Events/InputEvents.h"
#include "platform/Scene/Handle.h"

namespace DriveKit {
using namespace Gearvolt;

class UICanvasControllerInput final : public Component {
 public:
  Handle<DriveKitInputs> driveKitInputs;

  void VirtualMoveInput(Vector2 virtualMoveDirection) {
    // The handle is resolved on every call, so input that arrives without a live target is
    // dropped.
    if (DriveKitInputs* inputs = driveKitInputs.Get()) inputs->MoveInput(virtualMoveDirection);
  }
  void VirtualLookInput(Vector2 virtualLookDirection) {
    // LookInput still discards the value when cursorInputForLook is off.
    if (DriveKitInputs* inputs = driveKitInputs.Get()) inputs->LookInput(virtualLookDirection);
  }
  void VirtualJumpInput(bool virtualJumpState) {
    if (DriveKitInputs* inputs = driveKitInputs.Get()) inputs->JumpInput(virtualJumpState);
  }
  void VirtualSprintInput(bool virtualSprintState) {
    if (DriveKitInputs* inputs = driveKitInputs.Get()) inputs->SprintInput(virtualSprintState);
  }
  void OnShootFingerDown() { InputEvents::OnShootFingerDown.Raise(); }
  void OnShootFingerUp() { InputEvents::OnShootFingerUp.Raise(); }
  void OnAutoAimShoot() { InputEvents::OnShootAutoaimShoot.Raise(); }
};

}  // namespace DriveKit
