/*
 * Rebuilds a NavMesh as a Detour tile and measures path lengths on it, giving the tests an
 * independent result to compare with. The constructor converts vertices, polygons and agent sizes
 * into Detour's layout, and PathLength then runs Detour's usual chain: nearest polygons, a
 * corridor between them, and the straight path through that corridor. Parts keeps the Detour types
 * out of the class's own declaration.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "NavFixture.h"

namespace Gearvolt {

struct DetourReference::Parts {
  dtNavMesh* Mesh = dtAllocNavMesh();
  dtNavMeshQuery* Query = dtAllocNavMeshQuery();
  dtQueryFilter Filter;
  // The query refers to the mesh, so it is released first.
  ~Parts() {
    dtFreeNavMeshQuery(Query);
    dtFreeNavMesh(Mesh);
  }
};

DetourReference::DetourReference(const NavMesh& mesh) : _parts(std::make_unique<Parts>()) {
  constexpr int Sides = NavPolygon::MaxVertices;
  std::vector<unsigned short> vertices;
  Vector3 high = mesh.Grid().Origin;
  for (int i = 0; i < static_cast<int>(mesh.Cells().size()); ++i) {
    // Detour takes vertices as whole grid cells and scales them by cs and ch from bmin, so the
    // cells are copied unscaled. The world positions serve only to find the upper bound.
    vertices.insert(vertices.end(), mesh.Cells()[static_cast<std::size_t>(i)].begin(),
                    mesh.Cells()[static_cast<std::size_t>(i)].end());
    high = glm::max(high, mesh.Vertex(i));
  }
  std::vector<unsigned short> polygons;
  // Detour's default filter passes polygons that have at least one flag set, so a polygon with
  // flags of 0 would never be walked on.
  std::vector<unsigned short> flags(static_cast<std::size_t>(mesh.PolygonCount()), 1);
  std::vector<unsigned char> areas;
  for (const NavPolygon& polygon : mesh.Polygons()) {
    // Each polygon takes 2 * Sides entries, first its vertex indices and then its neighbours.
    // Unused places hold 0xffff, so a triangle fills three places in each half and pads the rest.
    for (int half = 0; half < 2; ++half) {
      for (int i = 0; i < Sides; ++i) {
        const auto at = static_cast<std::size_t>(i);
        polygons.push_back(i >= polygon.VertexCount ? 0xffff
                           : half == 0              ? polygon.Vertices[at]
                                                    : polygon.Neighbours[at]);
      }
    }
    areas.push_back(polygon.Area);
  }
  dtNavMeshCreateParams params{};
  params.verts = vertices.data();
  params.vertCount = static_cast<int>(mesh.Cells().size());
  params.polys = polygons.data();
  params.polyFlags = flags.data();
  params.polyAreas = areas.data();
  params.polyCount = mesh.PolygonCount();
  params.nvp = Sides;
  for (int axis = 0; axis < 3; ++axis) {
    params.bmin[axis] = mesh.Grid().Origin[axis];
    params.bmax[axis] = high[axis];
  }
  params.walkableHeight = mesh.Agent().Height;
  params.walkableRadius = mesh.Agent().Radius;
  params.walkableClimb = mesh.Agent().Climb;
  params.cs = mesh.Grid().CellSize;
  params.ch = mesh.Grid().CellHeight;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  EXPECT_TRUE(dtCreateNavMeshData(&params, &data, &size));
  // The flag hands the buffer over to the mesh, which frees it with the tile, so it must not be
  // freed here.
  EXPECT_TRUE(dtStatusSucceed(_parts->Mesh->init(data, size, DT_TILE_FREE_DATA)));
  EXPECT_TRUE(dtStatusSucceed(_parts->Query->init(_parts->Mesh, 4096)));
}

// Defined where Parts is a complete type, which unique_ptr needs in order to delete it.
DetourReference::~DetourReference() = default;

float DetourReference::PathLength(Vector3 start, Vector3 end) const {
  // Half sizes, so the search box around each end is 1 wide, 2 high and 1 deep.
  const float extents[3] = {0.5f, 1.0f, 0.5f};
  dtPolyRef from = 0;
  dtPolyRef to = 0;
  float fromPoint[3];
  float toPoint[3];
  _parts->Query->findNearestPoly(&start.x, extents, &_parts->Filter, &from, fromPoint);
  _parts->Query->findNearestPoly(&end.x, extents, &_parts->Filter, &to, toPoint);
  // No polygon near one of the ends gives -1, which cannot be mistaken for a length.
  if (!from || !to) return -1.0f;
  dtPolyRef corridor[512];
  int corridorSize = 0;
  // When the end cannot be reached, Detour returns a corridor to the closest polygon it found, so
  // the length is then that of a partial route.
  _parts->Query->findPath(from, to, &start.x, &end.x, &_parts->Filter, corridor, &corridorSize, 512);
  float corners[512 * 3];
  int cornerCount = 0;
  _parts->Query->findStraightPath(&start.x, &end.x, corridor, corridorSize, corners, nullptr, nullptr, &cornerCount,
                                  512);
  float length = 0.0f;
  const auto corner = [&corners](int i) {
    const auto at = static_cast<std::size_t>(i) * 3;
    return Vector3(corners[at], corners[at + 1], corners[at + 2]);
  };
  // Adds up the legs between neighbouring corners; fewer than two corners give a length of 0.
  for (int i = 1; i < cornerCount; ++i) length += glm::distance(corner(i - 1), corner(i));
  return length;
}

}  // namespace Gearvolt
