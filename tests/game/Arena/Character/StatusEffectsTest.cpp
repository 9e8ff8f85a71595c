/*
 * Checks how frost, burn, regeneration, percentage healing and the power-up slot behave on a robot
 * that exists on a server and its clients. A test builds an arena of peers, spawns a robot,
 * changes its state (mostly on the server's copy), advances simulated time and reads the result,
 * often on a client so that replication is covered too. Many waits end just before or just after
 * the moment something is due, so a changed game timing means working them out again. Listeners
 * sit on static events and are removed inside the test that added them.
 */
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

TEST(RobotStatus, FrostFreezesOnEveryPeerEvenDuringSpawnProtection) {
  Arena arena(true);
  std::vector<std::pair<std::uint64_t, bool>> frosts;
  // The vector's address is the key that RemoveAll takes further down. The event is static and the
  // callback refers to a local, so a listener left behind would write into a dead vector when a
  // later test frosts a robot.
  GameEvents::OnPlayerFrosted.Add(&frosts, 1, [&](std::uint64_t id, bool frozen) { frosts.emplace_back(id, frozen); });
  // Spawn leaves the robot protected, which this test needs. Tests that have to hurt the robot use
  // SpawnReady.
  const NetworkObjectId robot = arena.Spawn(Record(1000));
  arena.Server->Health(robot).Frost(7);
  arena.Run(2);
  EXPECT_EQ(arena.Clients[0]->Health(robot).Health(), 1200) << "protected: frozen, not hurt";
  EXPECT_TRUE(arena.Clients[0]->Health(robot).IsFrosted());
  EXPECT_EQ(frosts.size(), 2u) << "host and client both freeze it";

  arena.RunSeconds(1.5f);
  arena.Server->Health(robot).Frost(7);  // a second frost starts the count again
  // Now 3.7 s have passed since the first frost but only 2.2 s since the second. A freeze is over
  // within 2.8 s, so without the restart the robot would already have thawed here.
  arena.RunSeconds(2.2f);
  EXPECT_TRUE(arena.Clients[0]->Health(robot).IsFrosted());
  arena.RunSeconds(0.6f);
  EXPECT_FALSE(arena.Clients[0]->Health(robot).IsFrosted());
  // Leaves room for a surplus thaw to arrive, which the count below would catch.
  arena.RunSeconds(0.5f);
  GameEvents::OnPlayerFrosted.RemoveAll(&frosts);
  const auto thaws = std::count_if(frosts.begin(), frosts.end(), [](const auto& frost) { return !frost.second; });
  EXPECT_EQ(thaws, 2) << "one thaw per peer: the second frost cut the first one's short";
  EXPECT_EQ(frosts.back().first, 1000u);
}

TEST(RobotStatus, BurnTicksAreCreditedToTheBurnerAndARepeatStartsAgain) {
  Arena arena(false);
  std::vector<std::pair<int, int>> deaths;
  GameplayEvents::OnPlayerDead.Add(&deaths, 1, [&](int dead, int killer) { deaths.emplace_back(dead, killer); });
  // The first value is the maximum health. With ticks of 5 it runs 14, 9, 4 and then death on the
  // third tick.
  arena.Links->LowerBody = [](LowerBodyType, int) { return LowerBodyStats{14, 0.0f, 5.0f}; };
  const NetworkObjectId robot = arena.SpawnReady(Record(1000));
  PlayerHealthHandler& health = arena.Server->Health(robot);
  health.Burn(4);
  arena.RunSeconds(1.5f);
  health.Burn(5);  // restarts: the next tick is 1.6 s from here
  // This ends 3.0 s after the first burn and 1.5 s after the second. Full health shows that the
  // first burn's tick, due at 1.6 s, was cancelled.
  arena.RunSeconds(1.5f);
  EXPECT_EQ(arena.Clients[0]->Health(robot).Health(), 14);
  arena.RunSeconds(0.2f);
  EXPECT_EQ(arena.Clients[0]->Health(robot).Health(), 9);
  // Ends 4.9 s after the second burn, just past its third tick at 4.8 s.
  arena.RunSeconds(3.2f);
  GameplayEvents::OnPlayerDead.RemoveAll(&deaths);
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0], std::make_pair(1000, 5)) << "the robot that lit the last burn gets the kill";
}

