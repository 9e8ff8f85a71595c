#pragma once
/// The robot's input state: the movement stick, the look and aim vectors, jump and sprint.

#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace DriveKit {
using namespace Gearvolt;

class DriveKitInputs final : public Component {
 public:
  Vector2 move{0.0f};
  Vector2 look{0.0f};
  /// The aim stick, for shots placed on the ground.
  Vector2 FingerLookInputs{0.0f};
  bool jump = false;
  bool sprint = false;
  bool analogMovement = false;
  bool cursorLocked = true;
  bool cursorInputForLook = true;

  void MoveInput(Vector2 value) { move = value; }
  void LookInput(Vector2 value) {
    if (cursorInputForLook) look = value;
  }
  void JumpInput(bool value) { jump = value; }
  void SprintInput(bool value) { sprint = value; }
  void FingerLookInput(Vector2 input) { FingerLookInputs = input; }
  void OnLookFingerUp() { FingerLookInputs = Vector2(0.0f); }
};

}  // namespace DriveKit
