/*
 * Gives a component's velocities and forces a single path whether or not its Bullet body exists.
 * Forces become velocity changes at once instead of being queued in Bullet, and SetVelocity keeps
 * the value in a pending field that Velocity reads while there is no body. Enabling or disabling
 * rebuilds the colliders at and below the object.
 */
#include "platform/Physics/RigidBody.h"

#include <cstring>

#include "platform/Physics/BulletScene.h"

namespace Gearvolt {
namespace {

/// The step length for forces given outside a step.
float StepLength() { return World::FixedStep; }

}  // namespace

std::uint64_t RigidBody::Key() const {
  std::uint64_t key = 0;
  auto add = [&key](float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    // Multiplying before adding makes position count, so swapping the values of Mass and Drag
    // changes the key.
    key = key * 1099511628211ull + bits;
  };
  add(Mass);
  add(Drag);
  add(AngularDrag);
  add(IsKinematic ? 1.0f : 0.0f);
  add(UseGravity ? 1.0f : 0.0f);
  add(FreezeRotation ? 1.0f : 0.0f);
  return key;
}

Vector3 RigidBody::Velocity() const {
  if (!_body) return _pendingVelocity;
  // A kinematic body is moved by its transform, so its speed comes from the shape's step, not from
  // Bullet.
  if (IsKinematic && _shape && _shape->_state) return _shape->_state->StepVelocity;
  return FromBullet(_body->getLinearVelocity());
}

void RigidBody::SetVelocity(Vector3 velocity) {
  _pendingVelocity = velocity;
  if (_body && !IsKinematic) _body->setLinearVelocity(ToBullet(velocity));
}

Vector3 RigidBody::AngularVelocity() const { return _body ? FromBullet(_body->getAngularVelocity()) : _pendingAngular; }

void RigidBody::SetAngularVelocity(Vector3 radiansPerSecond) {
  _pendingAngular = radiansPerSecond;
  if (_body && !IsKinematic) _body->setAngularVelocity(ToBullet(radiansPerSecond));
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
  if (IsKinematic) return;
  const float mass = std::max(Mass, 1e-4f);
  Vector3 change{0.0f};
  switch (mode) {
    case ForceMode::Force:
      // A force of 10 on mass 2 over a step of 0.02 s changes velocity by 0.1; as an Impulse it
      // would be 5.
      change = force * StepLength() / mass;
      break;
    case ForceMode::Impulse:
      change = force / mass;
      break;
    case ForceMode::Acceleration:
      change = force * StepLength();
      break;
    case ForceMode::VelocityChange:
      change = force;
      break;
  }
  // Adding to the current velocity lets several forces in one step accumulate, even before a body
  // exists.
  SetVelocity(Velocity() + change);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  if (!_body || IsKinematic) return;
  const Vector3 arm = worldPoint - FromBullet(_body->getCenterOfMassPosition());
  // An arm of (0, 1, 0) and a force of (1, 0, 0) give a torque of (0, 0, -1).
  AddTorque(glm::cross(arm, force), mode);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
  // Unlike AddForce, a torque without a body is dropped rather than kept pending.
  if (!_body || IsKinematic) return;
  const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  btVector3 change = ToBullet(torque) * (instant ? 1.0f : StepLength());
  // Inertia depends on orientation, hence the world-space inverse tensor; the massless modes skip
  // it.
  if (!massless) change = _body->getInvInertiaTensorWorld() * change;
  _body->setAngularVelocity(_body->getAngularVelocity() + change);
}

/// Colliders at and below the body change how they move and whom they report to.
void RigidBody::RebuildCarried() {
  PhysicsWorld* world = PhysicsWorld::Of(GetWorld());
  if (!world) return;
  for (Collider* collider : Object().GetAllInChildren<Collider>()) {
    if (collider->InWorld()) world->Rebuild(*collider);
  }
}

void RigidBody::OnEnable() { RebuildCarried(); }

void RigidBody::OnDisable() {
  // Cleared first, so the rebuild starts without the old shape.
  _shape = nullptr;
  RebuildCarried();
}

}  // namespace Gearvolt
