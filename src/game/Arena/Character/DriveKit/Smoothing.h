#pragma once
/// The critically damped smoothing that the robot's turns use, and angle helpers in degrees.

#include <algorithm>
#include <cmath>

namespace Gearvolt {

/// A static class.
class Smoothing {
 public:
  Smoothing() = delete;

  /// `angle` brought into [0, length).
  static float Repeat(float angle, float length) {
    return std::clamp(angle - std::floor(angle / length) * length, 0.0f, length);
  }
  /// The shortest turn from `current` to `target`, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }

  /// Moves `current` toward `target` like a spring that never overshoots, reaching it in about
  /// `smoothTime`; `velocity` carries the spring's state from call to call.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (result > target)) {
      result = target;
      velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
  }

  /// As SmoothDamp, the short way round.
  static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
  }
};

}  // namespace Gearvolt
