/*
 * Proves that generated meshes are watertight, wound outwards and of the right size by measuring
 * their triangles rather than comparing them with stored data. Solids builds one example of each
 * shape together with the volume geometry predicts for it, and a single test runs the same three
 * measurements over them all. The remaining tests cover flat shading and the merging of coloured
 * parts. The helpers read Indices as a plain triangle list, three entries to a triangle.
 */
#include "platform/Graphics/MeshKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

using Key = std::tuple<long, long, long>;

// Snaps a position to a grid of 0.0001, so vertices that are stored apart because their normals or
// colours differ compare equal: 0.50003 and 0.49998 both become 5000.
Key Weld(Vector3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

/// Counts edges that lack exactly one opposite partner once coincident vertices are welded:
/// zero for a closed surface whose triangles all wind the same way.
int OpenEdges(const Mesh& mesh) {
  std::map<std::pair<Key, Key>, int> edges;
  for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
    const Key k[3] = {Weld(mesh.Vertices[mesh.Indices[i]].Position), Weld(mesh.Vertices[mesh.Indices[i + 1]].Position),
                      Weld(mesh.Vertices[mesh.Indices[i + 2]].Position)};
    // A triangle with two welded corners has no area, as can happen where a surface closes to a
    // point. Its edges would add false entries to the count.
    if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2]) continue;
    // Edges keep their direction. Two neighbours with the same winding walk their shared edge in
    // opposite directions, so a closed surface has each directed edge once and its reverse once.
    for (int e = 0; e < 3; ++e) ++edges[{k[e], k[(e + 1) % 3]}];
  }
  int open = 0;
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) ++open;
  }
  return open;
}

/// The volume enclosed, positive when the triangles face outward.
double SignedVolume(const Mesh& mesh) {
  double volume = 0.0;
  for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
    const Vector3 a = mesh.Vertices[mesh.Indices[i]].Position;
    const Vector3 b = mesh.Vertices[mesh.Indices[i + 1]].Position;
    const Vector3 c = mesh.Vertices[mesh.Indices[i + 2]].Position;
    // Adds the signed volume of the tetrahedron between the origin and the triangle. On a closed
    // mesh the parts outside the solid cancel out, so the origin may lie anywhere, inside or
    // outside.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return volume;
}

/// Vertex normals that point against the face they belong to.
int NormalsAgainstFaces(const Mesh& mesh) {
  int wrong = 0;
  for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
    const MeshVertex* v[3] = {&mesh.Vertices[mesh.Indices[i]], &mesh.Vertices[mesh.Indices[i + 1]],
                              &mesh.Vertices[mesh.Indices[i + 2]]};
    // The winding gives this vector its direction and twice the triangle's area gives its length.
    // Triangles of almost no area are skipped below, since their direction is only rounding noise.
    const Vector3 face = glm::cross(v[1]->Position - v[0]->Position, v[2]->Position - v[0]->Position);
    if (glm::length(face) < 1e-9f) continue;
    for (const MeshVertex* vertex : v) wrong += glm::dot(face, vertex->Normal) <= 0.0f ? 1 : 0;
  }
  return wrong;
}

// One shape to measure. Tolerance is a fraction of Volume, not an absolute amount: 0.02 on a
// volume of 6 allows a difference of 0.12.
struct Solid {
  std::string Name;
  Mesh Shape;
  double Volume;     // of the ideal solid
  double Tolerance;  // facets cut a little off curved solids
};

const float Pi = 3.14159265f;

