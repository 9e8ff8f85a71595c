/*
 * Turns a closed 2D outline into a solid centred on z = 0: two flat caps joined by faceted side
 * bands, with bevelled rims when asked. Extrude first puts the outline in counter-clockwise order,
 * because the inward normals, the ear cutting and the band winding all depend on it. One
 * triangulation serves both caps, which works because Inset keeps the number and order of the
 * points.
 */
#include <algorithm>

#include "platform/Graphics/MeshKit.h"

namespace Gearvolt {
namespace {

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The
// square (0,0), (1,0), (1,1), (0,1) gives 1.
float SignedArea(const std::vector<Vector2>& outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i];
    const Vector2 b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

Vector2 InwardNormal(Vector2 from, Vector2 to) {
  const Vector2 d = glm::normalize(to - from);
  return {-d.y, d.x};
}

/// The outline moved inward by `distance`, corner by corner along the mitre.
std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
  std::vector<Vector2> inset;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 before = InwardNormal(outline[(i + n - 1) % n], outline[i]);
    const Vector2 after = InwardNormal(outline[i], outline[(i + 1) % n]);
    // Dividing by 1 + dot puts the new corner at `distance` from both edges: a right angle has dot
    // 0 and moves by `distance` along each normal. The floor of 0.2 and the cap below keep sharp
    // corners from shooting far off.
    Vector2 mitre = (before + after) * (distance / std::max(1.0f + glm::dot(before, after), 0.2f));
    if (glm::length(mitre) > 3.0f * distance) mitre = glm::normalize(mitre) * 3.0f * distance;
    inset.push_back(outline[i] + mitre);
  }
  return inset;
}

void AddCap(Mesh& mesh, const std::vector<Vector2>& outline, const std::vector<std::uint32_t>& triangles, float z,
            float facing) {
  const auto base = static_cast<std::uint32_t>(mesh.Vertices.size());
  for (Vector2 point : outline) {
    MeshVertex vertex;
    vertex.Position = {point.x, point.y, z};
    vertex.Normal = {0.0f, 0.0f, facing};
    vertex.Uv = point;
    mesh.AddVertex(vertex);
  }
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = base + triangles[i];
    const std::uint32_t b = base + triangles[i + 1];
    const std::uint32_t c = base + triangles[i + 2];
    // Swapping two corners reverses the winding, so the back cap faces -z.
    facing > 0.0f ? mesh.AddTriangle(a, b, c) : mesh.AddTriangle(a, c, b);
  }
}

/// The faceted band from ring `a` at height `za` to ring `b` at `zb`, one flat quad an edge.
void AddBand(Mesh& mesh, const std::vector<Vector2>& a, float za, const std::vector<Vector2>& b, float zb) {
  const std::size_t n = a.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = (i + 1) % n;
    const Vector3 a0{a[i], za};
    const Vector3 a1{a[next], za};
    const Vector3 b0{b[i], zb};
    const Vector3 b1{b[next], zb};
    // Points outward only while `a` is the lower ring and both rings run counter-clockwise.
    const Vector3 normal = glm::normalize(glm::cross(a1 - a0, b0 - a0));
    std::uint32_t corners[4];
    const Vector3 points[4]{a0, a1, b0, b1};
    for (int k = 0; k < 4; ++k) {
      MeshVertex vertex;
      vertex.Position = points[k];
      vertex.Normal = normal;
      // Bit 0 of k picks the next point, bit 1 ring `b`. Adding to i, not using the wrapped index,
      // lets u end at 1.
      vertex.Uv = {static_cast<float>(i + (k & 1)) / static_cast<float>(n), (k & 2) ? 1.0f : 0.0f};
      corners[k] = mesh.AddVertex(vertex);
    }
    mesh.AddTriangle(corners[0], corners[1], corners[2]);
    mesh.AddTriangle(corners[1], corners[3], corners[2]);
  }
}

}  // namespace

Mesh MeshKit::Extrude(const std::vector<Vector2>& outlineIn, float depth, float bevel) {
  Mesh mesh;
  if (outlineIn.size() < 3) return mesh;
  std::vector<Vector2> outline = outlineIn;
  if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  const float half = depth * 0.5f;
  // Stopping at 0.9 of half the depth leaves the middle band some height: depth 1 allows 0.45, so
  // it spans -0.05 to 0.05.
  bevel = std::clamp(bevel, 0.0f, half * 0.9f);
  const std::vector<std::uint32_t> triangles = Triangulate(outline);
  const std::vector<Vector2> cap = bevel > 0.0f ? Inset(outline, bevel) : outline;
  AddCap(mesh, cap, triangles, -half, -1.0f);
  AddCap(mesh, cap, triangles, half, 1.0f);
  if (bevel > 0.0f) {
    AddBand(mesh, cap, -half, outline, -half + bevel);
    AddBand(mesh, outline, -half + bevel, outline, half - bevel);
    AddBand(mesh, outline, half - bevel, cap, half);
  } else {
    AddBand(mesh, outline, -half, outline, half);
  }
  return mesh;
}

}  // namespace Gearvolt
