/*
 * Builds rotations from angles or directions and reads the angles back. FromEuler and ToEuler must
 * agree on the order Y * X * Z, because ToEuler picks its matrix elements by it. Callers deal in
 * degrees; radians stay inside.
 */
#include "platform/Core/Math.h"

#include <cmath>

namespace Gearvolt {
namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative such as -1e-9 rounds to 360 itself, which lies outside [0, 360).
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion FromEuler(Vector3 degrees) {
  return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion q) {
  // Inverse of Y * X * Z: the matrix element (1,2) is -sin(x).
  const Matrix4 m = glm::mat4_cast(glm::normalize(q));
  const float sinX = -m[2][1];
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.9999f) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near straight up or down, Y and Z turn about the same line and cannot be told apart, so Z
    // becomes 0 and Y carries both: (90, 50, 20) comes back as (90, 30, 0).
    x = sinX > 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return IdentityRotation;
  const Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  // With `up` parallel to f the cross product vanishes, so an axis well away from f takes its
  // place.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.x) < 0.9f ? Axis::Right : Axis::Forward, f);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  return glm::normalize(glm::quat_cast(basis));
}

float Yaw(Vector3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace Gearvolt
