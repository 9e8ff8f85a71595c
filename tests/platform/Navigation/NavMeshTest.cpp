#include "NavFixture.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

TEST(NavMesh, ObstaclesLeaveNothingWalkableInsideOrOnTop) {
  // A crate much taller than the agent: without clearing, the floor under its top is an island.
  const auto mesh = Bake("box 0 1.5 0 4 3 4\n");
  ASSERT_TRUE(mesh);
  const NavQuery query(mesh);
  EXPECT_FALSE(query.FindNearest({0, 0, 0}, 1.0f));  // the floor inside
  EXPECT_FALSE(query.FindNearest({0, 3, 0}, 1.0f));  // the top
  const auto outside = query.FindNearest({0, 0, 0}, 5.0f);
  ASSERT_TRUE(outside);
  // The nearest walkable point keeps the agent's radius from the crate's side.
  EXPECT_GE(std::max(std::abs(outside->Position.x), std::abs(outside->Position.z)), 2.0f + 0.3f);
  EXPECT_NEAR(outside->Position.y, 0.0f, 0.06f);
}

TEST(NavMesh, BakesFromTheStillSolidCollidersOfAScene) {
  World world;
  SceneObject& ground = world.Create("Ground");
  ground.Layer = 6;
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.GetTransform().SetLocalScale({2, 1, 2});
  ground.Add<BoxCollider>({.Size = {10, 1, 10}});
  SceneObject& crate = world.Create("Crate");  // its box stands off its object, turned with it
  crate.GetTransform().SetPosition({-3, 0, 0});
  crate.GetTransform().SetEulerAngles({0, 90, 0});
  crate.Add<BoxCollider>({.Size = {2, 3, 6}, .Center = {0, 1.5f, 3}});
  SceneObject& barrel = world.Create("Barrel");  // it rolls: no obstacle
  barrel.GetTransform().SetPosition({5, 0.5f, 5});
  barrel.Add<BoxCollider>({.Size = Vector3(2)});
  barrel.Add<RigidBody>();
  world.Create("Bush").Add<SphereCollider>({.Radius = 2, .IsTrigger = true});

  std::string error;
  NavBakeSettings settings;
  settings.Agent = {0.4f, 2, 0.4f};
  const auto mesh = BakeNavMesh(NavSceneOf(world, LayerBit(6), settings), error);
  ASSERT_TRUE(mesh) << error;
  const NavQuery query(std::make_shared<const NavMesh>(*mesh));
  EXPECT_FALSE(query.FindNearest({0, 0, 0}, 0.5f));   // under the crate, 3 m along its forward
  EXPECT_TRUE(query.FindNearest({-3, 0, -2}, 0.1f));  // behind the crate's object
  EXPECT_TRUE(query.FindNearest({5, 0, 5}, 0.1f));    // where the barrel happens to be
  EXPECT_TRUE(query.FindNearest({0, 0, -8}, 0.1f));   // the scaled ground reaches out to 10 m
  EXPECT_FALSE(query.FindNearest({0, 0, -11}, 0.5f));
}

TEST(NavMesh, NearestPointHonoursDistanceAndAreas) {
  const auto mesh = Bake("");
  ASSERT_TRUE(mesh);
  const NavQuery query(mesh);
  struct Case {
    Vector3 Point;
    float Within;
    AreaMask Areas;
    bool Found;
  };
  for (const Case& c : {Case{{1, 0.5f, 1}, 1.0f, AllAreas, true}, Case{{1, 1.5f, 1}, 1.0f, AllAreas, false},
                        Case{{1, 0.5f, 1}, 1.0f, 1u, true}, Case{{1, 0.5f, 1}, 1.0f, 2u, false},
                        Case{{30, 0, 0}, 5.0f, AllAreas, false}}) {
    const auto found = query.FindNearest(c.Point, c.Within, c.Areas);
    EXPECT_EQ(found.has_value(), c.Found) << c.Point.y << " " << c.Areas;
    if (found) {
      EXPECT_NEAR(glm::distance(found->Position, Vector3(1, 0, 1)), 0.0f, 0.06f);
    }
  }
}

TEST(NavMesh, SurvivesItsFileFormatAndRefusesDamagedFiles) {
  const auto mesh = Bake("box 0 1 0 2 2 2\n");
  ASSERT_TRUE(mesh);
  const std::vector<std::uint8_t> bytes = mesh->Encode();
  const auto back = NavMesh::Decode(bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->PolygonCount(), mesh->PolygonCount());
  EXPECT_EQ(back->Encode(), bytes);
  EXPECT_EQ(back->Vertex(3), mesh->Vertex(3));

  auto truncated = bytes;
  truncated.resize(bytes.size() - 1);
  auto longer = bytes;
  longer.push_back(0);
  auto badMagic = bytes;
  badMagic[0] ^= 0xff;
  auto badIndex = bytes;  // the last polygon's last neighbour points past the end
  badIndex[bytes.size() - 1] = 0x7f;
  badIndex[bytes.size() - 2] = 0xff;
  for (const auto* damaged : {&truncated, &longer, &badMagic, &badIndex}) EXPECT_FALSE(NavMesh::Decode(*damaged));
}

}  // namespace
}  // namespace Gearvolt
