// Island and Sumo against their own colliders: every place that matters is reachable from every
// other, Island's halves are fair, Sumo's mesh keeps bots off its edge, and nobody drives out of
// a walled arena while anyone drives off Sumo's edge and loses the duel.
#include <gtest/gtest.h>

#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/DepoArena.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/IslandArena.h"
#include "content/Arenas/IslandLayout.h"
#include "content/Arenas/IslandNavMesh.h"
#include "content/Arenas/SumoArena.h"
#include "content/Arenas/SumoLayout.h"
#include "content/Arenas/SumoNavMesh.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Navigation/NavQuery.h"
#include "tests/game/Arena/Character/RobotFixture.h"

namespace Gearvolt {
namespace {

/// Whether the segment at floor level passes through the piece's footprint, shrunk by `margin`.
bool Crosses(const IslandPiece& piece, Vector3 a, Vector3 b, float margin) {
  // The segment is turned into the piece's own frame, so a yawed box can be tested as an
  // axis-aligned one. The test compares x and z alone and leaves height out.
  const Quaternion undo = glm::inverse(FromEuler({0.0f, piece.Yaw, 0.0f}));
  // Taking the margin off the half extents lets a path graze an edge: a piece 2 m wide with a
  // margin of 0.2 counts as crossed within 0.8 m of its middle.
  const Vector2 half = Vector2(piece.Size.x, piece.Size.z) * 0.5f - margin;
  // The 51 samples include both ends, so a leg of 10 m is looked at every 0.2 m.
  for (int i = 0; i <= 50; ++i) {
    const Vector3 local = undo * (glm::mix(a, b, static_cast<float>(i) / 50.0f) - piece.At);
    if (std::abs(local.x) < half.x && std::abs(local.z) < half.y) return true;
  }
  return false;
}

// Tries the places in ordered pairs, so a route is asked for in both directions. An ASSERT that
// fails here leaves this helper alone; the calling test carries on.
void ExpectAllReachable(const NavQuery& query, const std::vector<Vector3>& places,
                        const std::function<void(Vector3, Vector3)>& checkLeg = {}) {
  for (const Vector3& from : places) {
    ASSERT_TRUE(query.FindNearest(from, 0.3f)) << from.x << ", " << from.z << " is off the mesh";
    for (const Vector3& to : places) {
      const NavPath path = query.FindPath(from, to);
      ASSERT_EQ(path.Status, PathStatus::Complete) << from.x << ", " << from.z << " to " << to.x << ", " << to.z;
      // A leg joins two neighbouring corners, so a path of three corners gives two calls. An empty
      // checkLeg converts to false and skips the loop, as calling it would throw.
      for (std::size_t i = 1; checkLeg && i < path.Corners.size(); ++i) checkLeg(path.Corners[i - 1], path.Corners[i]);
    }
  }
}

TEST(IslandLayoutTest, BasesAndPickUpsReachEachOtherRoundTheCoverAndTheHalvesAreFair) {
  const auto mesh = ArenaGround::Decode(IslandNavMeshBytes());
  ASSERT_TRUE(mesh);
  std::vector<Vector3> places = IslandLayout::TeamASpawnPoints();
  for (const auto* list : {&IslandLayout::TeamBSpawnPoints(), &IslandLayout::PickUpPlaces()})
    places.insert(places.end(), list->begin(), list->end());
  for (const IslandPiece& bush : IslandLayout::Bushes()) places.push_back(bush.At);
  // The mesh is decoded from stored bytes while the pieces come from the layout, so this check
  // fails when a change to one is not followed in the other.
  ExpectAllReachable(NavQuery(mesh), places, [](Vector3 a, Vector3 b) {
    for (const IslandPiece& piece : IslandLayout::Pieces()) {
      EXPECT_FALSE(Crosses(piece, a, b, 0.2f))
          << "a path cuts through the piece at " << piece.At.x << ", " << piece.At.z;
    }
  });
  for (const IslandPiece& piece : IslandLayout::Pieces()) {
    // Fair means unchanged by a half turn about the origin: a piece at (3, 0, 5) needs one of the
    // same kind at (-3, 0, -5). A piece at the origin is its own twin. Yaw and size are not
    // compared.
    const bool mirrored =
        std::any_of(IslandLayout::Pieces().begin(), IslandLayout::Pieces().end(), [&](const IslandPiece& o) {
          return o.Kind == piece.Kind && glm::distance(o.At, Vector3{-piece.At.x, 0.0f, -piece.At.z}) < 0.01f;
        });
    EXPECT_TRUE(mirrored) << "the piece at " << piece.At.x << ", " << piece.At.z << " has no twin";
  }
  for (int polygon = 0; polygon < mesh->PolygonCount(); ++polygon) {
    for (int corner = 0; corner < mesh->Polygons()[static_cast<std::size_t>(polygon)].VertexCount; ++corner) {
      const Vector3 at = mesh->Corner(polygon, corner);
      EXPECT_LT(std::abs(at.x), IslandLayout::HalfWidth);
      EXPECT_LT(std::abs(at.z), IslandLayout::HalfLength);
      EXPECT_NEAR(at.y, 0.0f, 0.2f) << "nothing walkable on top of the cover";
    }
  }
}

TEST(SumoLayoutTest, TheTwoStartsReachEachOtherAndTheMeshKeepsBotsOffTheEdge) {
  const auto mesh = ArenaGround::Decode(SumoNavMeshBytes());
  ASSERT_TRUE(mesh);
  ExpectAllReachable(NavQuery(mesh), {SumoLayout::TeamASpawnPoint(), SumoLayout::TeamBSpawnPoint(), {8.0f, 0, 0}});
  for (int polygon = 0; polygon < mesh->PolygonCount(); ++polygon) {
    for (int corner = 0; corner < mesh->Polygons()[static_cast<std::size_t>(polygon)].VertexCount; ++corner) {
      const Vector3 at = mesh->Corner(polygon, corner);
      // Corners are enough here: the straight edges between points inside a circle stay inside it,
      // so no part of a polygon can reach further out than its corners do.
      EXPECT_LT(glm::length(Vector2(at.x, at.z)), SumoLayout::Radius - 0.4f);
    }
  }
}

/// Drives a player's capsule flat out in one direction, as the stick would, with gravity.
Vector3 DriveOut(World& world, Vector3 direction, float seconds) {
  SceneObject& robot = world.Create("Driver");
  // The start is 2 m from the centre on the side the driver heads for, or at +2 when the direction
  // has no z, and slightly above the floor.
  robot.GetTransform().SetPosition({0.0f, 0.1f, direction.z < 0 ? -2.0f : 2.0f});
  // The centre sits at half the height, 0.9 of 1.8, which puts the capsule's bottom at the
  // object's origin. The returned y is therefore the height of the feet.
  auto& body = robot.Add<CharacterController>(
      CharacterControllerDesign{.Radius = 0.75f, .Height = 1.8f, .Center = {0, 0.9f, 0}});
  float fall = 0.0f;
  for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
    // On the ground a steady -2 m/s presses the capsule down; in the air the speed grows by 0.25
    // m/s a step, which is 15 m/s².
    fall = body.IsGrounded() ? -2.0f : fall - 15.0f / 60.0f;
    // Speeds are in metres per second and Move takes one step's displacement, hence the division
    // by 60. At 6 m/s a drive of 14 s could cover 84 m if nothing stopped it.
    body.Move((direction * 6.0f + Vector3{0.0f, fall, 0.0f}) / 60.0f);
    world.Frame(1.0f / 60.0f);
  }
  return robot.GetTransform().Position();
}

TEST(ArenaBoundsTest, NoDriverLeavesDepoOrIslandButOneFallsOffSumo) {
  const struct {
    SceneObject& (*Build)(World&);
    Vector2 Half;
  } walled[] = {{DepoArena::Build, {DepoLayout::HalfSize, DepoLayout::HalfSize}},
                {IslandArena::Build, {IslandLayout::HalfWidth, IslandLayout::HalfLength}}};
  for (const auto& arena : walled) {
    for (int i = 0; i < 8; ++i) {
      World world;
      arena.Build(world);
      // The headings run 10, 55, 100 and so on to 325 degrees. The extra 10 keeps them off the
      // axes and diagonals, so the driver meets a wall at a slant and can slide along it.
      const float a = glm::radians(45.0f * static_cast<float>(i) + 10.0f);
      const Vector3 end = DriveOut(world, {std::sin(a), 0.0f, std::cos(a)}, 14.0f);
      EXPECT_LT(std::abs(end.x), arena.Half.x) << "heading " << 45 * i + 10;
      EXPECT_LT(std::abs(end.z), arena.Half.y) << "heading " << 45 * i + 10;
      // Staying within the walls is not enough: a driver who sank through the floor would pass the
      // two checks above.
      EXPECT_GT(end.y, -0.5f);
    }
  }
  World world;
  SumoArena::Build(world);
  // With the speed building up from -2 m/s, a drop of 7 m takes a little under a second, so the 4
  // s drive has to leave the ring well before its end.
  EXPECT_LT(DriveOut(world, {1.0f, 0.0f, 0.0f}, 4.0f).y, -7.0f) << "nothing stops a fall from the ring";
}

TEST(ArenaZonesTest, TheWalledArenasHoldTheirZoneSegmentsOpenUntilOneIsSignalled) {
  const struct {
    SceneObject& (*Build)(World&);
    const char* Prefix;
  } arenas[] = {{DepoArena::Build, "Depo"}, {IslandArena::Build, "Island"}};
  for (const auto& arena : arenas) {
    World world;
    arena.Build(world);
    const std::string prefix = arena.Prefix;
    const auto wall = [&world, &prefix](int number) -> SceneObject& {
      return world.Find(prefix + "Zone" + std::to_string(number))->GetTransform().Find("ZoneWall")->Object();
    };
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    for (int number = 1; number <= 4; ++number) EXPECT_FALSE(wall(number).ActiveSelf()) << prefix << " zone " << number;
    // The raised value counts from zero and the object names from one, so 2 closes the segment
    // named Zone3.
    GameplayEvents::OnZoneShrink.Raise(2);
    for (int i = 0; i < 75; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(wall(3).ActiveSelf()) << prefix;
    EXPECT_TRUE(wall(3).Get<BoxCollider>()->Enabled()) << prefix;
    EXPECT_FALSE(wall(1).ActiveSelf()) << prefix;
  }
}

TEST(SumoDuelTest, APlayerWhoFallsOffTheRingGivesTheKillToTheOpponent) {
  Arena duel(true, 0);
  const std::vector<PlayerData> records{Record(0, Teams::TeamA), Record(1500, Teams::TeamB)};
  duel.Links->Mode = [] { return GameMode::Duello; };
  duel.Links->ServerRecords = [records] { return std::vector<PlayerData>(records); };
  // This has to come before the arena is built, so that the search by name cannot touch anything
  // the arena creates. With that floor left on, the robot would have something to land on.
  for (const auto& object : duel.Server->Scene.Objects()) {  // the test peer's own flat floor goes
    if (object->Name == "Floor" && !object->GetTransform().Parent()) object->SetActive(false);
  }
  SumoArena::Build(duel.Server->Scene);
  const NetworkObjectId player = duel.SpawnReady(records[0], ServerClientId, SumoLayout::TeamASpawnPoint());
  duel.SpawnReady(records[1], ServerClientId, SumoLayout::TeamBSpawnPoint());
  // Zero is a real player id here, so -1 stands for nobody yet, and the loop below runs while dead
  // is negative.
  int killer = -1;
  int dead = -1;
  const int tag = 1;
  GameplayEvents::OnPlayerDead.Add(&dead, tag, [&](int victim, int by) {
    dead = victim;
    killer = by;
  });
  SceneObject& robot = duel.Server->RobotObject(player);
  auto* body = robot.Get<CharacterController>();
  ASSERT_TRUE(body);
  for (int i = 0; i < 60 * 5 && dead < 0; ++i) {
    // A constant 8 m/s downwards replaces gravity: it holds the robot on the ring and carries it
    // down once past the edge.
    body->Move(Vector3{6.0f, -8.0f, 0.0f} / 60.0f);
    duel.Run(1);
  }
  GameplayEvents::OnPlayerDead.Remove(&dead, tag);
  EXPECT_EQ(dead, 0);
  EXPECT_EQ(killer, 1500);
}

}  // namespace
}  // namespace Gearvolt
