#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/InputEvents.h"

namespace Gearvolt {
namespace {

constexpr int OwnerId = 1;

/// A server that is no client, the shooter's client, and a bystander's client.
struct DedicatedDuel : Battle {
  DedicatedDuel() : Battle(false) {
    Join();
    Join();
    Shooter = Spawn(ArmedHuman(OwnerId, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
    Target = Spawn(ArmedBot(1001, WeaponType::Minigun), {0.0f, 0.0f, 6.0f}, 180.0f);
  }
  NetworkObjectId Shooter = 0;
  NetworkObjectId Target = 0;
};

TEST(Cannon, AClientShotHitsOnceOnTheServerAndIsShownOnEveryPeerOnce) {
  DedicatedDuel arena;
  CombatPeer& owner = *arena.Clients[0];
  WeaponOn<Cannon>(owner, arena.Shooter).OnFingerUp();
  arena.Run(1.0f);

  const StandInRobot& target = RobotOn(*arena.Server, arena.Target);
  // Two balls land side by side; each hits the target once with the asset's damage.
  EXPECT_EQ(target.Hits, (std::vector<std::pair<int, int>>{{280, OwnerId}, {280, OwnerId}}));
  for (const auto& client : arena.Clients) EXPECT_TRUE(RobotOn(*client, arena.Target).Hits.empty());
  EXPECT_EQ(ShotTally::Made[&arena.Server->Scene], 2);
  for (const auto& client : arena.Clients) EXPECT_EQ(ShotTally::Made[&client->Scene], 2);
}

TEST(Cannon, HumansFireOnReleaseAndBotsOnPress) {
  Battle arena(true);
  const NetworkObjectId human = arena.Spawn(ArmedHuman(0, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
  const NetworkObjectId bot = arena.Spawn(ArmedBot(1001, WeaponType::Cannon), {10.0f, 0.0f, 0.0f});
  Cannon& humanCannon = WeaponOn<Cannon>(*arena.Server, human);
  Cannon& botCannon = WeaponOn<Cannon>(*arena.Server, bot);

  humanCannon.OnFingerDown();
  botCannon.OnFingerDown();
  EXPECT_EQ(humanCannon.ProjectileCount, 3);
  EXPECT_EQ(botCannon.ProjectileCount, 2);
  humanCannon.OnFingerUp();
  EXPECT_EQ(humanCannon.ProjectileCount, 2);
  EXPECT_EQ(RobotOn(*arena.Server, human).Shakes, 1);
  EXPECT_EQ(ShotTally::Made[&arena.Server->Scene], 4);
}

TEST(Cannon, ChargesFollowTheFireRateAndComeBackOneAtATime) {
  Battle arena(true);
  const NetworkObjectId robot = arena.Spawn(ArmedHuman(0, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
  Cannon& cannon = WeaponOn<Cannon>(*arena.Server, robot);
  // Three charges, a second between shots and five seconds a charge.
  cannon.OnFingerUp();
  cannon.OnFingerUp();  // still in the wait: refused
  EXPECT_EQ(cannon.ProjectileCount, 2);
  arena.Run(1.0f);
  cannon.OnFingerUp();
  arena.Run(1.0f);
  cannon.OnFingerUp();
  EXPECT_EQ(cannon.ProjectileCount, 0);
  arena.Run(1.0f);
  cannon.OnFingerUp();
  EXPECT_EQ(cannon.ProjectileCount, 0);
  EXPECT_FALSE(cannon.IsThereAnyAvailableProjectile);

  struct Moment {
    float At;
    int Charges;
  };
  float now = 3.0f;
  for (const Moment& moment : {Moment{4.9f, 0}, Moment{5.1f, 1}, Moment{9.9f, 1}, Moment{10.1f, 2}, Moment{15.1f, 3}}) {
    arena.Run(moment.At - now);
    now = moment.At;
    EXPECT_EQ(cannon.ProjectileCount, moment.Charges) << "at " << moment.At << " s";
  }
  EXPECT_FALSE(cannon.IsRegeneratingProjectile());
  EXPECT_EQ(ShotTally::Made[&arena.Server->Scene], 6);
}

TEST(Cannon, LevelsWrittenAfterTheRobotIsMadeCountFromItsFirstShot) {
  Battle arena(true);
  const NetworkObjectId robot = arena.Spawn(ArmedHuman(0, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
  Cannon& cannon = WeaponOn<Cannon>(*arena.Server, robot);
  // The match starts: the upgraded levels reach the shared balance.
  arena.Server->Assets.Cannon.ProjectileCooldown = 2.0f;
  arena.Server->Assets.Cannon.AttackInterval = 0.5f;
  cannon.OnFingerUp();
  arena.Run(0.55f);
  EXPECT_FALSE(cannon.IsCooldownWaiting());
  arena.Run(1.55f);
  EXPECT_EQ(cannon.ProjectileCount, 3);
}

TEST(Cannon, TheServerHoldsAClaimToWhatTheRecordAllows) {
  DedicatedDuel arena;
  Cannon& owned = WeaponOn<Cannon>(*arena.Clients[0], arena.Shooter);
  owned.OnProjectileActionSyncServerRpc(999999, 50.0f);
  arena.Run(1.0f);
  const StandInRobot& target = RobotOn(*arena.Server, arena.Target);
  ASSERT_EQ(target.Hits.size(), 2u);
  EXPECT_EQ(target.Hits[0].first, 280);

  // Another client may not fire someone else's cannon.
  WeaponOn<Cannon>(*arena.Clients[1], arena.Shooter).OnProjectileActionSyncServerRpc(280, 2.0f);
  arena.Run(1.0f);
  EXPECT_EQ(target.Hits.size(), 2u);
}

TEST(Cannon, AFrozenRobotFiresNothingAndSpendsNothing) {
  Battle arena(true);
  const NetworkObjectId robot = arena.Spawn(ArmedHuman(0, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
  Cannon& cannon = WeaponOn<Cannon>(*arena.Server, robot);
  GameEvents::OnPlayerFrosted.Raise(5, true);  // another robot
  EXPECT_FALSE(cannon.IsFrozen);
  GameEvents::OnPlayerFrosted.Raise(0, true);
  InputEvents::OnShootFingerUp.Raise();
  EXPECT_EQ(cannon.ProjectileCount, 3);
  GameEvents::OnPlayerFrosted.Raise(0, false);
  InputEvents::OnShootFingerUp.Raise();
  EXPECT_EQ(cannon.ProjectileCount, 2);
}

}  // namespace
}  // namespace Gearvolt
