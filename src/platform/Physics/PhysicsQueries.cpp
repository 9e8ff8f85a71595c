#include <algorithm>
#include <cmath>

#include "platform/Physics/BulletScene.h"

namespace Gearvolt {
namespace {

/// Rays that see only what the mask and the trigger choice let through.
template <class Base>
struct FilteredRay : Base {
  FilteredRay(const btVector3& from, const btVector3& to, LayerMask mask, TriggerQuery triggers)
      : Base(from, to), Mask(mask), Triggers(triggers) {}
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
    if (point.getDistance() > 0) return 0;
    const btCollisionObject* other =
        a->getCollisionObject() == &Probe ? b->getCollisionObject() : a->getCollisionObject();
    if (Collider* collider = Owner(other); collider && std::find(Found.begin(), Found.end(), collider) == Found.end())
      Found.push_back(collider);
    return 0;
  }
  const btCollisionObject& Probe;
  LayerMask Mask;
  TriggerQuery Triggers;
  std::vector<Collider*> Found;
};

bool Degenerate(Vector3 direction, float maxDistance) {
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
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                                   TriggerQuery triggers) const {
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
  OverlapGather gather(probe, mask, triggers);
  _impl->Dynamics.contactTest(&probe, gather);
  std::sort(gather.Found.begin(), gather.Found.end(),
            [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
  return std::move(gather.Found);
}

std::vector<RaycastHit> PhysicsWorld::RaycastPoint2D(Vector2 point, LayerMask mask) const {
  constexpr float Depth = 1e4f;
  return RaycastAll({point.x, point.y, -Depth}, Axis::Forward, 2.0f * Depth, mask);
}

}  // namespace Gearvolt
