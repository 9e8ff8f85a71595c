/*
 * Turns a scene's boxes and triangles into a navigation mesh with Recast. The shapes become one
 * triangle list with its bounds, the settings become cell counts, and a Bake takes both through a
 * solid heightfield, a compact one, outlines and polygons. Each stage reads what the one before
 * left in the Bake, so their order is fixed and the first failure ends the run. The result is
 * copied into a NavMesh that keeps no hold on Recast's memory.
 */
#include "NavBake.h"

#include <Recast.h>

#include <array>
#include <cmath>
#include <memory>

namespace Gearvolt {
namespace {

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactField = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;

// Bit 0 of a corner's number picks the side in x, bit 1 in y and bit 2 in z: corner 5 is +x, -y,
// +z in the box's own frame. The face table in AddBox and the footprint in ClearObstacles depend
// on this numbering.
std::array<Vector3, 8> Corners(const NavBox& box) {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vector3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    corners[static_cast<std::size_t>(i)] = box.Centre + box.Rotation * (sign * box.Size);
  }
  return corners;
}

/// A box as twelve triangles, each wound so that Recast sees its outward side.
void AddBox(const NavBox& box, std::vector<Vector3>& triangles) {
  static constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                      {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  const auto corners = Corners(box);
  for (const auto& face : Faces) {
    for (const auto& tri :
         {std::array<int, 3>{face[0], face[1], face[2]}, std::array<int, 3>{face[0], face[2], face[3]}}) {
      Vector3 a = corners[static_cast<std::size_t>(tri[0])];
      Vector3 b = corners[static_cast<std::size_t>(tri[1])];
      Vector3 c = corners[static_cast<std::size_t>(tri[2])];
      const Vector3 centre = (a + b + c) / 3.0f;
      // The normal has to point away from the box's centre. On top of a unit box, corners 2, 3 and
      // 7 give the normal (0, -1, 0) and a dot product of -0.5, so b and c change places and the
      // face looks up.
      if (glm::dot(glm::cross(b - a, c - a), centre - box.Centre) < 0.0f) std::swap(b, c);
      triangles.insert(triangles.end(), {a, b, c});
    }
  }
}

struct Geometry {
  std::vector<float> Vertices;
  std::vector<int> Indices;
  // Inverted at the start so that the first vertex sets both ends. Without triangles they stay
  // inverted, which is why BakeNavMesh stops before Configure in that case.
  float Low[3] = {1e30f, 1e30f, 1e30f};
  float High[3] = {-1e30f, -1e30f, -1e30f};
};

// The input's own triangles go in ahead of the boxes. Their vertex count must be a multiple of
// three, or the box triangles behind them would be cut at the wrong vertices.
Geometry Gather(const NavBakeInput& input) {
  std::vector<Vector3> triangles = input.Triangles;
  for (const NavBox& box : input.Boxes) AddBox(box, triangles);
  Geometry geometry;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    Vector3 a = triangles[i];
    Vector3 b = triangles[i + 1];
    Vector3 c = triangles[i + 2];
    // The index test spares the boxes: an underside turned up would count as floor.
    if (glm::cross(b - a, c - a).y < 0.0f && i < input.Triangles.size()) std::swap(b, c);  // ground faces up
    for (Vector3 v : {a, b, c}) {
      geometry.Indices.push_back(static_cast<int>(geometry.Vertices.size() / 3));
      geometry.Vertices.insert(geometry.Vertices.end(), {v.x, v.y, v.z});
      for (int axis = 0; axis < 3; ++axis) {
        geometry.Low[axis] = std::min(geometry.Low[axis], v[axis]);
        geometry.High[axis] = std::max(geometry.High[axis], v[axis]);
      }
    }
  }
  return geometry;
}

rcConfig Configure(const NavBakeSettings& settings, const Geometry& geometry) {
  rcConfig config{};
  config.cs = settings.CellSize;
  config.ch = settings.CellHeight;
  config.walkableSlopeAngle = settings.MaxSlope;
  // Rounding goes against the agent: height and radius up, climb down. With cells 0.15 wide and
  // 0.05 high, a height of 2.0, a climb of 0.3 and a radius of 0.6 become 40, 6 and 4 cells.
  config.walkableHeight = static_cast<int>(std::ceil(settings.Agent.Height / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.Agent.Climb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.Agent.Radius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  config.minRegionArea = static_cast<int>(settings.MinIslandArea / (config.cs * config.cs));
  config.mergeRegionArea = static_cast<int>(20.0f / (config.cs * config.cs));
  // Keeps Recast's polygons within the room a NavPolygon has, which ToNavMesh relies on when it
  // copies them.
  config.maxVertsPerPoly = NavPolygon::MaxVertices;
  for (int axis = 0; axis < 3; ++axis) {
    config.bmin[axis] = geometry.Low[axis];
    config.bmax[axis] = geometry.High[axis];
  }
  config.bmax[1] += settings.Agent.Height;
  // Needs the bounds set above. The height it fills in counts cells along z, not upwards.
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

/// Nothing is walkable inside an obstacle or on it: Recast would otherwise keep the floor under
/// its top face as an island.
void ClearObstacles(rcContext& context, const NavBakeInput& input, rcCompactHeightfield& field) {
  for (const NavBox& box : input.Boxes) {
    if (box.Ground) continue;
    const auto corners = Corners(box);
    float low = 1e30f;
    float high = -1e30f;
    for (Vector3 c : corners) {
      low = std::min(low, c.y);
      high = std::max(high, c.y);
    }
    const float footprint[12] = {corners[0].x, low, corners[0].z, corners[1].x, low, corners[1].z,
                                 corners[5].x, low, corners[5].z, corners[4].x, low, corners[4].z};
    // Corners 0, 1, 5 and 4 run round the lower face. With a CellHeight of 0.05 and a Climb of
    // 0.3, a box from 0 to 1 is cleared from -0.05 to 1.3, which takes in both the floor at its
    // foot and its top.
    rcMarkConvexPolyArea(&context, footprint, 4, low - input.Settings.CellHeight, high + input.Settings.Agent.Climb,
                         RC_NULL_AREA, field);
  }
}

NavMesh ToNavMesh(const rcPolyMesh& mesh, const NavBakeSettings& settings) {
  std::vector<std::array<std::uint16_t, 3>> cells;
  for (int i = 0; i < mesh.nverts; ++i) {
    const unsigned short* v = &mesh.verts[static_cast<std::ptrdiff_t>(i) * 3];
    cells.push_back({v[0], v[1], v[2]});
  }
  std::vector<NavPolygon> polygons;
  for (int p = 0; p < mesh.npolys; ++p) {
    // A polygon takes 2 * nvp entries, its corners and then the neighbour across each edge: with
    // nvp at 6, polygon 2 starts at 24 and its neighbours at 30. Corners it does not use hold
    // RC_MESH_NULL_IDX, which ends the loop below.
    const unsigned short* source = &mesh.polys[static_cast<std::ptrdiff_t>(p) * 2 * mesh.nvp];
    NavPolygon polygon;
    polygon.Area = 0;
    for (int i = 0; i < mesh.nvp && source[i] != RC_MESH_NULL_IDX; ++i) {
      polygon.Vertices[static_cast<std::size_t>(i)] = source[i];
      const unsigned short across = source[mesh.nvp + i];
      polygon.Neighbours[static_cast<std::size_t>(i)] = (across & 0x8000) ? NavPolygon::NoNeighbour : across;
      polygon.VertexCount = static_cast<std::uint8_t>(i + 1);
    }
    polygons.push_back(polygon);
  }
  const NavGrid grid{{mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]}, mesh.cs, mesh.ch};
  return NavMesh(grid, settings.Agent, std::move(cells), std::move(polygons));
}

/// The stages of a bake, each owning what it builds.
struct Bake {
  rcContext Context{false};
  rcConfig Config{};
  Heightfield Solid{rcAllocHeightfield()};
  CompactField Field{rcAllocCompactHeightfield()};
  Contours Outlines{rcAllocContourSet()};
  PolyMesh Mesh{rcAllocPolyMesh()};

  bool Rasterize(const Geometry& geometry) {
    const int triangles = static_cast<int>(geometry.Indices.size() / 3);
    const int vertices = static_cast<int>(geometry.Vertices.size() / 3);
    // Zero means not walkable. The marking step changes only triangles that face up within the
    // slope limit, so it depends on the winding Gather settled.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangles), 0);
    if (!rcCreateHeightfield(&Context, *Solid, Config.width, Config.height, Config.bmin, Config.bmax, Config.cs,
                             Config.ch))
      return false;
    rcMarkWalkableTriangles(&Context, Config.walkableSlopeAngle, geometry.Vertices.data(), vertices,
                            geometry.Indices.data(), triangles, areas.data());
    return rcRasterizeTriangles(&Context, geometry.Vertices.data(), vertices, geometry.Indices.data(), areas.data(),
                                triangles, *Solid, Config.walkableClimb);
  }

  bool Compact(const NavBakeInput& input) {
    // This filter makes spans walkable and the next two take that away, so run after them it could
    // bring back ledges they had removed.
    rcFilterLowHangingWalkableObstacles(&Context, Config.walkableClimb, *Solid);
    rcFilterLedgeSpans(&Context, Config.walkableHeight, Config.walkableClimb, *Solid);
    rcFilterWalkableLowHeightSpans(&Context, Config.walkableHeight, *Solid);
    if (!rcBuildCompactHeightfield(&Context, Config.walkableHeight, Config.walkableClimb, *Solid, *Field)) return false;
    // Comes before the erosion, so that the agent's radius is kept from obstacles as well as from
    // walls and edges.
    ClearObstacles(Context, input, *Field);
    return rcErodeWalkableArea(&Context, Config.walkableRadius, *Field);
  }

  bool Polygons() {
    return rcBuildDistanceField(&Context, *Field) &&
           rcBuildRegions(&Context, *Field, 0, Config.minRegionArea, Config.mergeRegionArea) &&
           rcBuildContours(&Context, *Field, Config.maxSimplificationError, Config.maxEdgeLen, *Outlines) &&
           rcBuildPolyMesh(&Context, *Outlines, Config.maxVertsPerPoly, *Mesh);
  }
};

}  // namespace

std::optional<NavMesh> BakeNavMesh(const NavBakeInput& input, std::string& error) {
  const Geometry geometry = Gather(input);
  if (geometry.Indices.empty()) {
    error = "the scene has no shapes";
    return std::nullopt;
  }
  Bake bake;
  bake.Config = Configure(input.Settings, geometry);
  const bool built = bake.Rasterize(geometry) && bake.Compact(input) && bake.Polygons();
  // A finished run without polygons gets its own message, apart from a stage that failed. On
  // success error is left as the caller passed it.
  if (!built || bake.Mesh->npolys == 0) {
    error = built ? "nothing in the scene is walkable" : "Recast could not build the mesh";
    return std::nullopt;
  }
  return ToNavMesh(*bake.Mesh, input.Settings);
}

}  // namespace Gearvolt