std::vector<Solid> Solids() {
  // An L shape with area 2 * 0.5 + 0.5 * 1.5 = 1.75, whose inner corner makes the outline concave.
  const std::vector<Vector2> ell{{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};
  Mesh shifted = MeshKit::RoundedBox({1, 1, 1}, 0.1f);
  // Moved clear of the x = 0 plane, so that the box and its mirror image do not overlap and the
  // expected volume is simply twice that of one box.
  shifted.Transform(glm::translate(Matrix4(1.0f), Vector3{2.0f, 0.0f, 0.0f}));
  ModelBuilder merged;
  merged.Add(MeshKit::Cylinder(0.5f, 1.0f), Color::Hex(0xFF0000), {.Position = {0, 0, 3}, .Rotation = {90, 0, 0}});
  // The sphere counts twice in the expected volume, once for each side. The parts stand apart from
  // each other, so their volumes add up.
  merged.AddMirrored(MeshKit::Sphere(0.5f), Color::Hex(0x00FF00), {.Position = {2, 0, 0}});
  // Volumes come from the ideal formulas. For a rounded box the four edges along one axis together
  // lose r * r * (4 - pi) of cross-section over the straight length between the corners. The lathe
  // is a cylinder of height 1 plus a truncated cone, pi * 0.5 / 3 * (1 + 0.5 + 0.25). The
  // clockwise square must still give a positive volume, so Extrude has to cope with either
  // winding.
  return {
      {"box", MeshKit::Box({1, 2, 3}), 6.0, 1e-4},
      {"rounded box", MeshKit::RoundedBox({1, 2, 3}, 0.2f, 3), 6.0 - 0.2 * 0.2 * (4 - Pi) * (6 - 1.2) - 0.23 * 0.008,
       0.02},
      {"rounded cube, fully round", MeshKit::RoundedBox({1, 1, 1}, 0.5f, 4), 4.0 / 3.0 * Pi * 0.125, 0.05},
      {"cylinder", MeshKit::Cylinder(0.5f, 2.0f, 32), Pi * 0.25 * 2.0, 0.02},
      {"bevelled cylinder", MeshKit::Cylinder(0.5f, 2.0f, 32, 0.1f), Pi * 0.25 * 2.0, 0.05},
      {"cone", MeshKit::Cone(0.5f, 1.0f, 32), Pi * 0.25 / 3.0, 0.02},
      {"sphere", MeshKit::Sphere(1.0f, 32, 16), 4.0 / 3.0 * Pi, 0.03},
      {"dome", MeshKit::Dome(1.0f, 32, 8), 2.0 / 3.0 * Pi, 0.03},
      {"torus", MeshKit::Torus(1.0f, 0.25f, 32, 12), 2.0 * Pi * Pi * 0.0625, 0.06},
      {"concave extrusion", MeshKit::Extrude(ell, 0.5f), 1.75 * 0.5, 1e-4},
      {"bevelled extrusion", MeshKit::Extrude(MeshKit::Polygon(1.0f, 6), 0.4f, 0.05f), 2.598 * 0.4, 0.06},
      {"clockwise outline", MeshKit::Extrude({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f), 1.0, 1e-4},
      {"lathe", MeshKit::Lathe({{0, 0}, {1, 0}, {1, 1}, {0.5f, 1.5f}, {0, 1.5f}}, 48),
       Pi * (1 + 0.5 * 1.75 / 3.0 * 1.0), 0.03},
      {"mirror", MeshKit::Mirror(shifted), 2.0 * (1.0 - 0.01 * (4 - Pi) * 2.4), 0.015},
      {"merged model", std::move(merged).Build(), Pi * 0.25 + 2.0 * 4.0 / 3.0 * Pi * 0.125, 0.03},
  };
}

TEST(MeshKit, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
  for (const Solid& solid : Solids()) {
    SCOPED_TRACE(solid.Name);
    // An empty mesh has no open edges and no wrong normals, so it would pass the next two checks
    // without this one.
    ASSERT_FALSE(solid.Shape.Indices.empty());
    EXPECT_EQ(OpenEdges(solid.Shape), 0);
    EXPECT_EQ(NormalsAgainstFaces(solid.Shape), 0);
    EXPECT_NEAR(SignedVolume(solid.Shape), solid.Volume, solid.Volume * solid.Tolerance);
  }
}

TEST(MeshKit, FlatShadingKeepsTheSurfaceAndGivesEachFaceItsNormal) {
  Mesh sphere = MeshKit::Sphere(1.0f, 8, 5);
  // Compared with its own earlier volume, because a sphere of 8 by 5 segments is too coarse to
  // match the ideal one.
  const double volume = SignedVolume(sphere);
  sphere.FlatShade();
  EXPECT_EQ(OpenEdges(sphere), 0);
  EXPECT_NEAR(SignedVolume(sphere), volume, 1e-4);
  for (std::size_t i = 0; i < sphere.Indices.size(); i += 3) {
    const Vector3 n = sphere.Vertices[sphere.Indices[i]].Normal;
    EXPECT_EQ(n, sphere.Vertices[sphere.Indices[i + 1]].Normal);
    EXPECT_EQ(n, sphere.Vertices[sphere.Indices[i + 2]].Normal);
  }
}

TEST(MeshKit, ModelPartsKeepTheirOwnColoursAndGlow) {
  ModelBuilder model;
  model.Add(MeshKit::Box({1, 1, 1}), Color::Hex(0xFF0000));
  model.Add(MeshKit::Sphere(0.2f), Color::Hex(0x00FFFF), {.Position = {0, 1, 0}}, 1.0f);
  const Mesh mesh = std::move(model).Build();
  int red = 0;
  int glowing = 0;
  for (const MeshVertex& vertex : mesh.Vertices) {
    // Colours are packed with red in the highest byte and alpha in the lowest, so opaque 0xFF0000
    // is stored as 0xFF0000FF. The box ends at y = 0.5 and the sphere starts at 1 - 0.2 = 0.8, so
    // a vertex can satisfy only one of the two conditions, and the sum below shows that none
    // satisfies neither.
    if (vertex.Rgba == 0xFF0000FFu && vertex.Glow == 0.0f && vertex.Position.y <= 0.5f) ++red;
    if (vertex.Rgba == 0x00FFFFFFu && vertex.Glow == 1.0f && vertex.Position.y >= 0.8f) ++glowing;
  }
  EXPECT_EQ(red + glowing, static_cast<int>(mesh.Vertices.size()));
  EXPECT_GT(red, 0);
  EXPECT_GT(glowing, 0);
}

}  // namespace
}  // namespace Gearvolt
