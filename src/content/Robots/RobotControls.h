#pragma once
/// Binds the on-screen sticks (and WASD on a desktop) to the local robot: the left stick drives,
/// and the right one, the weapon's fire control, turns the turret as it aims; a tap turns it to
/// the nearest enemy in reach. Listen to the aim stick before its fire control does, so that
/// the turret has turned when the shot leaves.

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
  /// Empty: the child named "AimStick".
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
  void OnAimReleased(bool tap);
  void OnAimCancelled();

  DriveKit::DriveKitInputs* _inputs = nullptr;
  DriveKit::UICanvasControllerInput* _relay = nullptr;
  CharacterUpperBodyController* _aim = nullptr;
};

}  // namespace Gearvolt
