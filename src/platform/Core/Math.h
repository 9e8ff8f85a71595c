#pragma once
/// Vectors and rotations of the game's space: left-handed, Y up, +Z forward, +X right,
/// metres and degrees. Euler angles apply Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Gearvolt {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

inline constexpr Quaternion IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Rotation from Euler angles in degrees: Z first, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
/// Euler angles in degrees, each in [0, 360), that FromEuler turns back into the same rotation.
Vector3 ToEuler(Quaternion rotation);
/// Rotation of `degrees` about `axis`; positive turns +Z towards +X when the axis is +Y.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
/// Heading of a direction on the ground, in degrees: atan2(x, z).
float Yaw(Vector3 direction);

}  // namespace Gearvolt
