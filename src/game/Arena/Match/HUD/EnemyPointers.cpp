/*
 * Places the floor pointers anew in each late update. It looks for the living robot that belongs
 * to this peer, gathers the living robots of other teams that are out of view, sorts them by
 * distance and gives each a pointer while the pool lasts. With no living local robot, all pointers
 * are hidden.
 */
#include "game/Arena/Match/HUD/EnemyPointers.h"

#include <algorithm>
#include <cmath>

#include "game/Arena/Match/MatchRoom.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {
namespace {

bool IsLocal(const Component& health) {
  const NetworkObject* network = health.Object().GetInParent<NetworkObject>();
  return network && network->IsLocalPlayer();
}

bool Living(const LiveRobot& entry) {
  const Component* health = entry.Health.Get();
  // The health component is tested first, so the robot is not touched once that component is gone.
  return health && !health->IsBeingDestroyed() && entry.Robot && entry.Robot->Health() > 0;
}

}  // namespace

void EnemyPointers::LateUpdate() {
  for (const LiveRobot& entry : MatchRoom::Of(GetWorld()).AlivePlayers) {
    if (!Living(entry) || !IsLocal(*entry.Health.Get())) continue;
    const Vector3 self = entry.Health.Get()->GetTransform().Position();
    const std::vector<Target> targets = OutOfView(self, static_cast<int>(entry.Robot->Team()));
    return Show(std::min(targets.size(), Pointers.size()), targets, self);
  }
  Show(0, {}, {});
}

std::vector<EnemyPointers::Target> EnemyPointers::OutOfView(Vector3 self, int team) const {
  std::vector<Target> targets;
  for (const LiveRobot& entry : MatchRoom::Of(GetWorld()).AlivePlayers) {
    // In free-for-all every robot has a team of its own, so a team-mate is never an enemy.
    if (!Living(entry) || static_cast<int>(entry.Robot->Team()) == team) continue;
    const Vector3 at = entry.Health.Get()->GetTransform().Position();
    // Without an InView test, every enemy counts as out of view.
    if (InView && InView(at)) continue;
    targets.push_back({at, glm::distance(at, self)});
  }
  // Stable, so enemies at equal distance keep their list order and do not swap pointers.
  std::stable_sort(targets.begin(), targets.end(),
                   [](const Target& a, const Target& b) { return a.Distance < b.Distance; });
  return targets;
}

void EnemyPointers::Show(std::size_t count, const std::vector<Target>& targets, Vector3 self) {
  for (std::size_t i = 0; i < Pointers.size(); ++i) {
    SceneObject* pointer = Pointers[i].Get();
    if (!pointer) continue;
    if (pointer->ActiveSelf() != (i < count)) pointer->SetActive(i < count);
    if (i >= count) continue;
    Vector3 way = targets[i].At - self;
    way.y = 0.0f;
    // An enemy directly above or below gives no direction to normalize, so the pointer keeps its
    // last place.
    if (glm::length(way) < 1e-3f) continue;
    way = glm::normalize(way);
    // With x first, the angle is measured from +Z, the way the chevrons point: an enemy along +X
    // gives 90 degrees, one along +Z gives 0.
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    pointer->GetTransform().SetPositionAndRotation(self + way * Radius, FromEuler({0.0f, yaw, 0.0f}));
  }
}

}  // namespace Gearvolt
