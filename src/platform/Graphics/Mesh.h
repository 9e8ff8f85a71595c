#pragma once
/// Triangle meshes as plain data: positions, normals, texture coordinates, vertex colours and glow.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Core/Math.h"
#include "platform/Graphics/Color.h"

namespace Gearvolt {

struct MeshVertex {
  Vector3 Position{0.0f};
  Vector3 Normal{0.0f, 1.0f, 0.0f};
  Vector2 Uv{0.0f};
  std::uint32_t Rgba = 0xFFFFFFFF;
  /// 0 is lit normally; 1 shines at full strength whatever the light, and feeds bloom.
  float Glow = 0.0f;
};

/// An axis-aligned box; an empty one has Min above Max.
struct Bounds {
  Vector3 Min{1e30f};
  Vector3 Max{-1e30f};

  [[nodiscard]] bool IsEmpty() const { return Min.x > Max.x; }
  [[nodiscard]] Vector3 Center() const { return (Min + Max) * 0.5f; }
  [[nodiscard]] Vector3 Size() const { return Max - Min; }
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  /// The box around this one after `transform`.
  [[nodiscard]] Bounds Transformed(const Matrix4& transform) const;
};

class Mesh {
 public:
  std::vector<MeshVertex> Vertices;
  /// Three a triangle, wound so that cross(b - a, c - a) points out of the solid.
  std::vector<std::uint32_t> Indices;

  [[nodiscard]] std::size_t TriangleCount() const { return Indices.size() / 3; }
  [[nodiscard]] Bounds ComputeBounds() const;

  /// Adds a vertex and returns its index.
  std::uint32_t AddVertex(const MeshVertex& vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Appends `other` moved by `transform`; normals follow, and a mirroring transform keeps the
  /// triangles facing out.
  void Append(const Mesh& other, const Matrix4& transform = Matrix4(1.0f));
  /// Gives every vertex one colour and glow.
  void Paint(Color color, float glow = 0.0f);
  /// Splits shared vertices so that each triangle shows its own face normal: the faceted look.
  void FlatShade();
  void Transform(const Matrix4& transform);
};

/// A mesh that is built the first time something draws it, so a server never builds it.
class MeshAsset {
 public:
  explicit MeshAsset(std::function<Mesh()> build) : _build(std::move(build)) {}
  static std::shared_ptr<MeshAsset> Make(std::function<Mesh()> build) {
    return std::make_shared<MeshAsset>(std::move(build));
  }
  static std::shared_ptr<MeshAsset> Of(Mesh mesh);

  /// The mesh, built now if it was not yet.
  [[nodiscard]] const Mesh& Get() const;
  [[nodiscard]] const Bounds& LocalBounds() const;
  [[nodiscard]] bool IsBuilt() const { return _mesh.has_value(); }
  /// Unique for the life of the process; the renderer keys its buffers on it.
  [[nodiscard]] std::uint64_t Id() const { return _id; }

 private:
  std::function<Mesh()> _build;
  mutable std::optional<Mesh> _mesh;
  mutable Bounds _bounds;
  std::uint64_t _id = NextId();
  static std::uint64_t NextId();
};

}  // namespace Gearvolt
