/*
 * Holds a navigation mesh and converts it to and from a byte format. Vertices are kept and stored
 * as whole grid cells, while their world positions are derived in the constructor and never
 * written. Encode and Decode must keep the same field order, and Decode checks counts and indices
 * before building a mesh, since the accessors index without checks.
 */
#include "platform/Navigation/NavMesh.h"

#include "platform/Net/ByteStream.h"

namespace Gearvolt {
namespace {

constexpr std::uint32_t Magic = 0x564e5647;  // "GVNV"
// Decode accepts only this exact number.
constexpr std::uint32_t Version = 1;

void WriteShort(ByteWriter& out, std::uint16_t value) {
  out.Byte(static_cast<std::uint8_t>(value & 0xff));
  out.Byte(static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t ReadShort(ByteReader& in) {
  // The low byte is read in its own statement because C++ does not fix which operand of | is
  // evaluated first.
  const std::uint16_t low = in.Byte();
  return static_cast<std::uint16_t>(low | (in.Byte() << 8));
}

// Needs the full polygon count, not the number read so far, because a neighbour may come later in
// the data.
bool Consistent(const NavPolygon& polygon, std::size_t vertexCount, std::size_t polygonCount) {
  if (polygon.VertexCount < 3 || polygon.VertexCount > NavPolygon::MaxVertices) return false;
  for (int i = 0; i < polygon.VertexCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (polygon.Vertices[at] >= vertexCount) return false;
    if (polygon.Neighbours[at] != NavPolygon::NoNeighbour && polygon.Neighbours[at] >= polygonCount) return false;
  }
  return true;
}

std::optional<NavPolygon> ReadPolygon(ByteReader& in) {
  NavPolygon polygon;
  polygon.VertexCount = in.Byte();
  polygon.Area = in.Byte();
  // Must precede the loops, since the arrays have room for only MaxVertices entries.
  if (polygon.VertexCount > NavPolygon::MaxVertices) return std::nullopt;
  for (int i = 0; i < polygon.VertexCount; ++i) polygon.Vertices[static_cast<std::size_t>(i)] = ReadShort(in);
  for (int i = 0; i < polygon.VertexCount; ++i) polygon.Neighbours[static_cast<std::size_t>(i)] = ReadShort(in);
  return polygon;
}

}  // namespace

NavMesh::NavMesh(NavGrid grid, NavAgentShape agent, std::vector<std::array<std::uint16_t, 3>> cells,
                 std::vector<NavPolygon> polygons)
    : _grid(grid), _agent(agent), _cells(std::move(cells)), _polygons(std::move(polygons)) {
  _vertices.reserve(_cells.size());
  for (const auto& cell : _cells) {
    const Vector3 steps(static_cast<float>(cell[0]), static_cast<float>(cell[1]), static_cast<float>(cell[2]));
    // Cell (10, 4, 20) with both sizes 0.1 lies at the origin plus (1, 0.4, 2). The order follows
    // _cells, so polygon indices fit both lists.
    _vertices.push_back(_grid.Origin + steps * Vector3(_grid.CellSize, _grid.CellHeight, _grid.CellSize));
  }
}

Vector3 NavMesh::Corner(int polygon, int corner) const {
  const NavPolygon& p = _polygons[static_cast<std::size_t>(polygon)];
  // Wrapping lets callers ask for corner i + 1 on the last edge: in a polygon of four, corner 4 is
  // corner 0. The polygon must have at least one vertex.
  return Vertex(p.Vertices[static_cast<std::size_t>(corner % p.VertexCount)]);
}

std::vector<std::uint8_t> NavMesh::Encode() const {
  ByteWriter out;
  out.UInt32(Magic);
  out.UInt32(Version);
  out.Vector(_grid.Origin);
  for (float value : {_grid.CellSize, _grid.CellHeight, _agent.Radius, _agent.Height, _agent.Climb}) out.Float(value);
  out.UInt32(static_cast<std::uint32_t>(_cells.size()));
  for (const auto& cell : _cells) {
    for (std::uint16_t value : cell) WriteShort(out, value);
  }
  out.UInt32(static_cast<std::uint32_t>(_polygons.size()));
  for (const NavPolygon& polygon : _polygons) {
    out.Byte(polygon.VertexCount);
    out.Byte(polygon.Area);
    for (int i = 0; i < polygon.VertexCount; ++i) WriteShort(out, polygon.Vertices[static_cast<std::size_t>(i)]);
    for (int i = 0; i < polygon.VertexCount; ++i) WriteShort(out, polygon.Neighbours[static_cast<std::size_t>(i)]);
  }
  return out.Take();
}

std::optional<NavMesh> NavMesh::Decode(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  if (in.UInt32() != Magic || in.UInt32() != Version) return std::nullopt;
  NavGrid grid;
  NavAgentShape agent;
  grid.Origin = in.Vector();
  for (float* value : {&grid.CellSize, &grid.CellHeight, &agent.Radius, &agent.Height, &agent.Climb})
    *value = in.Float();
  const std::uint32_t cellCount = in.UInt32();
  // A cell takes 6 bytes, three 16-bit steps. Checking the count against the bytes left keeps a
  // corrupt count from causing a huge allocation.
  if (in.Failed() || cellCount > in.Remaining() / 6) return std::nullopt;
  std::vector<std::array<std::uint16_t, 3>> cells(cellCount);
  for (auto& cell : cells) {
    for (std::uint16_t& value : cell) value = ReadShort(in);
  }
  const std::uint32_t polygonCount = in.UInt32();
  // Even a triangle takes 2 + 3 * 4 = 14 bytes, so dividing by 8 never refuses a valid count but
  // still bounds it by the data.
  if (in.Failed() || polygonCount > in.Remaining() / 8) return std::nullopt;
  std::vector<NavPolygon> polygons;
  for (std::uint32_t i = 0; i < polygonCount; ++i) {
    const auto polygon = ReadPolygon(in);
    if (!polygon || !Consistent(*polygon, cellCount, polygonCount)) return std::nullopt;
    polygons.push_back(*polygon);
  }
  // Reads that failed inside the loop are caught here, as are leftover bytes. Writing the size
  // tests as !(x > 0) also rejects NaN.
  if (in.Failed() || !in.AtEnd() || !(grid.CellSize > 0.0f) || !(grid.CellHeight > 0.0f)) return std::nullopt;
  return NavMesh(grid, agent, std::move(cells), std::move(polygons));
}

}  // namespace Gearvolt
