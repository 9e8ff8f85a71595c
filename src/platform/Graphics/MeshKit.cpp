/*
 * Builds solids in two ways. A box is six grids of points pushed out from a smaller inner box,
 * while round solids are profiles with normals that Lathe turns about the Y axis. A profile
 * position listed twice with different normals makes a hard edge.
 */
#include "platform/Graphics/MeshKit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Gearvolt {
namespace {

/// The coordinates of a rounded box's face grid along one axis of half-size `half`.
std::vector<float> BevelGrid(float half, float radius, int steps) {
  const float inner = half - radius;
  std::vector<float> grid;
  for (int m = steps; m >= 1 && radius > 0.0f; --m) {
    // Tangent spacing makes the normals turn by equal angles, up to 45 degrees at the edge, where
    // the neighbouring face takes over. Half 1, radius 0.2 and 2 steps give -1, -0.883, -0.8, then
    // the mirrored values.
    grid.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * static_cast<float>(m) / steps));
  }
  grid.push_back(-inner);
  // When the radius uses up the whole half-size, both inner lines fall on 0 and one is enough; a
  // second would add strips without width.
  if (inner > 1e-6f) grid.push_back(inner);
  const auto count = grid.size();
  for (std::size_t i = count; i-- > 0;) {
    if (-grid[i] > grid.back() + 1e-6f) grid.push_back(-grid[i]);
  }
  return grid;
}

void AddBoxFace(Mesh& mesh, Vector3 half, float radius, int steps, int axis, float sign) {
  int u = (axis + 1) % 3;
  int v = (axis + 2) % 3;
  // u, v and the axis form a right-handed set, so the triangles below face along +axis. Swapping u
  // and v turns them round for the negative side.
  if (sign < 0.0f) std::swap(u, v);
  const std::vector<float> gu = BevelGrid(half[u], radius, steps);
  const std::vector<float> gv = BevelGrid(half[v], radius, steps);
  const Vector3 inner = glm::max(half - radius, Vector3(0.0f));
  const auto base = static_cast<std::uint32_t>(mesh.Vertices.size());
  for (float cv : gv) {
    for (float cu : gu) {
      Vector3 p{0.0f};
      p[axis] = sign * half[axis];
      p[u] = cu;
      p[v] = cv;
      // The nearest point of the inner box. From there p is pulled to distance `radius`, which
      // rounds edges and corners but leaves the middle flat.
      const Vector3 core = glm::clamp(p, -inner, inner);
      Vector3 normal{0.0f};
      normal[axis] = sign;
      // At radius 0, p and core coincide and there is no direction to normalize, so the face's own
      // normal stays.
      if (radius > 0.0f) normal = glm::normalize(p - core);
      MeshVertex vertex;
      vertex.Position = radius > 0.0f ? core + normal * radius : p;
      vertex.Normal = normal;
      vertex.Uv = {(cu + half[u]) / (2.0f * half[u]), (cv + half[v]) / (2.0f * half[v])};
      mesh.AddVertex(vertex);
    }
  }
  const auto width = static_cast<std::uint32_t>(gu.size());
  for (std::uint32_t j = 0; j + 1 < gv.size(); ++j) {
    for (std::uint32_t i = 0; i + 1 < width; ++i) {
      const std::uint32_t a = base + j * width + i;
      mesh.AddTriangle(a, a + 1, a + width);
      mesh.AddTriangle(a + 1, a + width + 1, a + width);
    }
  }
}

/// Points of a quarter-to-full arc with their outward normals, from `fromDegrees` to `toDegrees`.
void AddArc(std::vector<ProfilePoint>& profile, Vector2 centre, float radius, float fromDegrees, float toDegrees,
            int steps) {
  // Both ends are included: -90 to 0 degrees in 2 steps gives points at -90, -45 and 0.
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / steps);
    const Vector2 normal{std::cos(angle), std::sin(angle)};
    profile.push_back({centre + normal * radius, normal});
  }
}

}  // namespace

