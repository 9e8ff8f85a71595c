#include <gtest/gtest.h>

#include <limits>

#include "CombatFixture.h"

namespace Gearvolt {
namespace {

/// Six hits of that damage from that robot.
std::vector<std::pair<int, int>> Volley(int damage, int hitter) { return {6, std::pair<int, int>{damage, hitter}}; }

/// Where each bullet of the robot's bursts left from, on one peer: +1 right, -1 left.
std::vector<int> Sides(const World& world, const Transform& robot) {
  std::vector<int> sides;
  for (const Projectile* bullet : world.FindAll<Projectile>(true)) {
    const Vector3 local = glm::inverse(robot.Rotation()) * (bullet->GetTransform().Position() - robot.Position());
    sides.push_back(local.x > 0.0f ? 1 : -1);
  }
  return sides;
}

TEST(Minigun, ABurstAlternatesBarrelsAtItsRhythmForOneCharge) {
  Battle arena(true);
  const NetworkObjectId robot = arena.Spawn(ArmedHuman(0, WeaponType::Minigun), {0.0f, 0.0f, 0.0f});
  Minigun& gun = WeaponOn<Minigun>(*arena.Server, robot);
  gun.OnFingerDown();
  EXPECT_TRUE(gun.IsAttacking());
  gun.OnFingerUp();
  EXPECT_EQ(gun.ProjectileCount, 3);
  std::vector<int> made;
  for (int step = 0; step < 6; ++step) {
    made.push_back(ShotTally::Made[&arena.Server->Scene]);
    arena.Run(0.1f);
  }
  EXPECT_EQ(made, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Sides(arena.Server->Scene, RobotOn(*arena.Server, robot).GetTransform()),
            (std::vector<int>{1, -1, 1, -1, 1, -1}));
  EXPECT_FALSE(gun.IsAttacking());
}

TEST(Minigun, AClientBurstHitsOnTheServerOnlyAndIsShownOnEveryPeerOnce) {
  Battle arena(false);
  arena.Join();
  arena.Join();
  const NetworkObjectId shooter = arena.Spawn(ArmedHuman(1, WeaponType::Minigun), {0.0f, 0.0f, 0.0f});
  const NetworkObjectId target = arena.Spawn(ArmedBot(1001, WeaponType::Cannon), {0.0f, 0.0f, 5.0f});
  Minigun& gun = WeaponOn<Minigun>(*arena.Clients[0], shooter);
  gun.OnFingerDown();
  arena.Run(0.1f);
  EXPECT_TRUE(WeaponOn<Minigun>(*arena.Clients[1], shooter).IsAttacking());
  gun.OnFingerUp();
  arena.Run(1.5f);

  EXPECT_EQ(RobotOn(*arena.Server, target).Hits, Volley(40, 1));
  for (const auto& client : arena.Clients) EXPECT_TRUE(RobotOn(*client, target).Hits.empty());
  EXPECT_EQ(ShotTally::Made[&arena.Server->Scene], 6);
  for (const auto& client : arena.Clients) EXPECT_EQ(ShotTally::Made[&client->Scene], 6);
}

TEST(Minigun, AHostShowsARemoteBurstOnceAndDamagesOnce) {
  Battle arena(true);
  arena.Join();
  const NetworkObjectId shooter = arena.Spawn(ArmedHuman(1, WeaponType::Minigun), {0.0f, 0.0f, 0.0f});
  const NetworkObjectId target = arena.Spawn(ArmedBot(1001, WeaponType::Cannon), {0.0f, 0.0f, 5.0f});
  WeaponOn<Minigun>(*arena.Clients[0], shooter).OnFingerUp();
  arena.Run(1.5f);
  EXPECT_EQ(RobotOn(*arena.Server, target).Hits.size(), 6u);
  EXPECT_EQ(ShotTally::Made[&arena.Server->Scene], 6);
  EXPECT_EQ(ShotTally::Made[&arena.Clients[0]->Scene], 6);
}

TEST(Minigun, ABotsPressFiresABurstByItself) {
  Battle arena(true);
  const NetworkObjectId bot = arena.Spawn(ArmedBot(1001, WeaponType::Minigun), {0.0f, 0.0f, 0.0f});
  const NetworkObjectId target = arena.Spawn(ArmedHuman(0, WeaponType::Cannon), {0.0f, 0.0f, 5.0f});
  Minigun& gun = WeaponOn<Minigun>(*arena.Server, bot);
  gun.OnFingerDown();
  arena.Run(0.25f);
  EXPECT_EQ(ShotTally::Made[&arena.Server->Scene], 0);
  arena.Run(0.1f);
  EXPECT_EQ(gun.ProjectileCount, 3);
  arena.Run(1.0f);
  // Bot damage is drawn once from [20, 21).
  EXPECT_EQ(RobotOn(*arena.Server, target).Hits, Volley(20, 1001));
}

TEST(Minigun, PressesDuringTheWaitAndFrozenReleasesDoNothing) {
  Battle arena(true);
  arena.Server->Assets.Minigun.AttackInterval = 1.0f;
  const NetworkObjectId robot = arena.Spawn(ArmedHuman(0, WeaponType::Minigun), {0.0f, 0.0f, 0.0f});
  Minigun& gun = WeaponOn<Minigun>(*arena.Server, robot);
  gun.OnFingerUp();
  arena.Run(0.8f);  // the burst ended, the wait has not
  EXPECT_FALSE(gun.IsAttacking());
  EXPECT_TRUE(gun.IsCooldownWaiting());
  gun.OnFingerDown();
  EXPECT_FALSE(gun.IsAttacking());
  arena.Run(0.3f);

  gun.IsFrozen = true;
  gun.OnFingerDown();
  gun.OnFingerUp();
  EXPECT_TRUE(gun.IsAttacking());  // spun up, and stays so until a later burst ends
  EXPECT_EQ(gun.ProjectileCount, 3);
}

TEST(Minigun, TheServerHoldsABurstClaimToTheLevelAndBoost) {
  Battle arena(false);
  arena.Join();
  PlayerData record = ArmedHuman(1, WeaponType::Minigun);
  record.WeaponLevel = 3;
  record.Equipment = EquipmentType::PowerUp;
  const std::vector<Data_Weapon> weapons{{.Weapon = WeaponType::Minigun,
                                          .Data_Damage = {40, 45, 50},
                                          .Data_Ulti_Damage = {},
                                          .Data_Ulti_Cooldown = {},
                                          .Data_Projectile_Cooldown = {}}};
  Data_Equipment equipment;
  equipment.Data_PowerUp.Level_DamageMultiplier = {1.25f, 1.5f};
  struct Case {
    int Claimed;
    float Boost;  // the factor of the server's copy of the weapon; 1 while its boost is off
    int Allowed;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : {Case{60, 1.0f, 50}, Case{75, 1.5f, 75}, Case{76, 1.5f, 75}, Case{75, 1.25f, 62},
                        Case{-5, 1.5f, 0}, Case{200, 9.0f, 75}, Case{60, nan, 50}}) {
    EXPECT_EQ(ShotLimit::Bound({c.Claimed, 1.0f}, {&weapons, &equipment}, record, 40, 1.0f, c.Boost).Damage, c.Allowed)
        << c.Claimed << " at " << c.Boost;
  }
  record.Equipment = EquipmentType::Healer;
  record.WeaponLevel = 99;  // beyond the table: its last level
  EXPECT_EQ(ShotLimit::MaxDamage({&weapons, &equipment}, record, 40, 1.5f), 50) << "no boost without the item";
  EXPECT_EQ(ShotLimit::MaxDamage({}, record, 40), 40);

  const NetworkObjectId shooter = arena.Spawn(ArmedHuman(1, WeaponType::Minigun), {0.0f, 0.0f, 0.0f});
  const NetworkObjectId target = arena.Spawn(ArmedBot(1001, WeaponType::Cannon), {0.0f, 0.0f, 5.0f});
  WeaponOn<Minigun>(*arena.Clients[0], shooter).SpawnProjectileServerRpc(5000);
  arena.Run(1.5f);
  EXPECT_EQ(RobotOn(*arena.Server, target).Hits, Volley(40, 1));
}

}  // namespace
}  // namespace Gearvolt
