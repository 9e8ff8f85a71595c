#pragma once
/// Questions about a navigation mesh: the nearest point on it, and the shortest path across it
/// (A* over polygons, then pulled tight through the shared edges).

#include <memory>
#include <optional>
#include <vector>

#include "platform/Navigation/NavMesh.h"

namespace Gearvolt {

struct NavPoint {
  int Polygon = -1;
  Vector3 Position{0.0f};
};

enum class PathStatus {
  Complete,  // reaches the destination
  Partial,   // the destination cannot be reached: it ends as near to it as the mesh allows
  Invalid,   // the start or the destination is not near the mesh
};

struct NavPath {
  PathStatus Status = PathStatus::Invalid;
  std::vector<int> Polygons;     // the corridor, start first
  std::vector<Vector3> Corners;  // start, each turn, end
  [[nodiscard]] float Length() const;
};

class NavQuery {
 public:
  /// How far from the mesh a path's start and destination may be.
  static constexpr float SnapDistance = 2.0f;

  explicit NavQuery(std::shared_ptr<const NavMesh> mesh);

  [[nodiscard]] const NavMesh& Mesh() const { return *_mesh; }
  /// The nearest point of the mesh within `maxDistance`, on polygons of the given areas.
  [[nodiscard]] std::optional<NavPoint> FindNearest(Vector3 point, float maxDistance, AreaMask areas = AllAreas) const;
  [[nodiscard]] NavPath FindPath(Vector3 start, Vector3 destination, AreaMask areas = AllAreas) const;
  /// Pulls a path tight through a corridor of polygons.
  [[nodiscard]] std::vector<Vector3> Straighten(const std::vector<int>& corridor, Vector3 start, Vector3 end) const;

  /// Whether the point lies over the polygon, seen from above.
  [[nodiscard]] bool Covers(int polygon, Vector3 point) const;
  [[nodiscard]] float HeightAt(int polygon, Vector3 point) const;
  [[nodiscard]] Vector3 ClosestPoint(int polygon, Vector3 point) const;

 private:
  struct Node {
    float Cost = 0.0f;
    float Total = 0.0f;
    int Parent = -1;
    Vector3 Position{0.0f};
    int Visit = 0;  // the search that last touched it
    bool Opened = false;
    bool Closed = false;
  };

  [[nodiscard]] std::vector<int> Search(const NavPoint& start, const NavPoint& end, AreaMask areas,
                                        bool& reached) const;
  [[nodiscard]] Node& NodeOf(int polygon) const;
  bool Relax(int from, int edge, int next, const NavPoint& end) const;
  [[nodiscard]] int NearestReached(Vector3 goal) const;
  void Portal(int from, int to, Vector3& left, Vector3& right) const;
  [[nodiscard]] bool InMask(int polygon, AreaMask areas) const;

  std::shared_ptr<const NavMesh> _mesh;
  std::vector<Vector3> _low;
  std::vector<Vector3> _high;
  mutable std::vector<Node> _nodes;  // reused by every search
  mutable int _visit = 0;
};

}  // namespace Gearvolt
