/*
 * Answers geometric questions about a navigation mesh: which polygon is nearest to a point, how
 * high the surface is there and which edge joins two polygons. Bounding boxes computed once in the
 * constructor let the nearest search skip most of the exact work on distant polygons. The tests
 * work on the ground plane and rely on convex polygons with one consistent winding.
 */
#include "platform/Navigation/NavQuery.h"

#include <algorithm>
#include <limits>

namespace Gearvolt {
namespace {

/// Twice the signed area of a, b, c seen from above; positive when c lies to the right of a→b
/// in the mesh's winding.
float Area2(Vector3 a, Vector3 b, Vector3 c) { return (c.x - a.x) * (b.z - a.z) - (b.x - a.x) * (c.z - a.z); }

Vector3 ClosestOnSegment(Vector3 point, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // A segment of zero length gives t = 0, and so its start, instead of dividing by zero.
  const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

}  // namespace

float NavPath::Length() const {
  float length = 0.0f;
  for (std::size_t i = 1; i < Corners.size(); ++i) length += glm::distance(Corners[i - 1], Corners[i]);
  return length;
}

// The mesh must not be null. Boxes are stored in polygon order, so a polygon's index also finds
// its box.
NavQuery::NavQuery(std::shared_ptr<const NavMesh> mesh) : _mesh(std::move(mesh)) {
  for (int p = 0; p < _mesh->PolygonCount(); ++p) {
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < _mesh->Polygons()[static_cast<std::size_t>(p)].VertexCount; ++i) {
      low = glm::min(low, _mesh->Corner(p, i));
      high = glm::max(high, _mesh->Corner(p, i));
    }
    _low.push_back(low);
    _high.push_back(high);
  }
  _nodes.resize(static_cast<std::size_t>(_mesh->PolygonCount()));
}

bool NavQuery::InMask(int polygon, AreaMask areas) const {
  const int area = _mesh->Polygons()[static_cast<std::size_t>(polygon)].Area;
  // Areas from 32 up have no bit in the mask and never match, even with AllAreas; the test also
  // keeps the shift within its defined range.
  return area < 32 && (areas & (AreaMask{1} << area)) != 0;
}

bool NavQuery::Covers(int polygon, Vector3 point) const {
  const int count = _mesh->Polygons()[static_cast<std::size_t>(polygon)].VertexCount;
  for (int i = 0; i < count; ++i) {
    // The small tolerance lets points on a shared edge count as covered despite rounding.
    if (Area2(_mesh->Corner(polygon, i), _mesh->Corner(polygon, i + 1), point) < -1e-6f) return false;
  }
  return true;
}

float NavQuery::HeightAt(int polygon, Vector3 point) const {
  const int count = _mesh->Polygons()[static_cast<std::size_t>(polygon)].VertexCount;
  const Vector3 a = _mesh->Corner(polygon, 0);
  // Splits the polygon into a fan of triangles around corner 0 and blends the heights of the one
  // holding the point. Heights 0, 1 and 2 with u = 0.5 and v = 0.25 give 0.25 + 0.5 = 0.75.
  for (int i = 1; i + 1 < count; ++i) {
    const Vector3 b = _mesh->Corner(polygon, i);
    const Vector3 c = _mesh->Corner(polygon, i + 1);
    const float whole = Area2(a, b, c);
    // A triangle with almost no area seen from above would make the divisions below blow up.
    if (std::abs(whole) < 1e-9f) continue;
    const float u = Area2(b, c, point) / whole;
    const float v = Area2(c, a, point) / whole;
    if (u >= -1e-4f && v >= -1e-4f && u + v <= 1.0f + 1e-4f) return u * a.y + v * b.y + (1.0f - u - v) * c.y;
  }
  return a.y;
}

Vector3 NavQuery::ClosestPoint(int polygon, Vector3 point) const {
  // Above or below the polygon the answer is straight down or up, which on a slope is not the
  // shortest distance in space.
  if (Covers(polygon, point)) return {point.x, HeightAt(polygon, point), point.z};
  const int count = _mesh->Polygons()[static_cast<std::size_t>(polygon)].VertexCount;
  Vector3 best = _mesh->Corner(polygon, 0);
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) {
    const Vector3 candidate = ClosestOnSegment(point, _mesh->Corner(polygon, i), _mesh->Corner(polygon, i + 1));
    if (const float d = glm::distance(candidate, point); d < bestDistance) {
      bestDistance = d;
      best = candidate;
    }
  }
  return best;
}

std::optional<NavPoint> NavQuery::FindNearest(Vector3 point, float maxDistance, AreaMask areas) const {
  std::optional<NavPoint> best;
  float bestDistance = maxDistance;
  for (int p = 0; p < _mesh->PolygonCount(); ++p) {
    const auto at = static_cast<std::size_t>(p);
    if (!InMask(p, areas)) continue;
    const Vector3 nearestBox = glm::clamp(point, _low[at], _high[at]);
    // The box contains the whole polygon, so nothing in it can be closer than this. The limit
    // shrinks with each better hit.
    if (glm::distance(nearestBox, point) > bestDistance) continue;
    const Vector3 candidate = ClosestPoint(p, point);
    // A point exactly maxDistance away still counts, and of two equally near polygons the later
    // one wins.
    if (const float d = glm::distance(candidate, point); d <= bestDistance) {
      bestDistance = d;
      best = NavPoint{p, candidate};
    }
  }
  return best;
}

void NavQuery::Portal(int from, int to, Vector3& left, Vector3& right) const {
  const NavPolygon& polygon = _mesh->Polygons()[static_cast<std::size_t>(from)];
  for (int i = 0; i < polygon.VertexCount; ++i) {
    if (polygon.Neighbours[static_cast<std::size_t>(i)] == to) {
      left = _mesh->Corner(from, i);
      right = _mesh->Corner(from, i + 1);
      return;
    }
  }
  // Without a shared edge the portal shrinks to a single point on `from`, near `to`, so left and
  // right are equal.
  left = right = ClosestPoint(from, ClosestPoint(to, _mesh->Corner(from, 0)));
}

}  // namespace Gearvolt
