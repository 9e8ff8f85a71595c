#include <gtest/gtest.h>

#include "tests/game/Arena/Combat/Weapons/CombatFixture.h"

namespace Gearvolt {
namespace {

/// A host whose own robot fires a cannon at whatever stands ahead of it.
struct Range : Battle {
  explicit Range(GameMode mode = GameMode::FFA) : Battle(true) {
    PlayerData record = ArmedHuman(0, WeaponType::Cannon, Teams::TeamA);
    record.GameMode = mode;
    Shooter = Spawn(record, {0.0f, 0.0f, 0.0f});
  }
  Cannon& Gun() { return WeaponOn<Cannon>(*Server, Shooter); }
  StandInRobot& Robot(NetworkObjectId id) { return RobotOn(*Server, id); }
  NetworkObjectId Shooter = 0;
};

TEST(Projectile, FliesThroughItsOwnerAndStopsAtAWallWithoutDamage) {
  Range range;
  SceneObject& wall = range.Server->Scene.Create("Wall");
  wall.GetTransform().SetPosition({0.0f, 1.0f, 8.0f});
  wall.Add<BoxCollider>({.Size = {10.0f, 3.0f, 0.5f}});
  const NetworkObjectId aside = range.Spawn(ArmedBot(1001, WeaponType::Cannon), {5.0f, 0.0f, 8.0f});
  // The owner's own robot sits around the muzzles: the balls leave it behind.
  range.Gun().OnFingerUp();
  // The wall's near face is at z = 8 - 0.25 = 7.75. The balls are still open at 0.3 s, which shows
  // that the owner's robot did not stop them, and closed by 0.6 s.
  range.Run(0.3f);
  for (const Projectile* ball : range.Server->Scene.FindAll<Projectile>()) EXPECT_FALSE(ball->IsClosed());
  range.Run(0.3f);
  for (const Projectile* ball : range.Server->Scene.FindAll<Projectile>()) EXPECT_TRUE(ball->IsClosed());
  EXPECT_TRUE(range.Robot(aside).Hits.empty());
  EXPECT_TRUE(range.Robot(range.Shooter).Hits.empty());
}

TEST(Projectile, TwoCollidersOfOneRobotGiveOneHit) {
  Range range;
  const NetworkObjectId target = range.Spawn(ArmedBot(1001, WeaponType::Cannon), {0.0f, 0.0f, 6.0f});
  SceneObject& arm = range.Server->Scene.Create("Arm", &range.Robot(target).GetTransform());
  arm.GetTransform().SetLocalPosition({0.0f, 1.0f, -0.9f});
  arm.Add<BoxCollider>({.Size = Vector3(0.4f), .IsTrigger = true});
  // Wide enough for one blast to take in both the arm and the body. If colliders were counted
  // instead of robots, two balls would give more than two hits.
  range.Server->Assets.Cannon.DamageAreaRadius = 3.0f;
  range.Gun().OnFingerUp();
  range.Run(1.0f);
  EXPECT_EQ(range.Robot(target).Hits.size(), 2u);  // one a ball
}

TEST(Projectile, TeamMatesAreSparedOnlyInTeamMatches) {
  struct Case {
    GameMode Mode;
    int MateHits;
  };
  for (const Case& c : {Case{GameMode::FFA, 2}, Case{GameMode::Duello, 2}, Case{GameMode::TeamDeathmatch, 0}}) {
    Range range(c.Mode);
    const NetworkObjectId mate = range.Spawn(ArmedBot(1001, WeaponType::Cannon, Teams::TeamA), {-1.0f, 0.0f, 6.0f});
    const NetworkObjectId enemy = range.Spawn(ArmedBot(1002, WeaponType::Cannon, Teams::TeamB), {1.0f, 0.0f, 6.0f});
    range.Gun().OnFingerUp();
    range.Run(1.0f);
    EXPECT_EQ(static_cast<int>(range.Robot(mate).Hits.size()), c.MateHits) << static_cast<int>(c.Mode);
    // The enemy's two hits in each mode show that the volley arrived, so a mate's zero comes from
    // being spared and not from a miss.
    EXPECT_EQ(range.Robot(enemy).Hits.size(), 2u) << static_cast<int>(c.Mode);
  }
}

TEST(Projectile, OnlyTheFirstBallOfAVolleyCarriesThePowerUpToEveryoneItReaches) {
  Range range;
  std::vector<NetworkObjectId> targets;
  for (float x : {-1.2f, 0.0f, 1.2f})
    targets.push_back(
        range.Spawn(ArmedBot(1001 + static_cast<int>(targets.size()), WeaponType::Cannon), {x, 0.0f, 6.0f}));
  range.Robot(range.Shooter).Slot = PowerUpType::Frost;
  range.Gun().OnFingerUp();
  std::vector<PowerUpType> carried;
  // Read before any time runs, while both balls are still in the scene.
  for (const Projectile* ball : range.Server->Scene.FindAll<Projectile>()) carried.push_back(ball->CarriedPowerUp());
  EXPECT_EQ(carried, (std::vector<PowerUpType>{PowerUpType::Frost, PowerUpType::None}));
  range.Run(1.0f);
  // One entry for each target although two balls were fired: the first brings the frost to all
  // three, the second brings none.
  for (NetworkObjectId target : targets) EXPECT_EQ(range.Robot(target).Frosts, std::vector<int>{0});
}

TEST(Projectile, IsGoneTwoSecondsAfterItIsMadeWhateverItsLifetime) {
  World world;
  SceneObject& shot = world.Instantiate(
      [](SceneObject& root) {
        root.Add<RigidBody>({.UseGravity = false});
        root.Add<BoxCollider>({.Size = Vector3(0.3f), .IsTrigger = true});
        root.Add<Projectile>({._speed = 10.0f, ._lifeTime = 5.0f});
      },
      "Shot");
  const Handle<SceneObject> handle = shot;
  // 115 frames are about 1.92 s, and the ten below make about 2.08 s, so the two checks lie on
  // either side of two seconds and far below the 5 s lifetime.
  for (int frame = 0; frame < 115; ++frame) world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(handle);
  for (int frame = 0; frame < 10; ++frame) world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace Gearvolt
