#include "NavFixture.h"

namespace Gearvolt {
namespace {

/// A long wall with a way round its east end, a turned crate, and a closed room.
constexpr const char* Arena =
    "box -1 1 0 14 2 0.5\n"
    "box -5 1 5 2 2 2 30\n"
    "box 6 1 5 6.4 2 0.4\nbox 6 1 9 6.4 2 0.4\nbox 3 1 7 0.4 2 4.4\nbox 9 1 7 0.4 2 4.4\n";

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mesh = Bake(Arena);
    ASSERT_TRUE(mesh);
    query = std::make_unique<NavQuery>(mesh);
  }
  std::shared_ptr<const NavMesh> mesh;
  std::unique_ptr<NavQuery> query;
};

TEST_F(PathTest, LengthsAgreeWithDetourOnTheSameMesh) {
  const DetourReference detour(*mesh);
  struct Case {
    Vector3 From;
    Vector3 To;
  };
  for (const Case& c : {Case{{0, 0, -5}, {0, 0, 5}}, Case{{-8, 0, -8}, {-7, 0, 8}}, Case{{-9, 0, 3}, {2, 0, 6}},
                        Case{{7, 0, -3}, {-2, 0, 8}}, Case{{1, 0, 1}, {1.5f, 0, 1.5f}}}) {
    const NavPath path = query->FindPath(c.From, c.To);
    ASSERT_EQ(path.Status, PathStatus::Complete);
    const Vector3 from = path.Corners.front();
    const Vector3 to = path.Corners.back();
    const float theirs = detour.PathLength(from, to);
    ASSERT_GT(theirs, 0.0f);
    EXPECT_NEAR(path.Length(), theirs, 0.01f * theirs + 0.02f) << c.From.x << "," << c.From.z;
    EXPECT_GE(path.Length(), glm::distance(from, to) - 1e-3f);
  }
}

TEST_F(PathTest, GoesRoundTheWallRatherThanThroughIt) {
  const NavPath path = query->FindPath({0, 0, -5}, {0, 0, 5});
  ASSERT_EQ(path.Status, PathStatus::Complete);
  ASSERT_GE(path.Corners.size(), 3u);
  // Every leg stays on one side of the wall's line z = 0, except past its east end.
  for (std::size_t i = 1; i < path.Corners.size(); ++i) {
    const Vector3 a = path.Corners[i - 1];
    const Vector3 b = path.Corners[i];
    if ((a.z < 0) != (b.z < 0)) {
      EXPECT_GT(a.x + (b.x - a.x) * (-a.z / (b.z - a.z)), 6.0f);
    }
  }
}

TEST_F(PathTest, AnUnreachableDestinationGivesAPartialPathToTheNearestPoint) {
  const NavPath path = query->FindPath({0, 0, -5}, {6, 0, 7});  // inside the closed room
  ASSERT_EQ(path.Status, PathStatus::Partial);
  const Vector3 end = path.Corners.back();
  EXPECT_LT(glm::distance(end, Vector3(6, 0, 7)), 3.0f);  // just outside a wall of the room
  EXPECT_FALSE(end.x > 3.2f && end.x < 8.8f && end.z > 5.2f && end.z < 8.8f);
  EXPECT_EQ(query->FindPath({0, 0, -5}, {40, 0, 40}).Status, PathStatus::Invalid);  // far off the mesh
}

}  // namespace
}  // namespace Gearvolt
