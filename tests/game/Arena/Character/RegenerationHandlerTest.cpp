/*
 * Times the slow mend of RegenerationHandler by hitting a robot on the server and reading its
 * health on a client just before and just after a beat is due.
 */
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "game/Arena/Character/Health/RegenerationHandler.h"

namespace Gearvolt {
namespace {

/// A robot of 6 health: the built-in mend's 15 % of it truncates to nothing, so only the slow
/// mend shows, giving back 60 % (3) per beat.
struct MendingArena {
  MendingArena() : Match(true) {
    // 15 % of 6 is 0.9 and becomes 0, while 60 % is 3.6 and becomes 3. This and Extra must be set
    // before SpawnReady below builds the robot.
    Match.Links->LowerBody = [](LowerBodyType, int) { return LowerBodyStats{6, 0.0f, 5.0f}; };
    *Match.Extra = [](SceneObject& root) {
      root.Add<RegenerationHandler>(
          RegenerationDesign{._healthIncreasePurcent = 60, ._hitCooldownTimer = 5.0f, ._healInterval = 4.0f});
    };
    Robot = Match.SpawnReady(Record(1000));
  }
  int Health() { return Match.Clients[0]->Health(Robot).Health(); }
  Arena Match;
  NetworkObjectId Robot = 0;
};

TEST(RegenerationHandler, QuietSecondsAfterAHitThenAShareAtEachBeat) {
  MendingArena arena;
  // Leaves 1 of 6. The first beat is due at 5 + 4 = 9 s, between the checks at 8.9 and 9.1 s; the
  // second would reach 7 and is capped at 6.
  arena.Match.Server->Health(arena.Robot).TakeDamage(5, 1);
  arena.Match.RunSeconds(8.9f);
  EXPECT_EQ(arena.Health(), 1) << "5 s of quiet and one 4 s beat have not passed";
  arena.Match.RunSeconds(0.2f);
  EXPECT_EQ(arena.Health(), 4) << "60 % of 6, truncated";
  arena.Match.RunSeconds(4.0f);
  EXPECT_EQ(arena.Health(), 6) << "never above the maximum";
}

TEST(RegenerationHandler, EveryHitStartsTheQuietAgain) {
  MendingArena arena;
  arena.Match.Server->Health(arena.Robot).TakeDamage(5, 1);
  arena.Match.RunSeconds(8.0f);
  // A hit of 0 costs no health but still restarts the quiet, which moves the first beat to 8 + 9 =
  // 17 s. The checks fall at 16.5 and 17.2 s.
  arena.Match.Server->Health(arena.Robot).TakeDamage(0, 1);
  arena.Match.RunSeconds(8.5f);
  EXPECT_EQ(arena.Health(), 1) << "the beat that was due at 9 s was called off by the second hit";
  arena.Match.RunSeconds(0.7f);
  EXPECT_EQ(arena.Health(), 4);
}

}  // namespace
}  // namespace Gearvolt
