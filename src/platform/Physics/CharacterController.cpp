/*
 * Moves an upright capsule through the physics scene with shape casts instead of simulated forces.
 * Move runs three slides in a fixed order, up, sideways and down; each repeats a cast, stops a
 * skin short of the hit and turns the rest of the motion along the surface. The hits gather into
 * contact flags and a grounded state, which the next Move reads to decide whether it may climb a
 * step. Poses set by other means come in through Carried, which reports bumps but moves nothing.
 */
#include "platform/Physics/CharacterController.h"

#include <cmath>

#include "platform/Physics/BulletScene.h"

namespace Gearvolt {
namespace {

constexpr float NoMotion = 1e-6f;

/// The nearest solid thing that the capsule would run into, facing the motion.
struct SweepProbe final : btCollisionWorld::ClosestConvexResultCallback {
  SweepProbe(const PhysicsScene& scene, const Collider& self, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), Scene(scene), Self(self), Direction((to - from).normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* other = Owner(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return other && other != &Self && other->InWorld() && !other->Trigger() && Scene.MayTouch(Self, *other);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Sideways motion over a floor gives 0 against its normal, so the floor is skipped; straight
    // down gives -1 and it counts. Skipping leaves the closest fraction alone, so a later hit can
    // still win.
    if (normal.dot(Direction) > -1e-3f) return 1;  // grazing or behind: not in the way
    return ClosestConvexResultCallback::addSingleResult(result, true);
  }

  const PhysicsScene& Scene;
  const Collider& Self;
  btVector3 Direction;
};

/// The deepest overlap of the capsule with anything solid, as a push out of it.
struct PenetrationProbe final : btCollisionWorld::ContactResultCallback {
  PenetrationProbe(const PhysicsScene& scene, const Collider& self, const btCollisionObject& own)
      : Scene(scene), Self(self), Own(own) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* other = Owner(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return other && other != &Self && other->InWorld() && !other->Trigger() && Scene.MayTouch(Self, *other);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -static_cast<float>(point.getDistance());
    if (depth <= Depth) return 0;
    // Bullet's normal points from the second object to the first, so the push is turned round when
    // the capsule is the second.
    const float side = a->getCollisionObject() == &Own ? 1.0f : -1.0f;
    Depth = depth;
    Push = FromBullet(point.m_normalWorldOnB) * side * depth;
    return 0;
  }

