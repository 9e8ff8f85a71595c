#pragma once
/// A baked navigation mesh: convex polygons over a grid of vertices, each polygon knowing its
/// neighbour across every edge. Baking happens at build time; the game only loads the bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Core/Math.h"

namespace Gearvolt {

/// One bit per area; area 0 is plain walkable ground.
using AreaMask = std::uint32_t;
inline constexpr AreaMask AllAreas = 0xffffffffu;

struct NavPolygon {
  static constexpr int MaxVertices = 6;
  static constexpr std::uint16_t NoNeighbour = 0xffff;

  std::array<std::uint16_t, MaxVertices> Vertices{};
  /// The polygon across the edge from vertex i to vertex i + 1, or NoNeighbour.
  std::array<std::uint16_t, MaxVertices> Neighbours{};
  std::uint8_t VertexCount = 0;
  std::uint8_t Area = 0;
};

/// The grid the mesh was baked on: vertices are whole cells, so the mesh can be rebuilt exactly.
struct NavGrid {
  Vector3 Origin{0.0f};
  float CellSize = 0.1f;
  float CellHeight = 0.1f;
};

/// The agent the mesh was baked for.
struct NavAgentShape {
  float Radius = 0.5f;
  float Height = 2.0f;
  float Climb = 0.4f;
};

class NavMesh {
 public:
  NavMesh() = default;
  NavMesh(NavGrid grid, NavAgentShape agent, std::vector<std::array<std::uint16_t, 3>> cells,
          std::vector<NavPolygon> polygons);

  [[nodiscard]] const NavGrid& Grid() const { return _grid; }
  [[nodiscard]] const NavAgentShape& Agent() const { return _agent; }
  [[nodiscard]] const std::vector<std::array<std::uint16_t, 3>>& Cells() const { return _cells; }
  [[nodiscard]] const std::vector<NavPolygon>& Polygons() const { return _polygons; }
  [[nodiscard]] int PolygonCount() const { return static_cast<int>(_polygons.size()); }
  /// Vertex `index` in world space.
  [[nodiscard]] Vector3 Vertex(int index) const { return _vertices[static_cast<std::size_t>(index)]; }
  [[nodiscard]] Vector3 Corner(int polygon, int corner) const;

  /// The mesh in the game's file format.
  [[nodiscard]] std::vector<std::uint8_t> Encode() const;
  /// Reads the format back; anything malformed or inconsistent gives nothing.
  static std::optional<NavMesh> Decode(std::span<const std::uint8_t> bytes);

 private:
  NavGrid _grid;
  NavAgentShape _agent;
  std::vector<std::array<std::uint16_t, 3>> _cells;
  std::vector<NavPolygon> _polygons;
  std::vector<Vector3> _vertices;
};

}  // namespace Gearvolt
