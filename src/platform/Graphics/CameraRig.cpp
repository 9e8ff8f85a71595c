/*
 * Places the camera each late update from the follow target, the pitch and yaw, and the distance.
 * Step moves first and turns afterwards, so that facing the LookAt target starts from the new
 * position. Only the position is damped; the rotation is set at once.
 */
#include "platform/Graphics/CameraRig.h"

#include <cmath>

#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

float Approach(float from, float to, float damping, float seconds) {
  if (damping <= 0.0f) return to;
  // Closes 1 - e^-3, about 95%, of the gap in `damping` seconds. For a target at rest, two half
  // steps land where one whole step does, so frame rate does not matter.
  return from + (to - from) * (1.0f - std::exp(-3.0f * seconds / damping));
}

}  // namespace

Quaternion CameraRig::AimRotation() const { return FromEuler({Pitch, Yaw, 0.0f}); }

Vector3 CameraRig::DesiredPosition(Vector3 target) const {
  // At pitch 65, yaw 0 and distance 26, the camera sits about 23.6 above the offset target and 11
  // behind it along Z.
  return target + FollowOffset - AimRotation() * Axis::Forward * Distance;
}

float CameraRig::DistanceForWidth(float width, float verticalFov, float aspect) {
  const float halfHorizontal = std::atan(std::tan(glm::radians(verticalFov) * 0.5f) * aspect);
  return width * 0.5f / std::tan(halfHorizontal);
}

void CameraRig::Step(float seconds) {
  Transform& transform = GetTransform();
  if (SceneObject* follow = Follow.Get()) {
    const Vector3 desired = DesiredPosition(follow->GetTransform().Position());
    const Vector3 at = transform.Position();
    transform.SetPosition({Approach(at.x, desired.x, Damping.x, seconds), Approach(at.y, desired.y, Damping.y, seconds),
                           Approach(at.z, desired.z, Damping.z, seconds)});
  }
  if (SceneObject* look = LookAt.Get()) {
    transform.LookAt(look->GetTransform().Position());
  } else if (Follow) {
    // Also reached when the LookAt target is gone; with neither target, the rotation stays
    // untouched.
    transform.SetRotation(AimRotation());
  }
}

void CameraRig::LateUpdate() { Step(GetWorld().Time().DeltaTime); }

}  // namespace Gearvolt
