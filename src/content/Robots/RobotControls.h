#pragma once
/// Binds the on-screen sticks (and WASD on a desktop) to the local robot: the left stick drives,
/// the right stick readies, aims and fires, and a tap on it is the auto-aimed shot.

#include "platform/Input/InputDoor.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Scene/SceneObject.h"

namespace DriveKit {
class DriveKitInputs;
class UICanvasControllerInput;
}  // namespace DriveKit

namespace Gearvolt {

class CharacterUpperBodyController;

struct RobotControlsDesign {
  Handle<OnScreenStick> MoveStick;
  Handle<OnScreenStick> AimStick;
  Handle<SceneObject> Robot;
  /// The keyboard, where there is one.
  const InputDoor* Keys = nullptr;
};

class RobotControls final : public Component, public Designed<RobotControlsDesign> {
 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnAimPressed();
  void OnAimReleased(bool tap);
  void OnAimCancelled();

  DriveKit::DriveKitInputs* _inputs = nullptr;
  DriveKit::UICanvasControllerInput* _relay = nullptr;
  CharacterUpperBodyController* _aim = nullptr;
};

}  // namespace Gearvolt
