#pragma once
/// The showroom's turntable: a finger that lands on the robot turns it, a flick sets it spinning
/// on with inertia, and after a pause without a finger it turns back to the angle it started at.

#include <functional>

#include "game/Frontend/Menu/TouchSurface.h"
#include "platform/Graphics/Camera.h"

namespace Gearvolt {

struct ObjectRotaterDesign {
  /// Seconds between two swipe samples.
  float _swipeExpireTime = 0.05f;
  /// Pixels a sample must move sideways to count as a swipe.
  float _swipeDistanceThreshold = 10.0f;
  /// How fast a spin dies down, in degrees a second per second.
  float _force = 200.0f;
  /// Degrees of turn per pixel of drag.
  float _fingerRotationForce = 0.3f;
  /// Pixels at which one swipe sample is clamped.
  float _maximumSwipeForce = 1200.0f;
  /// Pitch kept with every turn, in degrees.
  float _objectEulerX = 0.0f;
  /// Seconds without a finger before the object turns back.
  float _angleResetTime = 5.0f;
};

/// Marks what a finger must land on to turn the showroom: a ball of `PickRadius` about the
/// object's position raised by `PickHeight`.
class RotatableObject final : public Component {
 public:
  float PickRadius = 1.0f;
  float PickHeight = 1.0f;

  [[nodiscard]] bool Hits(const ViewRay& ray) const;
};

/// What the turntable works with.
struct ObjectRotaterLinks {
  Handle<SceneObject> RotatableObject{};
  /// The fingers that no control took.
  Handle<TouchSurface> Touches{};
  /// The ray from the main camera through a screen pixel.
  std::function<ViewRay(Vector2 pixel)> PointerRay{};
};

class ObjectRotater final : public Component, public Designed<ObjectRotaterDesign> {
 public:
  ObjectRotater(const ObjectRotaterDesign& design, ObjectRotaterLinks links);

  /// Raised with the sideways movement of a swipe sample, in pixels.
  Event<float> _onSwipePerformed;

  /// The spin, in degrees a second.
  [[nodiscard]] float Acceleration() const { return _acceleration; }
  [[nodiscard]] bool IsRotatableObjectClicked() const { return _isRotatableObjectClicked; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  [[nodiscard]] bool IsRotationResetable() const { return _angleResetTime <= _lastSwipeTimer; }
  [[nodiscard]] Transform* Target() const;
  void TurnByFinger(Transform& target, float seconds);
  void TurnBack(Transform& target, float seconds);
  void Swipe(Transform& target, float seconds);
  void Face(Transform& target, float yaw) const;
  [[nodiscard]] bool LandsOnRotatable(Vector2 pixel) const;

  void OnSwipePerformed(float force);
  void OnFingerDown(const PointerEvent& touch);
  void OnFingerMoved(const PointerEvent& touch);
  void OnFingerUp(const PointerEvent& touch);
  void OnGameStarted();
  void OnGameOver();

  ObjectRotaterLinks _links;
  float _acceleration = 0.0f;
  float _rotationVelocity = 0.0f;
  float _fingerSwipeTimer = 0.0f;
  float _lastSwipeTimer = 0.0f;
  bool _isFingerDown = false;
  bool _isRotatableObjectClicked = false;
  Vector2 _actionBeginPosition{0.0f};
  PointerEvent _touch;
  Vector3 _defaultLookAngle{0.0f};
};

}  // namespace Gearvolt
