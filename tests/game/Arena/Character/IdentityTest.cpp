/*
 * Checks how each peer classifies the robots it holds: its own, another human's or a bot, ally or
 * enemy, king or not. The server gives a robot its record before spawning it, and each peer then
 * derives rings, names and enabled controls for its own copy. The tests therefore compare copies
 * of one robot across peers. Links are shared by all peers of an Arena, while crown changes and
 * game over arrive through static events that reach all of them at once.
 */
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

// A part that does not exist counts as hidden, and a misspelt name would therefore read as false.
// ActiveSelf looks at the part's own flag and not at its parents.
bool Shown(const RobotPeer& peer, NetworkObjectId robot, const char* part) {
  Transform* found = peer.RobotObject(robot).GetTransform().Find(part);
  return found && found->Object().ActiveSelf();
}

/// Which floor ring a peer shows under a robot.
std::string Ring(const RobotPeer& peer, NetworkObjectId robot) {
  // Names of all visible rings are joined, so two rings at once give a string that matches no
  // expected value, and none gives an empty one.
  std::string rings;
  for (const char* ring : {"LocalRing", "AllyRing", "EnemyRing"}) {
    if (Shown(peer, robot, ring)) rings += ring;
  }
  return rings;
}

TEST(RobotIdentity, EachPeerKnowsItsOwnRobotRemoteHumansAndBots) {
  Arena arena(true);
  const NetworkObjectId hosts = arena.Spawn(Record(0));
  // The owner must match the record's id, because a human's unique id is its client id.
  const NetworkObjectId clients = arena.Spawn(Record(1), 1);
  // The bot is owned by the server, just like the host's own robot, so ownership alone cannot tell
  // the two apart.
  const NetworkObjectId bot = arena.Spawn(Record(1000));
  RobotPeer& host = *arena.Server;
  RobotPeer& client = *arena.Clients[0];

  EXPECT_TRUE(host.Identity(hosts).IsLocalPlayer());
  EXPECT_FALSE(host.Identity(clients).IsLocalPlayer());
  EXPECT_TRUE(client.Identity(clients).IsLocalPlayer());
  EXPECT_FALSE(client.Identity(hosts).IsLocalPlayer());
  EXPECT_EQ(Ring(host, hosts), "LocalRing");
  EXPECT_EQ(Ring(host, clients), "EnemyRing");
  EXPECT_EQ(Ring(client, clients), "LocalRing");
  EXPECT_EQ(Ring(client, bot), "EnemyRing");
  EXPECT_EQ(host.RobotObject(hosts).Name, "LocalPlayer");
  EXPECT_EQ(host.RobotObject(bot).Name, "AI");
  EXPECT_TRUE(host.Part<DriveKit::ThirdPersonController>(hosts).Enabled());
  EXPECT_FALSE(host.Part<DriveKit::ThirdPersonController>(clients).Enabled()) << "the client drives its own";
  EXPECT_TRUE(client.Part<DriveKit::ThirdPersonController>(clients).Enabled());
  EXPECT_TRUE(client.Identity(bot).IsAI());
}

TEST(RobotIdentity, ADedicatedServerHasNoLocalPlayerButStillStartsItsBots) {
  Arena arena(false);
  int botsStarted = 0;
  const NetworkObjectId human = arena.Spawn(Record(1), 1);
  *arena.Extra = [&botsStarted](SceneObject& root) {
    // Installed after the human has spawned, so the counter sits in the bot's copies alone. Both
    // the server's and the client's copy have it, and a total of 1 shows that the client's copy
    // did not start a brain.
    root.Get<NetworkIdentity>()->StartBot = [&botsStarted](const PlayerData&, float) { ++botsStarted; };
  };
  const NetworkObjectId bot = arena.Spawn(Record(1001));

  EXPECT_FALSE(arena.Server->Identity(human).IsLocalPlayer());
  // With no local player on this peer, the human's robot falls back to the enemy ring.
  EXPECT_EQ(Ring(*arena.Server, human), "EnemyRing");
  EXPECT_FALSE(arena.Server->Part<DriveKit::ThirdPersonController>(human).Enabled());
  EXPECT_TRUE(arena.Clients[0]->Identity(human).IsLocalPlayer());
  EXPECT_EQ(botsStarted, 1) << "only the server runs a bot's brain";
  EXPECT_FALSE(arena.Server->Part<CharacterController>(bot).Enabled()) << "the brain moves a bot, not the controller";
}

TEST(RobotIdentity, TeamMatesGetTheAllyRingOnlyInTeamDeathmatch) {
  struct Case {
    GameMode Mode;
    Teams Team;
    const char* Ring;
  };
  // Being on the same team is not enough: TeamA against the local TeamA still gives the enemy ring
  // in FFA and Duello.
  for (const Case& c :
       {Case{GameMode::FFA, Teams::TeamA, "EnemyRing"}, Case{GameMode::Duello, Teams::TeamA, "EnemyRing"},
        Case{GameMode::TeamDeathmatch, Teams::TeamA, "AllyRing"},
        Case{GameMode::TeamDeathmatch, Teams::TeamB, "EnemyRing"}}) {
    Arena arena(true);
    arena.Links->Mode = [c] { return c.Mode; };
    arena.Links->LocalPlayerTeam = [] { return Teams::TeamA; };
    const NetworkObjectId bot = arena.Spawn(Record(1000, c.Team));
    EXPECT_EQ(Ring(*arena.Clients[0], bot), c.Ring) << static_cast<int>(c.Mode) << " " << static_cast<int>(c.Team);
  }
}

TEST(RobotIdentity, OnlyTheKingWearsTheCrown) {
  Arena arena(true);
  // Set before the spawns, since no king event is raised until later and the crown must come from
  // this link during setup.
  arena.Links->KingUniqueId = [] { return 1001; };
  const NetworkObjectId first = arena.Spawn(Record(1000));
  const NetworkObjectId second = arena.Spawn(Record(1001));
  EXPECT_FALSE(Shown(*arena.Clients[0], first, "Crown"));
  EXPECT_TRUE(Shown(*arena.Clients[0], second, "Crown")) << "a robot set up while a king exists shows it at once";

  // The link still answers 1001, so the crown can move to 1000 only by the id carried in the
  // event.
  GameplayEvents::OnKingStateChanged.Raise(1000);
  for (auto& peer : {arena.Server.get(), arena.Clients[0].get()}) {
    EXPECT_TRUE(Shown(*peer, first, "Crown"));
    EXPECT_FALSE(Shown(*peer, second, "Crown"));
  }
}

TEST(RobotIdentity, GameOverRemovesEveryRobotFourSecondsLater) {
  Arena arena(true);
  const NetworkObjectId robot = arena.Spawn(Record(1000));
  GameEvents::OnGameOver.Raise();
  // 3.8 s and then 0.4 s more straddle the 4 s delay. The 0.2 s left over give the removal time to
  // reach the client.
  arena.RunSeconds(3.8f);
  EXPECT_TRUE(arena.Clients[0]->Has(robot));
  arena.RunSeconds(0.4f);
  EXPECT_FALSE(arena.Server->Has(robot));
  EXPECT_FALSE(arena.Clients[0]->Has(robot));
}

}  // namespace
}  // namespace Gearvolt
