#pragma once
/// The navigation of one World: the loaded mesh, the query over it, and the agents walking it.

#include <memory>
#include <optional>
#include <vector>

#include "platform/Navigation/NavQuery.h"

namespace Gearvolt {

class World;
class NavAgent;

class Navigation {
 public:
  explicit Navigation(World& world);
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  /// The navigation of `world`, or null when it has none.
  static Navigation* Of(const World& world);

  /// Replaces the mesh; agents find their place on the new one.
  void SetMesh(std::shared_ptr<const NavMesh> mesh);
  [[nodiscard]] bool HasMesh() const { return _query != nullptr; }
  /// The query over the mesh; only while there is one.
  [[nodiscard]] const NavQuery& Query() const { return *_query; }

  [[nodiscard]] std::optional<NavPoint> FindNearest(Vector3 point, float maxDistance, AreaMask areas = AllAreas) const;
  [[nodiscard]] NavPath FindPath(Vector3 start, Vector3 destination, AreaMask areas = AllAreas) const;

  [[nodiscard]] const std::vector<NavAgent*>& Agents() const { return _agents; }

 private:
  friend class NavAgent;

  std::unique_ptr<NavQuery> _query;
  std::vector<NavAgent*> _agents;
};

}  // namespace Gearvolt