Mesh MeshKit::RoundedBox(Vector3 size, float radius, int bevelSteps) {
  const Vector3 half = size * 0.5f;
  // A radius above the smallest half-size would turn the inner box inside out.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  bevelSteps = std::max(bevelSteps, 1);
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    // Faces share no vertices, but on a rounded edge both neighbours compute the same position and
    // normal, so no seam shows.
    AddBoxFace(mesh, half, radius, bevelSteps, axis, 1.0f);
    AddBoxFace(mesh, half, radius, bevelSteps, axis, -1.0f);
  }
  return mesh;
}

Mesh MeshKit::Cylinder(float radius, float height, int sides, float bevel) {
  const float h = height * 0.5f;
  // Keeps the arc centres from crossing the axis and the lower arc from rising above the upper
  // one.
  bevel = std::clamp(bevel, 0.0f, std::min(radius, h));
  std::vector<ProfilePoint> profile{{{0.0f, -h}, {0.0f, -1.0f}}};
  if (bevel > 0.0f) {
    AddArc(profile, {radius - bevel, -h + bevel}, bevel, -90.0f, 0.0f, 2);
    AddArc(profile, {radius - bevel, h - bevel}, bevel, 0.0f, 90.0f, 2);
  } else {
    // Each rim point appears twice, once with the cap's normal and once with the wall's, for a
    // sharp edge.
    profile.push_back({{radius, -h}, {0.0f, -1.0f}});
    profile.push_back({{radius, -h}, {1.0f, 0.0f}});
    profile.push_back({{radius, h}, {1.0f, 0.0f}});
    profile.push_back({{radius, h}, {0.0f, 1.0f}});
  }
  profile.push_back({{0.0f, h}, {0.0f, 1.0f}});
  return Lathe(profile, sides);
}

Mesh MeshKit::Cone(float radius, float height, int sides) {
  // Perpendicular to the side, which runs from (radius, 0) to (0, height): radius 3 and height 4
  // give (0.8, 0.6).
  const Vector2 slant = glm::normalize(Vector2{height, radius});
  return Lathe(std::vector<ProfilePoint>{{{0.0f, 0.0f}, {0.0f, -1.0f}},
                                         {{radius, 0.0f}, {0.0f, -1.0f}},
                                         {{radius, 0.0f}, slant},
                                         {{0.0f, height}, slant}},
               sides);
}

Mesh MeshKit::Sphere(float radius, int sides, int rings) {
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0.0f, 0.0f}, radius, -90.0f, 90.0f, std::max(rings, 2));
  // The cosine of 90 degrees is not exactly 0 in floats, so the poles are pinned to the axis.
  profile.front().Position.x = profile.back().Position.x = 0.0f;
  return Lathe(profile, sides);
}

Mesh MeshKit::Dome(float radius, int sides, int rings) {
  std::vector<ProfilePoint> profile{{{0.0f, 0.0f}, {0.0f, -1.0f}}, {{radius, 0.0f}, {0.0f, -1.0f}}};
  // The arc starts where the base ends, but with a sideways normal, which creases the rim.
  AddArc(profile, {0.0f, 0.0f}, radius, 0.0f, 90.0f, std::max(rings, 1));
  profile.back().Position.x = 0.0f;
  return Lathe(profile, sides);
}

Mesh MeshKit::Torus(float ringRadius, float tubeRadius, int sides, int tubeSides) {
  std::vector<ProfilePoint> profile;
  AddArc(profile, {ringRadius, 0.0f}, tubeRadius, -90.0f, 270.0f, std::max(tubeSides, 3));
  profile.pop_back();  // the closing point repeats the first
  return Lathe(profile, sides, true);
}

Mesh MeshKit::Mirror(const Mesh& half, Vector3 normal) {
  const Vector3 n = glm::normalize(normal);
  // Sends v to v - 2 * dot(v, n) * n, which holds only for a unit n, so `normal` must not be zero.
  // Append sees the negative determinant and corrects the winding.
  const Matrix4 reflect = Matrix4(glm::mat3(1.0f) - 2.0f * glm::outerProduct(n, n));
  Mesh both = half;
  both.Append(half, reflect);
  return both;
}

}  // namespace Gearvolt
