/*
 * Grows bounding boxes, edits triangle meshes and builds mesh assets on demand. Append carries the
 * rules for moving geometry, and Transform reuses it by appending the mesh to an empty one.
 * LocalBounds goes through Get, so asking for the box also builds the mesh.
 */
#include "platform/Graphics/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {

void Bounds::Encapsulate(Vector3 point) {
  // An empty box starts at 1e30 and -1e30, so the first point becomes both Min and Max.
  Min = glm::min(Min, point);
  Max = glm::max(Max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
  // The inverted limits of an empty box would otherwise stretch this one to 1e30.
  if (other.IsEmpty()) return;
  Encapsulate(other.Min);
  Encapsulate(other.Max);
}

Bounds Bounds::Transformed(const Matrix4& transform) const {
  Bounds result;
  if (IsEmpty()) return result;
  for (int corner = 0; corner < 8; ++corner) {
    // Three bits choose the corner: 5 is binary 101, so Max.x, Min.y, Max.z. A rotation can make
    // any of the eight the outermost.
    const Vector3 local{(corner & 1) ? Max.x : Min.x, (corner & 2) ? Max.y : Min.y, (corner & 4) ? Max.z : Min.z};
    result.Encapsulate(Vector3(transform * Vector4(local, 1.0f)));
  }
  return result;
}

Bounds Mesh::ComputeBounds() const {
  Bounds bounds;
  for (const MeshVertex& vertex : Vertices) bounds.Encapsulate(vertex.Position);
  return bounds;
}

std::uint32_t Mesh::AddVertex(const MeshVertex& vertex) {
  Vertices.push_back(vertex);
  return static_cast<std::uint32_t>(Vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  Indices.push_back(a);
  Indices.push_back(b);
  Indices.push_back(c);
}

void Mesh::Append(const Mesh& other, const Matrix4& transform) {
  // Taken before vertices are added, as it shifts the other mesh's indices. `other` must be a
  // different mesh, since the loop reads it while Vertices grows.
  const auto base = static_cast<std::uint32_t>(Vertices.size());
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling; the
  // transform must be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (MeshVertex vertex : other.Vertices) {
    vertex.Position = Vector3(transform * Vector4(vertex.Position, 1.0f));
    vertex.Normal = glm::normalize(normalMatrix * vertex.Normal);
    Vertices.push_back(vertex);
  }
  // A negative determinant means a reflection, which reverses winding; swapping two corners turns
  // the triangle outward again.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
    const std::uint32_t a = base + other.Indices[i];
    const std::uint32_t b = base + other.Indices[i + 1];
    const std::uint32_t c = base + other.Indices[i + 2];
    mirrored ? AddTriangle(a, c, b) : AddTriangle(a, b, c);
  }
}

void Mesh::Paint(Color color, float glow) {
  const std::uint32_t rgba = color.ToRgba();
  for (MeshVertex& vertex : Vertices) {
    vertex.Rgba = rgba;
    vertex.Glow = glow;
  }
}

void Mesh::FlatShade() {
  std::vector<MeshVertex> split;
  split.reserve(Indices.size());
  for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
    MeshVertex a = Vertices[Indices[i]];
    MeshVertex b = Vertices[Indices[i + 1]];
    MeshVertex c = Vertices[Indices[i + 2]];
    const Vector3 cross = glm::cross(b.Position - a.Position, c.Position - a.Position);
    const float length = glm::length(cross);
    // A triangle without area has no direction of its own, so it keeps its first corner's normal
    // and avoids a division by zero.
    const Vector3 normal = length > 1e-12f ? cross / length : a.Normal;
    a.Normal = b.Normal = c.Normal = normal;
    split.push_back(a);
    split.push_back(b);
    split.push_back(c);
  }
  Vertices = std::move(split);
  // The split corners already lie in triangle order, so index i is simply vertex i.
  for (std::size_t i = 0; i < Indices.size(); ++i) Indices[i] = static_cast<std::uint32_t>(i);
}

void Mesh::Transform(const Matrix4& transform) {
  Mesh moved;
  moved.Append(*this, transform);
  *this = std::move(moved);
}

std::shared_ptr<MeshAsset> MeshAsset::Of(Mesh mesh) {
  return Make([mesh = std::move(mesh)] { return mesh; });
}

const Mesh& MeshAsset::Get() const {
  if (!_mesh) {
    // Runs the builder once and keeps the result; the box is computed here so that it matches the
    // mesh.
    _mesh = _build();
    _bounds = _mesh->ComputeBounds();
  }
  return *_mesh;
}

const Bounds& MeshAsset::LocalBounds() const {
  static_cast<void>(Get());
  return _bounds;
}

std::uint64_t MeshAsset::NextId() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace Gearvolt
