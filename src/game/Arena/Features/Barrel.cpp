#include "game/Arena/Features/Barrel.h"

#include <algorithm>
#include <vector>

#include "game/Data/Interfaces.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"

namespace Gearvolt {

void Barrel::DealDamage() {
  const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  if (!physics) return;
  const Vector3 centre = GetTransform().TransformPoint(_explosionPosition);
  // A robot reached through its body and its trigger box is still hit once.
  std::vector<IDamageable*> hit;
  for (Collider* collider : physics->OverlapSphere(centre, _attackDistanceRadius)) {
    auto* target = collider->Object().Get<IDamageable>();
    if (!target || std::find(hit.begin(), hit.end(), target) != hit.end()) continue;
    hit.push_back(target);
  }
  for (IDamageable* target : hit) target->TakeDamage(_damage, HitterId);
}

}  // namespace Gearvolt
