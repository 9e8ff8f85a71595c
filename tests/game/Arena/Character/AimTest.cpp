/*
 * Checks where a robot's turret points: at the target auto-aim picks, along the stick, at a steady
 * world heading above a turning chassis, and in another peer's copy. The tests act on the upper
 * body or the turret directly, run the arena, and read the yaw in degrees, with 0 along +z (north)
 * and 90 along +x (east). Auto-aim is also expected to fire one shot, counted through a shared
 * gameplay event.
 */
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

/// A host whose own robot stands at the origin, with bots around it that auto-aim may pick.
struct AimRange {
  // The callback holds this object's address, so an AimRange must stay where it was built. It
  // reads the list on each call, so bots added later are included; the own robot is not in it.
  explicit AimRange(GameMode mode = GameMode::FFA) {
    arena.Links->Mode = [mode] { return mode; };
    arena.Links->AlivePlayers = [this] {
      std::vector<IDamageable*> alive;
      for (NetworkObjectId bot : bots) alive.push_back(&arena.Server->Health(bot));
      return alive;
    };
    own = arena.SpawnReady(Record(0));
  }
  NetworkObjectId Bot(int id, Vector3 at, Teams team = Teams::TeamB) {
    bots.push_back(arena.Spawn(Record(id, team), ServerClientId, at));
    return bots.back();
  }
  CharacterUpperBodyController& Aim() { return arena.Server->Part<CharacterUpperBodyController>(own); }
  // A world heading, so a turret that merely rode along would show the chassis's turn here.
  float TurretYaw() { return arena.Server->RobotObject(own).GetTransform().Find("Turret")->EulerAngles().y; }

  Arena arena{true};
  NetworkObjectId own = 0;
  std::vector<NetworkObjectId> bots;
};

TEST(RobotAim, AutoAimTurnsToTheNearestEnemyInReach) {
  struct Case {
    GameMode Mode;
    // 90 when the team-mate 2 m to the east is fair game, 0 when only the enemy 3 m to the north
    // counts.
    float Expected;
  };
  // A team-mate nearest (east), an enemy a little further (north), one out of reach (west).
  for (const Case& c : {Case{GameMode::FFA, 90.0f}, Case{GameMode::TeamDeathmatch, 0.0f}}) {
    AimRange range(c.Mode);
    range.Bot(1000, {2.0f, 0.0f, 0.0f}, Teams::TeamA);
    range.Bot(1001, {0.0f, 0.0f, 3.0f});
    range.Bot(1002, {-6.0f, 0.0f, 0.0f});
    int shots = 0;
    GameplayEvents::OnPlayerShooting.Add(&shots, 1, [&](std::uint64_t) { ++shots; });
    range.Aim().HandleAutoAim();
    range.arena.Run(1);
    // The event outlives this loop pass. A listener left behind would write to a counter that no
    // longer exists.
    GameplayEvents::OnPlayerShooting.RemoveAll(&shots);
    EXPECT_NEAR(range.TurretYaw(), c.Expected, 0.5f) << static_cast<int>(c.Mode);
    EXPECT_EQ(shots, 1);
  }
}

TEST(RobotAim, AutoAimWithNobodyInReachKeepsTheHeadingAndStillFires) {
  AimRange range;
  range.Bot(1000, {0.0f, 0.0f, 9.0f});
  range.Aim().ApplyUpperBodyRotationInput({1.0f, 0.0f});
  range.arena.RunSeconds(0.02f);
  for (int i = 0; i < 60; ++i) {
    // The stick is fed again before each step, as a held stick would be, which gives the turret a
    // second to come round to east.
    range.Aim().ApplyUpperBodyRotationInput({1.0f, 0.0f});
    range.arena.Run(1);
  }
  range.Aim().OnFingerUp();
  // Read after the release, so a change caused by letting go is not blamed on auto-aim. The later
  // check compares with this value and not with an exact 90.
  const float before = range.TurretYaw();
  int shots = 0;
  GameplayEvents::OnPlayerShooting.Add(&shots, 1, [&](std::uint64_t) { ++shots; });
  range.Aim().HandleAutoAim();
  range.arena.Run(1);
  GameplayEvents::OnPlayerShooting.RemoveAll(&shots);
  EXPECT_NEAR(before, 90.0f, 1.0f) << "stick right is the world's east, whatever the camera";
  EXPECT_NEAR(range.TurretYaw(), before, 0.01f);
  EXPECT_EQ(shots, 1);
}

TEST(RobotAim, TheTurretKeepsItsWorldHeadingWhileTheChassisTurns) {
  AimRange range;
  for (int i = 0; i < 60; ++i) {
    range.Aim().ApplyUpperBodyRotationInput({0.0f, 1.0f});
    range.arena.Run(1);
  }
  range.Aim().OnFingerUp();
  // The turret was brought to north first. Driving east turns the chassis to 90, so a turret that
  // simply followed its parent would end there too.
  range.arena.Server->Part<DriveKit::DriveKitInputs>(range.own).move = {1.0f, 0.0f};
  range.arena.RunSeconds(0.6f);
  EXPECT_NEAR(range.arena.Server->RobotObject(range.own).GetTransform().EulerAngles().y, 90.0f, 3.0f);
  EXPECT_NEAR(std::fmod(range.TurretYaw() + 360.0f, 360.0f), 0.0f, 0.5f);
}

TEST(RobotAim, TheOwnersTurretHeadingReachesTheOtherPeers) {
  Arena arena(true);
  const NetworkObjectId robot = arena.SpawnReady(Record(1000));
  Transform& turret = *arena.Server->RobotObject(robot).GetTransform().Find("Turret");
  Transform& seen = *arena.Clients[0]->RobotObject(robot).GetTransform().Find("Turret");
  // Turned by hand on the server alone, so the client's copy can reach this heading only through
  // the network.
  turret.SetRotation(FromEuler({0.0f, 120.0f, 0.0f}));
  arena.RunSeconds(0.7f);
  EXPECT_NEAR(seen.EulerAngles().y, 120.0f, 0.5f);
  // 200 lies past the half turn, where the same heading can also be written as -160. It also shows
  // that updates keep coming after the first.
  turret.SetRotation(FromEuler({0.0f, 200.0f, 0.0f}));
  arena.RunSeconds(0.7f);
  EXPECT_NEAR(seen.EulerAngles().y, 200.0f, 0.5f);
}

}  // namespace
}  // namespace Gearvolt
