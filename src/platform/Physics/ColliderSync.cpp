/*
 * Keeps colliders and their Bullet objects in agreement around a physics step. Before it, Pull
 * compares a collider with its stored state and either rebuilds the object through Unbuild and
 * Build or only moves it through Place; after it, PushBack writes a dynamic body's pose to its
 * scene object. The stored pose and version tell a pose set by hand from one the simulation wrote,
 * so code that moves a collider here has to keep them current. The pair tests at the end decide
 * which colliders may meet, for sweeps as well as for the step.
 */
#include <cmath>

#include "platform/Physics/BulletScene.h"
#include "platform/Physics/CharacterController.h"
#include "platform/Physics/RigidBody.h"

namespace Gearvolt {
namespace {

btTransform PoseToBullet(const Pose& pose) {
  return btTransform(Gearvolt::ToBullet(pose.Rotation), Gearvolt::ToBullet(pose.Position));
}

Pose PoseFromBullet(const btTransform& transform) {
  return {Gearvolt::FromBullet(transform.getOrigin()), Gearvolt::FromBullet(transform.getRotation())};
}

/// The body whose shape this collider becomes: an enabled one on its own object that has no
/// other shape yet.
RigidBody* ShapeOwner(Collider& collider) {
  if (collider.MovesItself()) return nullptr;  // a controller moves by its sweeps alone
  RigidBody* body = collider.Object().Get<RigidBody>();
  if (!body || !body->IsActiveAndEnabled()) return nullptr;
  // A body takes one shape at a time; further colliders on its object get plain Bullet objects
  // that follow it as kinematic ones.
  if (body->Shape() && body->Shape() != &collider && body->Shape()->InWorld()) return nullptr;
  return body;
}

std::unique_ptr<btRigidBody> MakeBody(RigidBody& body, btCollisionShape& shape) {
  // Bullet reads a mass of 0 as immovable, so a dynamic body with no mass is raised to 0.0001 and
  // stays dynamic.
  const float mass = body.IsKinematic ? 0.0f : std::max(body.Mass, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
  auto made = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia));
  made->setDamping(body.Drag, body.AngularDrag);
  if (body.FreezeRotation) made->setAngularFactor(0.0f);
  if (body.IsKinematic) made->setCollisionFlags(made->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  return made;
}

int FlagsOf(const ColliderState& state) {
  int flags = state.Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (state.Body) return flags;
  return flags | (state.Motion == ColliderMotion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                         : btCollisionObject::CF_KINEMATIC_OBJECT);
}

}  // namespace

Pose PhysicsScene::PoseOf(const Collider& collider) {
  const Transform& transform = collider.Object().GetTransform();
  const Quaternion rotation = transform.Rotation();
  // The offset is scaled before it is rotated: (0, 1, 0) at scale 2, turned 90 degrees about Z,
  // adds (-2, 0, 0).
  const Vector3 offset = collider.Offset() * transform.LossyScale();
  return {transform.Position() + rotation * offset, rotation};
}

/// The Bullet object of a collider: a rigid body when it is a body's shape, else a plain one.
void PhysicsScene::MakeObject(Collider& collider, ColliderState& state) {
  RigidBody* body = ShapeOwner(collider);
  if (!body) {
    state.Object = std::make_unique<btCollisionObject>();
    state.Object->setCollisionShape(state.Shape.get());
    return;
  }
  auto made = MakeBody(*body, *state.Shape);
  // Unbuild saves these velocities, so a rebuild in mid-flight doesn't stop the body.
  made->setLinearVelocity(ToBullet(body->_pendingVelocity));
  made->setAngularVelocity(ToBullet(body->_pendingAngular));
  body->_body = made.get();
  body->_shape = &collider;
  state.Body = body;
  state.BodyKey = body->Key();
  state.Object = std::move(made);
}

void PhysicsScene::Build(Collider& collider) {
  collider._state = std::make_unique<ColliderState>();
  ColliderState& state = *collider._state;
  state.Scale = collider.Object().GetTransform().LossyScale();
  state.Key = collider.ShapeKey();
  state.Shape = collider.MakeShape(state.Scale);
  state.Trigger = collider.Trigger();
  state.Layer = collider.Layer();
  state.Last = PoseOf(collider);
  state.Version = collider.Object().GetTransform().ChainVersion();
  MakeObject(collider, state);
  RigidBody* carrier = collider.AttachedBody();
  state.Carrier = carrier ? &carrier->Object() : &collider.Object();
  if (state.Body) {
    state.Motion = state.Body->IsKinematic ? ColliderMotion::Kinematic : ColliderMotion::Dynamic;
  } else {
    // A collider below a body that isn't the body's shape is kinematic: it follows when Pull sees
    // its transform move.
    state.Motion = collider.MovesItself() || carrier ? ColliderMotion::Kinematic : ColliderMotion::Static;
  }
  btCollisionObject& object = *state.Object;
  object.setUserPointer(&collider);
  // Pose and flags come before the add, which computes the bounds and sorts bodies by their flags.
  object.setWorldTransform(PoseToBullet(state.Last));
  object.setCollisionFlags(object.getCollisionFlags() | FlagsOf(state));
  object.setActivationState(DISABLE_DEACTIVATION);
  if (!state.Body) {
    // Every group and mask bit is set, so Bullet's own filter excludes nothing and layers are left
    // to MayTouch.
    Dynamics.addCollisionObject(&object, -1, -1);
    return;
  }
  auto& rigid = static_cast<btRigidBody&>(object);
  Dynamics.addRigidBody(&rigid, -1, -1);  // gives every body the world's gravity
  // Has to follow the add, which would overwrite it.
  if (!state.Body->UseGravity) rigid.setGravity(btVector3(0, 0, 0));
}

void PhysicsScene::Unbuild(Collider& collider) {
  if (!collider._state) return;
  ColliderState& state = *collider._state;
  if (state.Body) {
    auto* body = static_cast<btRigidBody*>(state.Object.get());
    state.Body->_pendingVelocity = FromBullet(body->getLinearVelocity());
    state.Body->_pendingAngular = FromBullet(body->getAngularVelocity());
    state.Body->_body = nullptr;
    state.Body->_shape = nullptr;
  }
  // Bullet keeps a raw pointer, so the object leaves the world before reset frees it.
  Dynamics.removeCollisionObject(state.Object.get());
  collider._state.reset();
}

void PhysicsScene::Place(Collider& collider, const Pose& pose) {
  ColliderState& state = *collider._state;
  state.Last = pose;
  state.Object->setWorldTransform(PoseToBullet(pose));
  if (state.Body) state.Object->setInterpolationWorldTransform(state.Object->getWorldTransform());
  // Without fresh bounds, a sweep before the next step could look for the collider at its old
  // place.
  Dynamics.updateSingleAabb(state.Object.get());
}

/// Before a step: takes in changed fields and poses, and notes each carrier's velocity. A pose is
/// read only when a transform on the way up to the root was set since the collider last looked.
void PhysicsScene::Pull(Collider& collider, float seconds) {
  ColliderState* state = collider._state.get();
  const Transform& transform = collider.Object().GetTransform();
  const std::uint64_t version = transform.ChainVersion();
  const bool moved = version != state->Version;
  const RigidBody* body = state->Body;
  const bool changed = state->Key != collider.ShapeKey() || state->Trigger != collider.Trigger() ||
                       state->Layer != collider.Layer() || (moved && state->Scale != transform.LossyScale()) ||
                       (body && body->Key() != state->BodyKey);
  if (changed) {
    Unbuild(collider);
    // Build stores the current pose as Last, so the comparisons below find no move: no carry is
    // reported and nothing is placed twice.
    Build(collider);
    state = collider._state.get();
  }
  state->Version = version;
  if (state->Motion == ColliderMotion::Dynamic) {
    if (const Pose pose = moved ? PoseOf(collider) : state->Last; !(pose == state->Last)) {
      Place(collider, pose);  // moved by hand: a teleport
    }
    state->StepVelocity = FromBullet(static_cast<btRigidBody*>(state->Object.get())->getLinearVelocity());
    return;
  }
  if (!moved) {
    state->StepVelocity = collider.MovesItself() ? collider.Velocity() : Vector3(0.0f);
    return;
  }
  const Pose pose = PoseOf(collider);
  // Move has already stored its own result in Last, so only a pose set by other means gets
  // through. This runs before Place, which overwrites the starting point.
  if (collider.MovesItself() && !(pose == state->Last))
    dynamic_cast<CharacterController&>(collider).Carried(state->Last.Position, pose.Position, seconds);
  // A platform moved 0.1 in a step of 0.02 seconds gets a velocity of 5 per second; seconds must
  // not be 0.
  state->StepVelocity = collider.MovesItself() ? collider.Velocity() : (pose.Position - state->Last.Position) / seconds;
  if (!(pose == state->Last)) Place(collider, pose);
}

/// After a step: a dynamic body's pose goes back to its object.
void PhysicsScene::PushBack(Collider& collider) {
  ColliderState& state = *collider._state;
  if (state.Motion != ColliderMotion::Dynamic) return;
  const Pose pose = PoseFromBullet(state.Object->getWorldTransform());
  Transform& transform = collider.Object().GetTransform();
  // Takes the centre offset off again, with the body's new rotation, because the transform holds
  // the object's position and not the shape's centre.
  const Vector3 offset = pose.Rotation * (collider.Offset() * transform.LossyScale());
  transform.SetPositionAndRotation(pose.Position - offset, pose.Rotation);
  // Pose and version are both read after the write, so the next Pull doesn't mistake it for a move
  // by hand.
  state.Last = PoseOf(collider);
  state.Version = transform.ChainVersion();
}

bool PhysicsScene::MayTouch(const Collider& a, const Collider& b) const {
  if (&a == &b) return false;
  if (a._state->Motion == ColliderMotion::Static && b._state->Motion == ColliderMotion::Static) return false;
  // Colliders carried by one body share this object, so its parts don't collide with each other.
  if (&a.BodyObject() == &b.BodyObject()) return false;
  if (!Layers.Collides(a.Layer(), b.Layer())) return false;
  return !Ignored(a, b);
}

/// Whether a step's manifold of the pair can matter: a trigger reports, a dynamic body is pushed,
/// a controller learns that something moving went into it. What never moves cannot go into a
/// controller, whose own sweeps keep it out, so such pairs are left to those sweeps.
bool PhysicsScene::Reports(const Collider& a, const Collider& b) {
  const ColliderState& one = *a._state;
  const ColliderState& other = *b._state;
  if (one.Trigger || other.Trigger) return true;
  if (one.Motion == ColliderMotion::Dynamic || other.Motion == ColliderMotion::Dynamic) return true;
  // Between two kinematic solids a controller makes the difference: platform against controller is
  // kept, platform against platform is dropped.
  return (a.MovesItself() && other.Motion != ColliderMotion::Static) ||
         (b.MovesItself() && one.Motion != ColliderMotion::Static);
}

bool PhysicsScene::Sees(const Collider& collider, LayerMask mask, TriggerQuery triggers) {
  if ((mask & LayerBit(collider.Layer())) == 0) return false;
  return triggers == TriggerQuery::Include || !collider.Trigger();
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const Collider* a = Owner(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const Collider* b = Owner(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  // MayTouch and Reports read both states without a test, so an object lacking one is let through
  // before they are asked.
  if (!a || !b || !a->_state || !b->_state) return true;
  return Scene->MayTouch(*a, *b) && PhysicsScene::Reports(*a, *b);
}

}  // namespace Gearvolt
