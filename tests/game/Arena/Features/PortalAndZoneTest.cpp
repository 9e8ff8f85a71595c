// Portals carry a robot across once, moved by the peer that moves it; zones close on their signal.
#include <gtest/gtest.h>

#include "FeaturePeers.h"
#include "game/Arena/Features/PortalManager.h"
#include "game/Arena/Features/ZoneController.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

/// Counts the trips.
class Traveller final : public Component, public ITeleportable {
 public:
  int Trips = 0;
  // Moves the robot at once, so a trip shows in its position as well as in the count.
  void Teleport(Vector3 to) override {
    ++Trips;
    GetTransform().SetPosition(to);
  }
};

// The exit is a point in the world, not an offset from the portal, which itself stays at the
// origin with a box reaching 0.8 m to each side.
SceneObject& MakePortal(World& world, Vector3 exit) {
  SceneObject& portal = world.Create("Portal");
  portal.Add<BoxCollider>({.Size = {1.6f, 1.6f, 1.6f}, .Center = {0, 0.8f, 0}, .IsTrigger = true});
  portal.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  portal.Add<PortalManager>({._teleportPoint = exit});
  return portal;
}

TEST(PortalTest, CarriesARobotAcrossOnceAndLetsShotsThrough) {
  World world;
  PhysicsWorld physics(world);
  int flashes = 0;
  SceneObject& portal = MakePortal(world, {12.0f, 0.0f, 0.0f});
  portal.Get<PortalManager>()->OnUsed.Add<SceneObject>(portal, [&flashes](SceneObject&) { ++flashes; });
  SceneObject& robot = world.Create("Robot");
  robot.GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
  robot.Add<CharacterController>(CharacterControllerDesign{.Radius = 0.5f, .Height = 1.6f, .Center = {0, 0.8f, 0}});
  Traveller& traveller = robot.Add<Traveller>();
  // The shot stands inside the portal from the first frame but has no ITeleportable part, so it
  // must neither move nor set off OnUsed.
  SceneObject& shot = world.Create("Shot");
  shot.Add<SphereCollider>({.Radius = 0.2f, .Center = {0, 0.8f, 0}, .IsTrigger = true});
  shot.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  // One frame with the robot outside, at x = 6, so that the next move is a true entry into the
  // trigger.
  world.Frame(1.0f / 60.0f);
  robot.GetTransform().SetPosition({0.3f, 0.0f, 0.0f});
  // One entry must make one trip, however many frames follow. The exit at x = 12 lies well outside
  // the box, so arriving there is no new entry.
  for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
  EXPECT_EQ(traveller.Trips, 1);
  EXPECT_FLOAT_EQ(robot.GetTransform().Position().x, 12.0f);
  EXPECT_FLOAT_EQ(shot.GetTransform().Position().x, 0.0f) << "only what can travel travels";
  EXPECT_EQ(flashes, 1);
}

TEST(PortalTest, OnlyThePeerThatMovesARobotCarriesItSoOthersSeeOneSnap) {
  Arena arena(false);
  *arena.Extra = AddFeatureParts;
  const NetworkObjectId bot = arena.Spawn(Record(1000, Teams::TeamB), ServerClientId, {3.0f, 0.0f, 0.0f});
  RobotPeer& client = *arena.Clients.front();
  // Both peers have the portal, so the client's copy of the bot can meet one as well. The server
  // moves this bot, and it alone may carry it.
  for (RobotPeer* peer : {arena.Server.get(), &client}) MakePortal(peer->Scene, {0.0f, 0.0f, 15.0f});
  arena.Server->RobotObject(bot).GetTransform().SetPosition({0.2f, 0.0f, 0.0f});
  float furthestBack = 15.0f;
  for (int i = 0; i < 40; ++i) {
    arena.Run(1);
    const float z = client.RobotObject(bot).GetTransform().Position().z;
    // The first 21 frames are left for the crossing. Over the other 19 the lowest z is kept, so a
    // copy that slid across late or fell back for even one frame would pull it below 15.
    if (i > 20) furthestBack = std::min(furthestBack, z);
  }
  EXPECT_NEAR(arena.Server->RobotObject(bot).GetTransform().Position().z, 15.0f, 0.01f);
  EXPECT_NEAR(furthestBack, 15.0f, 0.05f) << "the client's copy snaps across and stays";
}

/// A peer with a zone segment placed in its scene before the session starts.
std::unique_ptr<RobotPeer> ZonePeer(MemoryNetwork& network, std::uint16_t port) {
  // The hook for extra robot parts is left empty, since a zone needs none of them.
  auto peer = std::make_unique<RobotPeer>(network, port, std::make_shared<RobotLinks>(),
                                          std::make_shared<std::function<void(SceneObject&)>>());
  SceneObject& zone = peer->Scene.Create("Zone2");
  zone.Add<NetworkObject>();
  SceneObject& wall = peer->Scene.Create("ZoneWall", &zone.GetTransform());
  auto& collider = wall.Add<BoxCollider>({.Size = {4, 3, 1}});
  // The collider and its object both start switched off, so a closed segment has to turn on both.
  // The test checks each of them.
  collider.SetEnabled(false);
  wall.SetActive(false);
  zone.Add<ZoneController>({._colliders = {&collider}, ._zoneId = 2});
  return peer;
}

TEST(ZoneTest, ASignalledSegmentClosesASecondLaterEverywhereAndStaysClosedForLateJoiners) {
  MemoryNetwork network;
  auto server = ZonePeer(network, 0);
  ASSERT_TRUE(server->Manager.StartServer());
  auto client = ZonePeer(network, server->Manager.ListenPort());
  ASSERT_TRUE(client->Manager.StartClient());
  std::vector<RobotPeer*> peers{server.get(), client.get()};
  // Holds the list by reference, so a peer added to it later gets its frames from the next call
  // on.
  const auto run = [&peers](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      for (RobotPeer* p : peers) p->Scene.Frame(1.0f / 60.0f);
    }
  };
  const auto wall = [](RobotPeer& p) -> SceneObject& {
    return p.Scene.Find("Zone2")->GetTransform().Find("ZoneWall")->Object();
  };
  const auto closed = [&wall](RobotPeer& p) { return wall(p).ActiveSelf(); };
  run(0.2f);
  // The signal belongs to no single peer and carries only a segment's number. The wait after it is
  // longer than the closing delay, so a segment that answered to the wrong number would be caught.
  GameplayEvents::OnZoneShrink.Raise(1);
  run(1.5f);
  EXPECT_FALSE(closed(*client)) << "another segment's signal";
  // The two checks stand either side of the one-second delay: still open at 0.5 s, closed by 1.5
  // s.
  GameplayEvents::OnZoneShrink.Raise(2);
  run(0.5f);
  EXPECT_FALSE(closed(*client));
  run(1.0f);
  EXPECT_TRUE(closed(*client));
  EXPECT_TRUE(wall(*client).Get<BoxCollider>()->Enabled());
  // This peer's wall starts open and the signal is long past. It gets only 0.2 s, less than the
  // delay, so it must take over the closed state and not start a countdown of its own.
  auto late = ZonePeer(network, server->Manager.ListenPort());
  ASSERT_TRUE(late->Manager.StartClient());
  peers.push_back(late.get());
  run(0.2f);
  EXPECT_TRUE(closed(*late));
}

}  // namespace
}  // namespace Gearvolt
