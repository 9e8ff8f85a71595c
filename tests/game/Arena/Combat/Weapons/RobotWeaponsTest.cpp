#include <gtest/gtest.h>

#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Arena/Combat/Weapons/Minigun.h"
#include "game/Arena/Combat/Weapons/RobotWeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "game/Data/Events/InputEvents.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Physics/RigidBody.h"
#include "tests/game/Arena/Character/RobotFixture.h"

// The weapons on the robot as the match builds it: its identity arms them, its health takes
// their hits, its slot gives up its power-up.
namespace Gearvolt {
namespace {

void BuildBall(SceneObject& root) {
  root.Add<RigidBody>({.UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.3f), .IsTrigger = true});
  root.Add<Projectile>({._speed = 1000.0f, ._lifeTime = 1.5f});
}

Handle<SceneObject> Muzzle(SceneObject& weapon, const char* name, float x) {
  SceneObject& point = weapon.GetWorld().Create(name, &weapon.GetTransform());
  point.GetTransform().SetLocalPosition({x, 0.0f, 0.9f});
  return point;
}

/// Hangs both weapons on the robot and lets its identity arm the recorded one.
void ArmRobot(SceneObject& root, const BalancingAssets& assets) {
  World& world = root.GetWorld();
  // The box that the identity makes a trigger on every robot but the local player's.
  root.Add<BoxCollider>({.Size = {1.4f, 1.8f, 1.4f}, .Center = {0.0f, 0.9f, 0.0f}}).SetEnabled(false);
  SceneObject& cannon = world.Create("Cannon", &root.GetTransform());
  cannon.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  cannon.SetActive(false);
  cannon.Add<WeaponMarker>(WeaponType::Cannon);
  cannon.Add<Cannon>({._projetileSpawnPositions = {Muzzle(cannon, "R", 0.4f), Muzzle(cannon, "L", -0.4f)},
                      ._projectile = BuildBall,
                      ._asset = &assets.Cannon});
  SceneObject& minigun = world.Create("Minigun", &root.GetTransform());
  minigun.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  minigun.SetActive(false);
  minigun.Add<WeaponMarker>(WeaponType::Minigun);
  minigun.Add<Minigun>({._locatorRight = Muzzle(minigun, "R", 0.3f),
                        ._locatorLeft = Muzzle(minigun, "L", -0.3f),
                        ._projectile = BuildBall,
                        ._asset = &assets.Minigun});
  // Added after the weapons, so they wake first.
  root.Add<RobotWeaponCarrier>();
  root.Add<AI_WeaponController>().SetEnabled(false);
  WeaponHandler& handler = root.Add<WeaponHandler>();
  root.Get<NetworkIdentity>()->InitWeapon = [&handler](const PlayerData& record) {
    handler.InitWeapon(record.Weapon, record.UniqueId);
  };
}

struct ArmedMatch : Arena {
  BalancingAssets Assets;
  explicit ArmedMatch(bool host) : Arena(host, 2) {
    Assets.Cannon.SetData({280, 1.0f, 2.0f, 3, 5.0f, 100, 101});
    Assets.Minigun.SetData({40, 0.6f, 6, 0.1f, 4, 1.2f, 20, 21});
    *Extra = [this](SceneObject& root) { ArmRobot(root, Assets); };
  }
  PlayerData Armed(int id, WeaponType weapon) {
    PlayerData record = Record(id);
    record.Weapon = weapon;
    return record;
  }
};

TEST(RobotWeapons, AClientsCannonHurtsTheBotOnceAndEveryPeerSeesTheHealth) {
  ArmedMatch match(false);
  const NetworkObjectId shooter = match.SpawnReady(match.Armed(1, WeaponType::Cannon), 1);
  const NetworkObjectId bot = match.SpawnReady(match.Armed(1001, WeaponType::Minigun), ServerClientId, {0, 0, 6});
  const int full = match.Server->Health(bot).Health();
  // The bot's brain holds its minigun; the human's holds nothing.
  EXPECT_EQ(match.Server->Part<AI_WeaponController>(bot).Weapon(),
            match.Server->RobotObject(bot).GetInChildren<Minigun>());
  EXPECT_EQ(match.Server->Part<AI_WeaponController>(shooter).Weapon(), nullptr);
  Cannon* cannon = match.Clients[0]->RobotObject(shooter).GetInChildren<Cannon>();
  ASSERT_NE(cannon, nullptr);
  InputEvents::OnShootFingerUp.Raise();
  match.RunSeconds(1.0f);
  EXPECT_EQ(match.Server->Health(bot).Health(), full - 2 * 280);
  for (const auto& client : match.Clients) EXPECT_EQ(client->Health(bot).Health(), full - 2 * 280);
  EXPECT_EQ(cannon->ProjectileCount, 2);
}

TEST(RobotWeapons, AHostsBotSpendsItsPowerUpOnTheFirstBullet) {
  ArmedMatch match(true);
  const NetworkObjectId bot = match.SpawnReady(match.Armed(1001, WeaponType::Minigun));
  const NetworkObjectId target = match.SpawnReady(match.Armed(1, WeaponType::Cannon), 1, {0, 0, 5});
  const int full = match.Server->Health(target).Health();
  match.Server->Part<PlayerCombatHandler>(bot).SetPowerUp(PowerUpType::Burn);
  match.Server->RobotObject(bot).GetInChildren<Minigun>()->OnFingerDown();
  match.RunSeconds(1.5f);
  EXPECT_EQ(match.Server->Part<PlayerCombatHandler>(bot).PowerUpTypeSync.Value(), PowerUpType::None);
  // Six bot rounds of 20, and whatever the burn has taken since.
  EXPECT_LE(match.Server->Health(target).Health(), full - 6 * 20);
  EXPECT_EQ(match.Clients[0]->Health(target).Health(), match.Server->Health(target).Health());
}

}  // namespace
}  // namespace Gearvolt
