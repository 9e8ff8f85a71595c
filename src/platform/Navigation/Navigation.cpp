/*
 * Ties a Navigation to its World through a process-wide registry and passes path questions on to
 * the current query. Agents join on construction, are placed again when the mesh changes and leave
 * on destruction.
 */
#include "platform/Navigation/Navigation.h"

#include <algorithm>
#include <utility>

#include "platform/Navigation/NavAgent.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

std::vector<std::pair<const World*, Navigation*>>& Registry() {
  static std::vector<std::pair<const World*, Navigation*>> registry;
  return registry;
}

}  // namespace

Navigation::Navigation(World& world) {
  Registry().emplace_back(&world, this);
  // Registration comes first, so Of already finds this object while the agents join.
  for (NavAgent* agent : world.FindAll<NavAgent>()) {
    if (agent->IsActiveAndEnabled()) agent->Join(*this);
  }
}

Navigation::~Navigation() {
  // Loops over a copy, because NavAgent is a friend and may change _agents while leaving.
  for (NavAgent* agent : std::vector<NavAgent*>(_agents)) agent->Leave();
  std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

Navigation* Navigation::Of(const World& world) {
  // Searched from the newest entry back, so the latest Navigation made for a world wins.
  for (auto at = Registry().rbegin(); at != Registry().rend(); ++at) {
    if (at->first == &world) return at->second;
  }
  return nullptr;
}

void Navigation::SetMesh(std::shared_ptr<const NavMesh> mesh) {
  // A null mesh removes the query, after which searches return nothing or an Invalid path.
  // References obtained from Query() end here.
  _query = mesh ? std::make_unique<NavQuery>(std::move(mesh)) : nullptr;
  for (NavAgent* agent : _agents) agent->Place();
}

std::optional<NavPoint> Navigation::FindNearest(Vector3 point, float maxDistance, AreaMask areas) const {
  return _query ? _query->FindNearest(point, maxDistance, areas) : std::nullopt;
}

NavPath Navigation::FindPath(Vector3 start, Vector3 destination, AreaMask areas) const {
  return _query ? _query->FindPath(start, destination, areas) : NavPath{};
}

}  // namespace Gearvolt
