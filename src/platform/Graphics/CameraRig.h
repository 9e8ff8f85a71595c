#pragma once
/// Moves its camera after a follow target with damping, looking down at a pitch.

#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"

namespace Gearvolt {

class SceneObject;

class CameraRig final : public Component {
 public:
  /// The rig keeps its distance from this one; empty leaves the camera where it is.
  Handle<SceneObject> Follow;
  /// When set, the camera turns to face it instead of keeping its pitch and yaw.
  Handle<SceneObject> LookAt;
  /// Seconds it takes to close most of the gap along X, Y and Z; 0 follows at once.
  Vector3 Damping{0.0f};
  /// Degrees below the horizon, and heading.
  float Pitch = 65.0f;
  float Yaw = 0.0f;
  /// Metres from the followed point back along the view.
  float Distance = 26.0f;
  /// Added to the followed position before the camera backs away from it.
  Vector3 FollowOffset{0.0f};

  /// The rotation that the pitch and yaw give.
  [[nodiscard]] Quaternion AimRotation() const;
  /// Where the camera wants to be for the target at `target`.
  [[nodiscard]] Vector3 DesiredPosition(Vector3 target) const;
  /// The distance at which a camera of `verticalFov` degrees shows `width` metres across the
  /// middle of the picture.
  static float DistanceForWidth(float width, float verticalFov, float aspect);

  /// Moves the camera by `seconds` towards where it wants to be.
  void Step(float seconds);

 protected:
  void LateUpdate() override;
};

}  // namespace Gearvolt
