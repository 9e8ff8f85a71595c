/*
 * Turns two world points into a walkable path in three steps: snap both to the mesh, search
 * polygon by polygon with A*, then pull the resulting corridor tight into corners. FindPath drives
 * this. Search fills per-polygon nodes through Relax and walks their parent links back from the
 * end, or from the closest polygon reached when the end is out of reach. The nodes are shared
 * scratch memory that stays valid until the next search, so one NavQuery can run only one search
 * at a time.
 */
#include <algorithm>
#include <limits>
#include <queue>

#include "platform/Navigation/NavQuery.h"

namespace Gearvolt {
namespace {

/// The heuristic is scaled a little under the true distance, so A* stays admissible on edge
/// midpoints.
constexpr float HeuristicScale = 0.999f;

// Twice the signed area of the triangle seen from above; height is ignored. Facing +z, a point on
// the +x side is positive: with (x, z) pairs, a=(0,0), b=(0,1), c=(1,1) gives 1*1 - 0*1 = 1.
float Area2(Vector3 a, Vector3 b, Vector3 c) { return (c.x - a.x) * (b.z - a.z) - (b.x - a.x) * (c.z - a.z); }

bool Same(Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-4f; }

struct Open {
  float Total;
  int Polygon;
  bool operator>(const Open& other) const { return Total > other.Total; }
};

}  // namespace

NavPath NavQuery::FindPath(Vector3 start, Vector3 destination, AreaMask areas) const {
  NavPath path;
  const auto from = FindNearest(start, SnapDistance, areas);
  const auto to = FindNearest(destination, SnapDistance, areas);
  if (!from || !to) return path;
  bool reached = false;
  path.Polygons = Search(*from, *to, areas, reached);
  // The corridor holds at least the start polygon, so back() is valid even when nothing else was
  // reached.
  const Vector3 end = reached ? to->Position : ClosestPoint(path.Polygons.back(), destination);
  path.Corners = Straighten(path.Polygons, from->Position, end);
  path.Status = reached ? PathStatus::Complete : PathStatus::Partial;
  return path;
}

NavQuery::Node& NavQuery::NodeOf(int polygon) const {
  Node& node = _nodes[static_cast<std::size_t>(polygon)];
  // A node left over from an earlier search is reset on first touch, which saves clearing the
  // whole array. Search must therefore raise _visit before its first NodeOf.
  if (node.Visit != _visit) node = Node{0.0f, 0.0f, -1, Vector3(0.0f), _visit, false, false};
  return node;
}

/// Offers `next` a way through `from`, entering it at the middle of their shared edge. True when
/// that way is the best `next` has seen, so it must be looked at (again).
bool NavQuery::Relax(int from, int edge, int next, const NavPoint& end) const {
  const Node& current = NodeOf(from);
  Node& neighbour = NodeOf(next);
  // The entry point is fixed when the polygon is first opened; later offers are measured to that
  // same point.
  if (!neighbour.Opened) neighbour.Position = (_mesh->Corner(from, edge) + _mesh->Corner(from, edge + 1)) * 0.5f;
  float cost = current.Cost + glm::distance(current.Position, neighbour.Position);
  float heuristic = glm::distance(neighbour.Position, end.Position) * HeuristicScale;
  // Inside the last polygon the remaining distance is known, so it moves unscaled from estimate to
  // cost: 10 units left give a heuristic of 9.99, and dividing by the scale adds the full 10.
  if (next == end.Polygon) {
    cost += heuristic / HeuristicScale;
    heuristic = 0.0f;
  }
  if (neighbour.Opened && cost + heuristic >= neighbour.Total) return false;
  neighbour.Parent = from;
  neighbour.Cost = cost;
  neighbour.Total = cost + heuristic;
  neighbour.Opened = true;
  // A cheaper way reopens a polygon that was already expanded.
  neighbour.Closed = false;
  return true;
}

std::vector<int> NavQuery::Search(const NavPoint& start, const NavPoint& end, AreaMask areas, bool& reached) const {
  ++_visit;
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  Node& first = NodeOf(start.Polygon);
  first.Position = start.Position;
  first.Total = glm::distance(start.Position, end.Position) * HeuristicScale;
  first.Opened = true;
  open.push({first.Total, start.Polygon});
  reached = false;
  while (!open.empty() && !reached) {
    const Open top = open.top();
    open.pop();
    Node& current = NodeOf(top.Polygon);
    // The queue cannot lower an entry's total, so Relax's improvements are pushed as duplicates
    // and the outdated ones are skipped here.
    if (current.Closed || top.Total > current.Total) continue;  // a stale entry
    current.Closed = true;
    reached = top.Polygon == end.Polygon;
    const NavPolygon& polygon = _mesh->Polygons()[static_cast<std::size_t>(top.Polygon)];
    for (int i = 0; i < polygon.VertexCount && !reached; ++i) {
      const int next = polygon.Neighbours[static_cast<std::size_t>(i)];
      if (next == NavPolygon::NoNeighbour || next == current.Parent || !InMask(next, areas)) continue;
      if (Relax(top.Polygon, i, next, end)) open.push({NodeOf(next).Total, next});
    }
  }
  std::vector<int> corridor;
  // The start keeps Parent -1, because no way back into it beats its own total; that ends the
  // walk.
  for (int at = reached ? end.Polygon : NearestReached(end.Position); at != -1; at = NodeOf(at).Parent) {
    corridor.push_back(at);
  }
  std::reverse(corridor.begin(), corridor.end());
  return corridor;
}

/// Of the polygons the last search reached, the one that comes nearest to `goal`.
int NavQuery::NearestReached(Vector3 goal) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int p = 0; p < _mesh->PolygonCount(); ++p) {
    // Read directly, since NodeOf would reset the untouched nodes that this test has to recognise.
    const Node& n = _nodes[static_cast<std::size_t>(p)];
    if (n.Visit != _visit || !n.Opened) continue;
    if (const float d = glm::distance(ClosestPoint(p, goal), goal); d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

// Keeps a funnel from apex through the left and right portal ends and narrows it portal by portal;
// the destination serves as a last portal of zero width.
std::vector<Vector3> NavQuery::Straighten(const std::vector<int>& corridor, Vector3 start, Vector3 end) const {
  std::vector<Vector3> corners{start};
  Vector3 apex = start;
  Vector3 left = start;
  Vector3 right = start;
  std::size_t leftIndex = 0;
  std::size_t rightIndex = 0;
  for (std::size_t i = 0; i < corridor.size(); ++i) {
    Vector3 nextLeft = end;
    Vector3 nextRight = end;
    if (i + 1 < corridor.size()) Portal(corridor[i], corridor[i + 1], nextLeft, nextRight);
    if (Area2(apex, right, nextRight) <= 0.0f) {
      if (Same(apex, right) || Area2(apex, left, nextRight) > 0.0f) {
        right = nextRight;
        rightIndex = i;
      } else {  // the right side crossed the left: the left corner is a turn
        // With (x, z) pairs, apex (0,0), left (-1,2) and right (1,2), a next right of (-2,2) gives
        // -6 against right and -2 against left: it has passed the left side, so (-1,2) becomes a
        // corner.
        apex = left;
        if (!Same(corners.back(), apex)) corners.push_back(apex);
        right = apex;
        // Scanning resumes at the portal after the new apex, as the ones beyond it were judged
        // from the old apex.
        i = rightIndex = leftIndex;
        continue;
      }
    }
    if (Area2(apex, left, nextLeft) >= 0.0f) {
      if (Same(apex, left) || Area2(apex, right, nextLeft) < 0.0f) {
        left = nextLeft;
        leftIndex = i;
      } else {
        apex = right;
        if (!Same(corners.back(), apex)) corners.push_back(apex);
        left = apex;
        i = leftIndex = rightIndex;
        continue;
      }
    }
  }
  if (!Same(corners.back(), end)) corners.push_back(end);
  return corners;
}

}  // namespace Gearvolt
