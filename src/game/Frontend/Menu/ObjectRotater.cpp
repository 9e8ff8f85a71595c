/*
 * Turns the showroom object with the finger, lets it spin on after a swipe, and brings it back to
 * its starting look. The touch handlers record the finger's state, and Update applies it: first
 * the way back or the drag, then the spin. _rotationVelocity holds a yaw angle in degrees, while
 * _acceleration is the spin's speed in degrees per second. IsRotationResetable chooses between the
 * way back and the spin once the finger is up.
 */
#include "game/Frontend/Menu/ObjectRotater.h"

#include <algorithm>
#include <cmath>

#include "game/Data/Events/GameEvents.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

// Tests the ray against a sphere of PickRadius whose centre lies PickHeight above the object's
// position. The ray's direction has to be of unit length for the dot product to be a distance
// along it.
bool RotatableObject::Hits(const ViewRay& ray) const {
  const Vector3 centre = GetTransform().Position() + Axis::Up * PickHeight;
  const Vector3 toCentre = centre - ray.Origin;
  // An object behind the ray's origin gives a negative distance; zero makes the origin the nearest
  // point, so the ray does not reach backwards.
  const float along = std::max(glm::dot(toCentre, ray.Direction), 0.0f);
  const Vector3 nearest = ray.At(along) - centre;
  return glm::dot(nearest, nearest) <= PickRadius * PickRadius;
}

ObjectRotater::ObjectRotater(const ObjectRotaterDesign& design, ObjectRotaterLinks links) : _links(std::move(links)) {
  static_cast<ObjectRotaterDesign&>(*this) = design;
}

void ObjectRotater::Awake() {
  if (Transform* target = Target()) _defaultLookAngle = ToEuler(target->Rotation());
  // Nobody turns the showroom during a match.
  Listen(GameEvents::OnGameStarted, &ObjectRotater::OnGameStarted);
  // OnGameStarted disables this component, so this has to be heard while disabled, or nothing here
  // would enable it again.
  Listen(GameEvents::OnGameOver, &ObjectRotater::OnGameOver);
  // This event is raised by Swipe below, so a swipe measured in Update comes back to
  // OnSwipePerformed.
  ListenWhileEnabled(_onSwipePerformed, &ObjectRotater::OnSwipePerformed);
  if (TouchSurface* touches = _links.Touches.Get()) {
    ListenWhileEnabled(touches->FingerDown, &ObjectRotater::OnFingerDown);
    ListenWhileEnabled(touches->FingerMoved, &ObjectRotater::OnFingerMoved);
    ListenWhileEnabled(touches->FingerUp, &ObjectRotater::OnFingerUp);
  }
}

void ObjectRotater::OnDisable() {
  // A finger lifted while we were not listening must not stay down.
  _isFingerDown = false;
  _isRotatableObjectClicked = false;
}

Transform* ObjectRotater::Target() const {
  SceneObject* object = _links.RotatableObject.Get();
  return object ? &object->GetTransform() : nullptr;
}

void ObjectRotater::Update() {
  Transform* target = Target();
  if (!target) return;
  const float seconds = GetWorld().Time().DeltaTime;
  TurnByFinger(*target, seconds);
  Swipe(*target, seconds);
}

void ObjectRotater::TurnByFinger(Transform& target, float seconds) {
  if (!_isFingerDown) _lastSwipeTimer += seconds;
  if (IsRotationResetable()) TurnBack(target, seconds);
  if (_isFingerDown && _isRotatableObjectClicked) {
    // The offset is taken from the touch's start, not from the last frame, and added to the stored
    // yaw. With a force of 0.5, a finger 100 pixels left of its start adds 50 degrees.
    Face(target, _rotationVelocity + _fingerRotationForce * (_touch.Start.x - _touch.Position.x));
  }
}

/// Each frame covers its share of the five seconds that the rest of the way back would take.
void ObjectRotater::TurnBack(Transform& target, float seconds) {
  constexpr float ReturnSeconds = 5.0f;
  // A frame of 0.02 seconds covers 0.004 of the remaining turn, so the return slows as it nears
  // its end. The cap keeps a very long frame from turning past the default look.
  const float share = std::min(seconds / ReturnSeconds, 1.0f);
  target.SetRotation(glm::slerp(target.Rotation(), FromEuler(_defaultLookAngle), share));
  _rotationVelocity = ToEuler(target.Rotation()).y;
  if (share >= 1.0f) _lastSwipeTimer = 0.0f;
}

