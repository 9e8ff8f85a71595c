/*
 * Answers ray and sphere queries against the Bullet world without changing it. Rays go through
 * Bullet's rayTest with a callback that filters by layer mask and trigger choice, and fractions
 * along the ray are turned back into distances. A sphere query first takes candidates from the
 * broadphase by bounding box, then decides primitives with direct arithmetic and leaves other
 * shapes to Bullet's contact test. Both kinds map Bullet objects back to colliders through Owner
 * and skip those that have none.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Physics/BulletScene.h"

namespace Gearvolt {
namespace {

/// Rays that see only what the mask and the trigger choice let through.
template <class Base>
struct FilteredRay : Base {
  FilteredRay(const btVector3& from, const btVector3& to, LayerMask mask, TriggerQuery triggers)
      : Base(from, to), Mask(mask), Triggers(triggers) {}
  // Replaces Bullet's group and mask test. Objects without an owner are refused here, which is why
  // callers use a hit's Target without a null check.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* collider = Owner(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return collider && PhysicsScene::Sees(*collider, Mask, Triggers);
  }
  LayerMask Mask;
  TriggerQuery Triggers;
};

/// Gathers the colliders that a probe really touches: a point at or inside the surface.
struct OverlapGather final : btCollisionWorld::ContactResultCallback {
  OverlapGather(const btCollisionObject& probe, LayerMask mask, TriggerQuery triggers)
      : Probe(probe), Mask(mask), Triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* collider = Owner(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return collider && PhysicsScene::Sees(*collider, Mask, Triggers);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are still slightly apart; a positive distance means the
    // surfaces do not meet.
    if (point.getDistance() > 0) return 0;
    // The probe may arrive on either side of the pair, so the other object is whichever one is not
    // the probe.
    const btCollisionObject* other =
        a->getCollisionObject() == &Probe ? b->getCollisionObject() : a->getCollisionObject();
    // One collider can yield several contact points but must be listed once.
    if (Collider* collider = Owner(other); collider && std::find(Found.begin(), Found.end(), collider) == Found.end())
      Found.push_back(collider);
    return 0;
  }
  const btCollisionObject& Probe;
  LayerMask Mask;
  TriggerQuery Triggers;
  std::vector<Collider*> Found;
};

/// Every collider whose bounding box reaches into a box, as the broadphase knows it.
struct BoxCandidates final : btBroadphaseAabbCallback {
  // Returning true keeps the broadphase walking; nothing is filtered here, so the caller applies
  // mask and trigger choice itself.
  bool process(const btBroadphaseProxy* proxy) override {
    Found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*> Found;
};

Vector3 Local(const btTransform& pose, Vector3 point) { return FromBullet(pose.invXform(ToBullet(point))); }

/// Whether a sphere reaches a primitive shape, worked out directly; empty for other shapes.
std::optional<bool> SphereReaches(const btCollisionObject& object, Vector3 centre, float radius) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  // In the shape's own frame the tests below need no rotation, and comparing squared lengths
  // avoids a square root.
  const Vector3 local = Local(pose, centre);
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const float reach = radius + static_cast<float>(static_cast<const btSphereShape&>(shape).getRadius());
      return glm::dot(local, local) <= reach * reach;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const float half = static_cast<float>(capsule.getHalfHeight());
      // The nearest point on the capsule's inner segment, taken along local y. With half 0.5,
      // capsule radius 0.3 and sphere radius 0.2, a centre at (0.4, 0.9, 0) is (0.4, 0.4, 0) from
      // it: 0.32 exceeds 0.25, so it misses.
      const Vector3 axis{0.0f, std::clamp(local.y, -half, half), 0.0f};
      const float reach = radius + static_cast<float>(capsule.getRadius());
      return glm::dot(local - axis, local - axis) <= reach * reach;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const Vector3 half = FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      // What remains after clamping is the offset from the box's nearest point, and it is zero for
      // a centre inside. For a half extent of 1 and a centre at x 1.3, it is 0.3, within reach of
      // a radius of 0.5.
      const Vector3 outside = local - glm::clamp(local, -half, half);
      return glm::dot(outside, outside) <= radius * radius;
    }
    default:
      return std::nullopt;
  }
}

bool Degenerate(Vector3 direction, float maxDistance) {
  // The negated comparison also catches NaN. A near-zero direction cannot be normalized, and an
  // infinite distance would give the ray no usable end point.
  return !(maxDistance > 0.0f) || glm::dot(direction, direction) < 1e-12f || !std::isfinite(maxDistance);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                TriggerQuery triggers) const {
  if (Degenerate(direction, maxDistance)) return std::nullopt;
  const Vector3 to = origin + glm::normalize(direction) * maxDistance;
  FilteredRay<btCollisionWorld::ClosestRayResultCallback> ray(ToBullet(origin), ToBullet(to), mask, triggers);
  _impl->Dynamics.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) return std::nullopt;
  // The hit fraction runs from 0 to 1 over the whole ray, so 0.25 with a maxDistance of 40 gives a
  // Distance of 10, whatever the length of the direction passed in.
  return RaycastHit{Owner(ray.m_collisionObject), FromBullet(ray.m_hitPointWorld),
                    glm::normalize(FromBullet(ray.m_hitNormalWorld)),
                    static_cast<float>(ray.m_closestHitFraction) * maxDistance};
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                 TriggerQuery triggers) const {
  std::vector<RaycastHit> hits;
  if (Degenerate(direction, maxDistance)) return hits;
  const Vector3 to = origin + glm::normalize(direction) * maxDistance;
  FilteredRay<btCollisionWorld::AllHitsRayResultCallback> ray(ToBullet(origin), ToBullet(to), mask, triggers);
  _impl->Dynamics.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  for (int i = 0; i < ray.m_collisionObjects.size(); ++i) {
    hits.push_back({Owner(ray.m_collisionObjects[i]), FromBullet(ray.m_hitPointWorld[i]),
                    glm::normalize(FromBullet(ray.m_hitNormalWorld[i])),
                    static_cast<float>(ray.m_hitFractions[i]) * maxDistance});
  }
  // Bullet collects hits in the order it visits objects, not by distance.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                                   TriggerQuery triggers) const {
  // A zero or negative radius becomes a tiny probe, so the query then acts as a point test.
  radius = std::max(radius, 1e-4f);
  BoxCandidates candidates;
  _impl->Broadphase.aabbTest(ToBullet(centre - Vector3(radius)), ToBullet(centre + Vector3(radius)), candidates);
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
  OverlapGather gather(probe, mask, triggers);
  for (const btCollisionObject* object : candidates.Found) {
    Collider* collider = Owner(object);
    if (!collider || !PhysicsScene::Sees(*collider, mask, triggers)) continue;
    // A definite answer, yes or no, ends the work for this object; only an empty one falls through
    // to the contact test.
    if (const std::optional<bool> reaches = SphereReaches(*object, centre, radius)) {
      if (*reaches && std::find(gather.Found.begin(), gather.Found.end(), collider) == gather.Found.end())
        gather.Found.push_back(collider);
      continue;
    }
    // Bullet takes a non-const object here; accepted contacts land in the same gather.Found as the
    // direct results.
    _impl->Dynamics.contactPairTest(&probe, const_cast<btCollisionObject*>(object), gather);
  }
  // Sorting by serial makes the result independent of broadphase order.
  std::sort(gather.Found.begin(), gather.Found.end(),
            [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
  // Found is a member of a local object, so without the move the return would copy the vector.
  return std::move(gather.Found);
}

std::vector<RaycastHit> PhysicsWorld::RaycastPoint2D(Vector2 point, LayerMask mask) const {
  constexpr float Depth = 1e4f;
  // The ray covers z from -10000 to 10000. Distance counts from its start, so a hit at z 0 reports
  // 10000, not 0.
  return RaycastAll({point.x, point.y, -Depth}, Axis::Forward, 2.0f * Depth, mask);
}

}  // namespace Gearvolt
