// The Depo yard's baked navigation mesh against its own colliders: every place that matters is
// on it and reachable from every other, and no path cuts through a solid or leaves the yard.
#include <gtest/gtest.h>

#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/DepoNavMesh.h"
#include "platform/Navigation/NavQuery.h"

namespace Gearvolt {
namespace {

/// Whether the segment at floor level passes through the piece's footprint, shrunk by `margin`.
bool Crosses(const DepoPiece& piece, Vector3 a, Vector3 b, float margin) {
  const Quaternion undo = glm::inverse(FromEuler({0.0f, piece.Yaw, 0.0f}));
  const Vector2 half = Vector2(piece.Size.x, piece.Size.z) * 0.5f - margin;
  for (int i = 0; i <= 50; ++i) {
    const Vector3 local = undo * (glm::mix(a, b, static_cast<float>(i) / 50.0f) - piece.At);
    if (std::abs(local.x) < half.x && std::abs(local.z) < half.y) return true;
  }
  return false;
}

class DepoLayoutTest : public ::testing::Test {
 protected:
  std::vector<Vector3> Places() const {
    std::vector<Vector3> places = DepoLayout::SpawnPoints();
    for (const auto* list : {&DepoLayout::PickUpPlaces(), &DepoLayout::PortalPlaces()}) {
      places.insert(places.end(), list->begin(), list->end());
    }
    return places;
  }

  std::shared_ptr<const NavMesh> mesh = ArenaGround::Decode(DepoNavMeshBytes());
};

TEST_F(DepoLayoutTest, EveryPlaceReachesEveryOtherWithoutCuttingThroughCover) {
  ASSERT_TRUE(mesh);
  const NavQuery query(mesh);
  const std::vector<Vector3> places = Places();
  for (const Vector3& from : places) {
    ASSERT_TRUE(query.FindNearest(from, 0.3f)) << from.x << ", " << from.z << " is off the mesh";
    for (const Vector3& to : places) {
      const NavPath path = query.FindPath(from, to);
      ASSERT_EQ(path.Status, PathStatus::Complete) << from.x << ", " << from.z << " to " << to.x << ", " << to.z;
      for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        for (const DepoPiece& piece : DepoLayout::Pieces()) {
          EXPECT_FALSE(Crosses(piece, path.Corners[i - 1], path.Corners[i], 0.2f))
              << "a path cuts through the piece at " << piece.At.x << ", " << piece.At.z;
        }
      }
    }
  }
}

TEST_F(DepoLayoutTest, TheMeshStaysInsideTheWallsAndOffEverySolid) {
  ASSERT_TRUE(mesh);
  const float inside = DepoLayout::HalfSize - mesh->Agent().Radius + 0.2f;
  for (int polygon = 0; polygon < mesh->PolygonCount(); ++polygon) {
    const NavPolygon& p = mesh->Polygons()[static_cast<std::size_t>(polygon)];
    Vector3 centre{0.0f};
    for (int corner = 0; corner < p.VertexCount; ++corner) {
      const Vector3 at = mesh->Corner(polygon, corner);
      EXPECT_LT(std::max(std::abs(at.x), std::abs(at.z)), inside);
      EXPECT_NEAR(at.y, 0.0f, 0.2f);  // nothing walkable on top of the cover
      centre += at / static_cast<float>(p.VertexCount);
    }
    for (const DepoPiece& piece : DepoLayout::Pieces()) {
      EXPECT_FALSE(Crosses(piece, centre, centre, 0.0f)) << "polygon " << polygon << " lies in a solid";
    }
  }
}

}  // namespace
}  // namespace Gearvolt