void ObjectRotater::Swipe(Transform& target, float seconds) {
  _fingerSwipeTimer += seconds;
  if (!_isFingerDown && !IsRotationResetable()) {
    // Read back from the target, so that the spin goes on from wherever the drag left it.
    _rotationVelocity = ToEuler(target.Rotation()).y;
    // A spin dies down to rest; one step never carries it past zero into a rocking.
    if (_acceleration > 1.0f) {
      // With a _force of 100 and a frame of 0.1 seconds, a spin of 50 drops to 40, and one of 5
      // stops at 0.
      _acceleration = std::max(_acceleration - _force * seconds, 0.0f);
    } else if (_acceleration < -1.0f) {
      _acceleration = std::min(_acceleration + _force * seconds, 0.0f);
    }
    // A long frame turns the target by one second's worth of spin at most.
    _rotationVelocity += _acceleration * std::min(seconds, 1.0f);
    Face(target, _rotationVelocity);
  }
  // While the finger is down, its movement is measured in windows of _swipeExpireTime. Only the
  // distance covered within one window counts, so a slow drag does not add up to a swipe.
  if (_fingerSwipeTimer >= _swipeExpireTime && _isFingerDown) {
    _fingerSwipeTimer = 0.0f;
    const Vector2 moved = _touch.Position - _actionBeginPosition;
    if (glm::dot(moved, moved) >= 1e-10f && std::abs(moved.x) >= _swipeDistanceThreshold) {
      _onSwipePerformed.Raise(moved.x);
    }
    _actionBeginPosition = _touch.Position;
  }
}

void ObjectRotater::Face(Transform& target, float yaw) const { target.SetEulerAngles({_objectEulerX, yaw, 0.0f}); }

bool ObjectRotater::LandsOnRotatable(Vector2 pixel) const {
  if (!_links.PointerRay) return false;
  const ViewRay ray = _links.PointerRay(pixel);
  const auto all = GetWorld().FindAll<RotatableObject>();
  return std::any_of(all.begin(), all.end(), [&ray](const RotatableObject* one) { return one->Hits(ray); });
}

void ObjectRotater::OnSwipePerformed(float force) {
  _fingerSwipeTimer = 0.0f;
  // The minus sign makes a spin follow the drag's direction: moving right lowers the yaw. With a
  // limit of 200, a swipe of 300 is cut to 200 and gives -90.
  _acceleration = std::clamp(force, -_maximumSwipeForce, _maximumSwipeForce) * -0.45f;
}

void ObjectRotater::OnFingerDown(const PointerEvent& touch) {
  if (_isFingerDown) return;  // the first finger turns; others wait their turn
  if (Transform* target = Target()) Tweens::Kill(*target);
  // Clearing _acceleration makes a touch stop a running spin at once.
  _lastSwipeTimer = _acceleration = _fingerSwipeTimer = 0.0f;
  _isFingerDown = true;
  _touch = touch;
  _actionBeginPosition = touch.Position;
  // Only the drag depends on this; a swipe begun beside the object still spins it.
  _isRotatableObjectClicked = LandsOnRotatable(touch.Position);
}

void ObjectRotater::OnFingerMoved(const PointerEvent& touch) {
  if (_isFingerDown && touch.Finger == _touch.Finger) _touch = touch;
}

void ObjectRotater::OnFingerUp(const PointerEvent& touch) {
  // Another finger's lift must not end the hold of the one that turns.
  if (!_isFingerDown || touch.Finger != _touch.Finger) return;
  if (Transform* target = Target()) Tweens::Kill(*target);
  _isFingerDown = false;
  _isRotatableObjectClicked = false;
  _fingerSwipeTimer = _lastSwipeTimer = 0.0f;
}

void ObjectRotater::OnGameStarted() { SetEnabled(false); }

void ObjectRotater::OnGameOver() { SetEnabled(true); }

}  // namespace Gearvolt