  const PhysicsScene& Scene;
  const Collider& Self;
  const btCollisionObject& Own;
  float Depth = 1e-4f;
  Vector3 Push{0.0f};
};

}  // namespace

struct CharacterController::Sweep {
  bool Hit = false;
  float Fraction = 1.0f;
  Vector3 Normal{0.0f};
  Vector3 Point{0.0f};
  Collider* Other = nullptr;
};

// Compares the normal's upward part with the cosine of the limit: for 45 degrees that is about
// 0.707, so a 40 degree slope (0.766) passes and a 50 degree one (0.643) fails.
bool CharacterController::Walkable(Vector3 normal) const {
  return normal.y >= std::cos(glm::radians(SlopeLimit)) - 1e-4f;
}

MoveContacts CharacterController::Move(Vector3 motion) {
  Transform& transform = GetTransform();
  const Vector3 start = transform.Position();
  const float seconds = GetWorld().Time().DeltaTime;
  if (!InWorld()) {
    transform.SetPosition(start + motion);
    _velocity = seconds > 0.0f ? motion / seconds : Vector3(0.0f);
    return _contacts = MoveContacts::None;
  }
  PhysicsScene& scene = *_world->_impl;
  const Pose pose = PhysicsScene::PoseOf(*this);
  const Vector3 offset = pose.Position - start;
  _slideContacts = MoveContacts::None;
  _intended = seconds > 0.0f ? motion / seconds : Vector3(0.0f);

  // Its own moves never end inside anything; only a teleport or something moving into it can.
  Vector3 centre = _mayOverlap || start != _lastEnd ? Depenetrate(pose.Position) : pose.Position;
  _mayOverlap = false;
  const Vector3 side{motion.x, 0.0f, motion.z};
  // _grounded still holds the previous move's answer here. In the air, or without sideways motion,
  // the capsule gets no lift over steps.
  const float step = _grounded && glm::length(side) > NoMotion ? StepOffset : 0.0f;
  centre = Slide(centre, Axis::Up * (std::max(motion.y, 0.0f) + step), false, 1);
  centre = Slide(centre, side, true, 4);
  // Cleared after the first two slides so that only ground met on the way down counts.
  _grounded = false;
  // Takes back the step raise along with the fall: with motion.y of -0.1 and a step of 0.3 it goes
  // up 0.3, then down at most 0.4, which also keeps it on stairs leading down.
  centre = Slide(centre, -Axis::Up * (std::max(-motion.y, 0.0f) + step), false, 2);

  transform.SetPosition(centre - offset);
  // Read back from the transform because the next Move compares it exactly. Place then stores the
  // pose, so Pull doesn't take this move for a carry.
  _lastEnd = transform.Position();
  scene.Place(*this, PhysicsScene::PoseOf(*this));
  _velocity = seconds > 0.0f ? (transform.Position() - start) / seconds : Vector3(0.0f);
  return _contacts = _slideContacts;
}

Vector3 CharacterController::Slide(Vector3 from, Vector3 motion, bool flattenWalls, int iterations) {
  Vector3 at = from;
  Vector3 remaining = motion;
  for (int i = 0; i < iterations; ++i) {
    const float length = glm::length(remaining);
    if (length < NoMotion) break;
    const Vector3 direction = remaining / length;
    const Sweep hit = Cast(at, at + remaining);
    if (!hit.Hit) return at + remaining;
    // Backs off further at a slant so the gap square to the surface stays one skin: with a skin of
    // 0.02, a sweep of length 1 hit at 0.5 travels 0.48 head-on and 0.46 at a facing of 0.5. The
    // floor of 0.2 caps the setback at five skins.
    const float facing = std::max(-glm::dot(direction, hit.Normal), 0.2f);
    const float travel = std::max(hit.Fraction * length - SkinWidth / facing, 0.0f);
    at += direction * travel;
    Note(hit);
    Vector3 normal = hit.Normal;
    // A slope too steep to walk acts as an upright wall, or sliding along it would lift the
    // capsule. Nearly vertical normals are left alone, as flattening them leaves almost no length
    // to normalize.
    if (flattenWalls && !Walkable(normal) && std::abs(normal.y) < 0.999f)
      normal = glm::normalize(Vector3(normal.x, 0.0f, normal.z));
    remaining -= direction * travel;
    remaining -= normal * glm::dot(remaining, normal);
    // Stops once the remainder no longer leads the way first asked for, so a corner can't turn the
    // capsule back.
    if (glm::dot(remaining, motion) <= 0.0f) break;
  }
  return at;
}

CharacterController::Sweep CharacterController::Cast(Vector3 from, Vector3 to) const {
  const PhysicsScene& scene = *_world->_impl;
  const btVector3 start = ToBullet(from);
  const btVector3 end = ToBullet(to);
  SweepProbe probe(scene, *this, start, end);
  const auto* shape = static_cast<const btConvexShape*>(_state->Shape.get());
  const btQuaternion upright = btQuaternion::getIdentity();
  scene.Dynamics.convexSweepTest(shape, btTransform(upright, start), btTransform(upright, end), probe);
  if (!probe.hasHit()) return {};
  return {true, static_cast<float>(probe.m_closestHitFraction), glm::normalize(FromBullet(probe.m_hitNormalWorld)),
          FromBullet(probe.m_hitPointWorld), Owner(probe.m_hitCollisionObject)};
}

void CharacterController::Note(const Sweep& hit) {
  if (hit.Normal.y > 0.0f && Walkable(hit.Normal)) {
    _grounded = true;
    _slideContacts = _slideContacts | MoveContacts::Below;
    return;
  }
  _slideContacts = _slideContacts | (hit.Normal.y < -0.7f ? MoveContacts::Above : MoveContacts::Sides);
  if (hit.Other) _world->_impl->AddControllerHit(*this, *hit.Other, hit.Point, hit.Normal, _intended);
}

void CharacterController::Carried(Vector3 from, Vector3 to, float seconds) {
  const Vector3 carry = to - from;
  const float length = glm::length(carry);
  if (length < NoMotion || seconds <= 0.0f) return;
  if (length > Radius) {  // a portal, a respawn: not a journey
    _carrySpeed = 0.0f;
    return;
  }
  const Vector3 direction = carry / length;
  const double now = GetWorld().Time().Time;
  // Keeps the peak: after a carry at 5 units per second, one at 1 within 0.15 seconds still
  // reports 5, and a later one brings its own speed.
  if (length / seconds >= _carrySpeed || now - _carrySpeedAt > CarryMemory) {
    _carrySpeed = length / seconds;
    _carrySpeedAt = now;
  }
  // Whoever drove it stopped a skin short of what it met, and its poses were rounded. A carry
  // that sets out already touching is a push or a tremble against it, not a new bump.
  const float reach = length + 2.0f * SkinWidth;
  const Sweep hit = Cast(from, from + direction * reach);
  // With a skin of 0.02, a surface has to be more than 0.03 away at the start to count.
  if (hit.Hit && hit.Other && hit.Fraction * reach > 1.5f * SkinWidth)
    _world->_impl->AddControllerHit(*this, *hit.Other, hit.Point, hit.Normal, direction * _carrySpeed);
}

Vector3 CharacterController::Depenetrate(Vector3 centre) {
  PhysicsScene& scene = *_world->_impl;
  btCollisionObject& own = *_state->Object;
  for (int i = 0; i < 4; ++i) {
    // contactTest reads the object's own transform, so each trial position is set on it; Move
    // settles the final pose through Place. A pass undoes only the deepest overlap, so some may
    // remain after four.
    own.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    PenetrationProbe probe(scene, *this, own);
    scene.Dynamics.contactTest(&own, probe);
    if (probe.Depth <= 1e-4f) break;
    centre += probe.Push;
  }
  return centre;
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(Vector3 scale) const {
  const float radius = Radius * std::max(std::abs(scale.x), std::abs(scale.z));
  // Bullet wants the distance between the cap centres: radius 0.5 and height 2 give 1. A capsule
  // shorter than its two caps becomes a sphere.
  const float height = std::max(Height * std::abs(scale.y) - 2.0f * radius, 0.0f);
  return std::make_unique<btCapsuleShape>(radius, height);
}

std::uint64_t CharacterController::ShapeKey() const {
  std::uint64_t key = 0;
  for (float value : {Radius, Height}) key = key * 1000003u + static_cast<std::uint64_t>(std::llround(value * 1e4f));
  return key;
}

}  // namespace Gearvolt