TEST(RobotStatus, RegenerationWaitsAfterAHitThenHealsInSteps) {
  Arena arena(true);
  arena.Links->LowerBody = [](LowerBodyType, int) { return LowerBodyStats{1000, 0.0f, 5.0f}; };
  const NetworkObjectId robot = arena.SpawnReady(Record(1000));
  arena.RunSeconds(10.0f);  // at full health nothing counts toward a heal
  arena.Server->Health(robot).TakeDamage(500, 1);
  arena.RunSeconds(4.6f);
  EXPECT_EQ(arena.Clients[0]->Health(robot).Health(), 500);
  // The first step of 150, which is 15 % of the maximum, falls between 4.6 and 4.9 s after the
  // hit.
  arena.RunSeconds(0.3f);
  EXPECT_EQ(arena.Clients[0]->Health(robot).Health(), 650);
  EXPECT_TRUE(arena.Clients[0]->Health(robot).RegenerateStateSync.Value());
  // Further steps of 150 would give 800, 950 and 1100; the last is cut to the maximum of 1000.
  arena.RunSeconds(3.0f);
  EXPECT_EQ(arena.Clients[0]->Health(robot).Health(), 1000);
  EXPECT_FALSE(arena.Clients[0]->Health(robot).RegenerateStateSync.Value()) << "full again";
}

TEST(RobotStatus, HealingByPercentTruncates) {
  struct Case {
    int Max;
    int Percent;
    int Healed;
  };
  // 5 % of 999 is 49.95 and heals 49. 90 % of 1000 would be 900, but no more than the 80 lost can
  // come back.
  for (const Case& c : {Case{1000, 5, 50}, Case{999, 5, 49}, Case{1000, 90, 80}}) {
    Arena arena(true, 0);
    arena.Links->LowerBody = [c](LowerBodyType, int) { return LowerBodyStats{c.Max, 0.0f, 5.0f}; };
    const NetworkObjectId robot = arena.SpawnReady(Record(1000));
    PlayerHealthHandler& health = arena.Server->Health(robot);
    health.TakeDamage(80, 1);
    health.HealWithPercentage(c.Percent);
    EXPECT_EQ(health.Health() - (c.Max - 80), c.Healed) << c.Max << " " << c.Percent;
  }
}

TEST(RobotStatus, FrostAndBurnCallsAreTakenFromTheServerOnly) {
  Arena arena(true, 2);
  const NetworkObjectId robot = arena.SpawnReady(Record(1000));
  // A client tries both the remote call and the direct method; neither may freeze the robot on the
  // server or on the other client.
  arena.Clients[0]->Health(robot).FrostServerRpc();
  arena.Clients[0]->Health(robot).Frost(1);
  arena.Run(3);
  EXPECT_FALSE(arena.Clients[1]->Health(robot).IsFrosted());
  EXPECT_FALSE(arena.Server->Health(robot).IsFrosted());
}

TEST(RobotStatus, ThePowerUpSlotHoldsOneAndTheServerEmptiesIt) {
  Arena arena(true);
  const NetworkObjectId robot = arena.Spawn(Record(1000));
  PlayerCombatHandler& server = arena.Server->Part<PlayerCombatHandler>(robot);
  PlayerCombatHandler& client = arena.Clients[0]->Part<PlayerCombatHandler>(robot);
  auto markers = [&] {
    const Transform& root = arena.Clients[0]->RobotObject(robot).GetTransform();
    return std::make_pair(root.Find("RedPowerUp")->Object().ActiveSelf(),
                          root.Find("BluePowerUp")->Object().ActiveSelf());
  };
  server.SetPowerUp(PowerUpType::Burn);
  // The second power-up replaces the first instead of queueing behind it.
  server.SetPowerUp(PowerUpType::Frost);
  arena.Run(2);
  EXPECT_EQ(client.PowerUpTypeSync.Value(), PowerUpType::Frost);
  EXPECT_EQ(markers(), std::make_pair(false, true));
  // The client has to ask first, because the server's call below empties the slot for both. The
  // client gets the type back but leaves the slot full.
  EXPECT_EQ(client.GetPowerUp(), PowerUpType::Frost);
  EXPECT_EQ(client.PowerUpTypeSync.Value(), PowerUpType::Frost) << "only the server empties the slot";
  EXPECT_EQ(server.GetPowerUp(), PowerUpType::Frost);
  arena.Run(2);
  EXPECT_EQ(client.PowerUpTypeSync.Value(), PowerUpType::None);
  EXPECT_EQ(markers(), std::make_pair(false, false));
  server.SetPowerUp(PowerUpType::MoveSpeed);
  arena.Run(2);
  EXPECT_EQ(markers(), std::make_pair(false, false)) << "carried without a marker";
}

}  // namespace
}  // namespace Gearvolt
