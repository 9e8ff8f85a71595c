/*
 * Builds turned solids and flat outlines, and cuts outlines into triangles. The Lathe that takes
 * bare points works out their normals, doubling a point at a sharp bend, and passes the result to
 * the Lathe that sweeps bands round the Y axis. Polygon and RoundedRectangle return
 * counter-clockwise outlines, the order Triangulate needs to tell convex corners from hollow ones.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/Graphics/MeshKit.h"

namespace Gearvolt {
namespace {

// Angle 0 lies on +Z and turns towards +X; u runs from 0 to 1 over the full turn.
MeshVertex RingVertex(const ProfilePoint& point, float angle, float v) {
  const float s = std::sin(angle);
  const float c = std::cos(angle);
  MeshVertex vertex;
  vertex.Position = {point.Position.x * s, point.Position.y, point.Position.x * c};
  vertex.Normal = glm::normalize(Vector3{point.Normal.x * s, point.Normal.y, point.Normal.x * c});
  vertex.Uv = {angle / glm::two_pi<float>(), v};
  return vertex;
}

/// One band of a lathe between two profile points; a point on the axis makes a fan.
void AddBand(Mesh& mesh, const ProfilePoint& a, const ProfilePoint& b, int sides, float va, float vb) {
  const float step = glm::two_pi<float>() / static_cast<float>(sides);
  const bool aOnAxis = a.Position.x <= 1e-6f;
  const bool bOnAxis = b.Position.x <= 1e-6f;
  if (aOnAxis && bOnAxis) return;
  for (int j = 0; j < sides; ++j) {
    const float t0 = step * static_cast<float>(j);
    const float t1 = step * static_cast<float>(j + 1);
    // A tip on the axis gets its own vertex for each side, with the normal and u of that side's
    // middle; with 4 sides the first has u 0.125.
    const float mid = (t0 + t1) * 0.5f;
    if (aOnAxis) {
      mesh.AddTriangle(mesh.AddVertex(RingVertex(a, mid, va)), mesh.AddVertex(RingVertex(b, t1, vb)),
                       mesh.AddVertex(RingVertex(b, t0, vb)));
    } else if (bOnAxis) {
      mesh.AddTriangle(mesh.AddVertex(RingVertex(a, t0, va)), mesh.AddVertex(RingVertex(a, t1, va)),
                       mesh.AddVertex(RingVertex(b, mid, vb)));
    } else {
      const std::uint32_t a0 = mesh.AddVertex(RingVertex(a, t0, va));
      const std::uint32_t a1 = mesh.AddVertex(RingVertex(a, t1, va));
      const std::uint32_t b0 = mesh.AddVertex(RingVertex(b, t0, vb));
      const std::uint32_t b1 = mesh.AddVertex(RingVertex(b, t1, vb));
      mesh.AddTriangle(a0, a1, b0);
      mesh.AddTriangle(a1, b1, b0);
    }
  }
}

// The edge turned a quarter to the right, so the outer side of a profile must run upwards: (1,0)
// to (1,1) gives (1,0), away from the axis.
Vector2 OutwardNormal(Vector2 from, Vector2 to) {
  const Vector2 d = to - from;
  return glm::normalize(Vector2{d.y, -d.x});
}

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a counter-clockwise triangle; a point on an edge counts as inside.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

Mesh MeshKit::Lathe(const std::vector<ProfilePoint>& profile, int sides, bool closed) {
  Mesh mesh;
  sides = std::max(sides, 3);
  const std::size_t count = profile.size();
  // For an empty open profile count - 1 wraps to a huge number; the count test in the loop is what
  // stops it.
  const std::size_t bands = closed ? count : count - 1;
  for (std::size_t i = 0; i < bands && count >= 2; ++i) {
    const ProfilePoint& a = profile[i];
    const ProfilePoint& b = profile[(i + 1) % count];
    // The doubled points of a hard edge meet here: they differ only in normal, so there is no band
    // between them.
    if (glm::distance(a.Position, b.Position) < 1e-7f) continue;
    AddBand(mesh, a, b, sides, static_cast<float>(i) / bands, static_cast<float>(i + 1) / bands);
  }
  return mesh;
}

Mesh MeshKit::Lathe(const std::vector<Vector2>& profile, int sides, float smoothDegrees) {
  std::vector<ProfilePoint> points;
  // Bends are compared as cosines: at 30 degrees the limit is 0.866, so a 20 degree bend (0.94)
  // shares one normal and a right angle (0) gets two.
  const float smoothCos = std::cos(glm::radians(smoothDegrees));
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const bool hasBefore = i > 0;
    const bool hasAfter = i + 1 < profile.size();
    const Vector2 before = hasBefore ? OutwardNormal(profile[i - 1], profile[i]) : Vector2{};
    const Vector2 after = hasAfter ? OutwardNormal(profile[i], profile[i + 1]) : Vector2{};
    if (!hasBefore || !hasAfter) {
      points.push_back({profile[i], hasBefore ? before : after});
    } else if (glm::dot(before, after) >= smoothCos) {
      points.push_back({profile[i], glm::normalize(before + after)});
    } else {
      points.push_back({profile[i], before});
      points.push_back({profile[i], after});
    }
  }
  return Lathe(points, sides, false);
}

std::vector<Vector2> MeshKit::Polygon(float radius, int sides) {
  std::vector<Vector2> outline;
  for (int i = 0; i < sides; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return outline;
}

std::vector<Vector2> MeshKit::RoundedRectangle(Vector2 size, float radius, int cornerSteps) {
  const Vector2 half = size * 0.5f;
  // Size (4, 2) with radius 3 is held to 1, which makes the short ends half circles.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const std::array<Vector2, 4> centres{
      Vector2{half.x - radius, -half.y + radius}, Vector2{half.x - radius, half.y - radius},
      Vector2{-half.x + radius, half.y - radius}, Vector2{-half.x + radius, -half.y + radius}};
  std::vector<Vector2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= cornerSteps; ++i) {
      // Corner 0 sweeps from -90 to 0 degrees and each later one starts 90 further on, matching
      // the order of `centres`. cornerSteps must be at least 1, since it divides.
      const float angle = glm::half_pi<float>() *
                          (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / static_cast<float>(cornerSteps));
      const Vector2 point =
          centres[static_cast<std::size_t>(corner)] + radius * Vector2{std::cos(angle), std::sin(angle)};
      // With radius 0 the steps of a corner all land on one point, which is kept once.
      if (outline.empty() || glm::distance(outline.back(), point) > 1e-6f) outline.push_back(point);
    }
  }
  // When the radius is half the width, the last arc ends where the first began.
  if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < 1e-6f) outline.pop_back();
  return outline;
}

// Cuts off ears, convex corners whose triangle holds no other remaining point, until three points
// are left. The indices refer to `outline`, and a simple outline of n points gives n - 2
// triangles.
std::vector<std::uint32_t> MeshKit::Triangulate(const std::vector<Vector2>& outline) {
  std::vector<std::uint32_t> remaining(outline.size());
  for (std::uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  std::vector<std::uint32_t> triangles;
  // A pass that finds no ear changes nothing, so this limit ends the loop on an outline that
  // cannot be cut further; the triangles found so far are still returned.
  std::size_t guard = remaining.size() * remaining.size();
  while (remaining.size() > 3 && guard-- > 0) {
    const std::size_t n = remaining.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t a = remaining[(i + n - 1) % n];
      const std::uint32_t b = remaining[i];
      const std::uint32_t c = remaining[(i + 1) % n];
      // Hollow corners are no ears, and straight ones would give a triangle without area.
      if (Cross(outline[a], outline[b], outline[c]) <= 0.0f) continue;
      bool ear = true;
      for (std::uint32_t other : remaining) {
        if (other != a && other != b && other != c &&
            InsideTriangle(outline[other], outline[a], outline[b], outline[c])) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      triangles.insert(triangles.end(), {a, b, c});
      // i and n no longer fit the list after the erase, so the search starts afresh.
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (remaining.size() == 3) triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
  return triangles;
}

}  // namespace Gearvolt
