#pragma once
/// What the physics world tells components about touching things. A component takes part by
/// also deriving from one of the listener interfaces; it hears the contacts of its own object's
/// colliders and, on a body's object, those of every collider that moves with the body.

#include "platform/Core/Math.h"

namespace Gearvolt {

class Collider;

/// Two solid colliders touching, as seen from one of them.
struct Collision {
  Collider* Own = nullptr;
  Collider* Other = nullptr;
  /// The deepest point of the contact, and the direction that pushes `Own` out of `Other`.
  Vector3 Point{0.0f};
  Vector3 Normal{0.0f, 1.0f, 0.0f};
  /// Velocity of `Own` minus that of `Other` when the step began.
  Vector3 RelativeVelocity{0.0f};

  [[nodiscard]] float RelativeSpeed() const;
};

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// Also heard when either collider is disabled or destroyed while they touch.
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

/// A press of the pointer on a collider, and its release (heard by whatever got the press).
class PointerListener {
 public:
  virtual ~PointerListener() = default;
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
};

}  // namespace Gearvolt
