#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/InputEvents.h"

namespace Gearvolt {
namespace {

TEST(WeaponSetUp, EachRoleGetsItsOwnConnections) {
  Battle arena(true);
  arena.Join();
  const NetworkObjectId mine = arena.Spawn(ArmedHuman(0, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
  const NetworkObjectId remote = arena.Spawn(ArmedHuman(1, WeaponType::Cannon), {10.0f, 0.0f, 0.0f});
  const NetworkObjectId bot = arena.Spawn(ArmedBot(1001, WeaponType::Cannon), {-10.0f, 0.0f, 0.0f});
  Cannon& own = WeaponOn<Cannon>(*arena.Server, mine);
  Cannon& remoteGun = WeaponOn<Cannon>(*arena.Server, remote);
  Cannon& botGun = WeaponOn<Cannon>(*arena.Server, bot);

  EXPECT_EQ(RobotOn(*arena.Server, bot).BotWeapon, &botGun);
  EXPECT_FLOAT_EQ(RobotOn(*arena.Server, bot).BotReach, botGun.WeaponRadius());
  EXPECT_EQ(RobotOn(*arena.Server, mine).BotWeapon, nullptr);
  EXPECT_NE(own.Handler(), nullptr);
  EXPECT_EQ(remoteGun.Handler(), nullptr);
  EXPECT_EQ(botGun.Handler(), nullptr);
  // Only the unselected weapon stays hidden.
  EXPECT_TRUE(own.Object().ActiveSelf());
  EXPECT_FALSE(WeaponOn<Minigun>(*arena.Server, mine).Object().ActiveSelf());

  InputEvents::OnShootFingerUp.Raise();
  EXPECT_EQ(own.ProjectileCount, 2);
  EXPECT_EQ(remoteGun.ProjectileCount, 3);
  EXPECT_EQ(botGun.ProjectileCount, 3);
  // The client's own robot is its local player there.
  EXPECT_NE(WeaponOn<Cannon>(*arena.Clients[0], remote).Handler(), nullptr);
  EXPECT_EQ(WeaponOn<Cannon>(*arena.Clients[0], mine).Handler(), nullptr);
}

TEST(WeaponSetUp, ASignalForAnotherRobotChangesNothing) {
  Battle arena(false);
  arena.Join();
  const NetworkObjectId robot = arena.Spawn(ArmedHuman(1, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
  CombatPeer& client = *arena.Clients[0];
  const NetworkObjectId other = arena.Spawn(ArmedHuman(2, WeaponType::Cannon), {5.0f, 0.0f, 0.0f});
  Cannon& otherGun = WeaponOn<Cannon>(client, other);
  GameplayEvents::OnSetLocalWeapon.Raise(WeaponType::Cannon, 7);
  EXPECT_EQ(otherGun.Handler(), nullptr);
  // The latest handler hears the local weapon, and it is the local robot's.
  EXPECT_EQ(RobotOn(client, robot).Get<WeaponHandler>()->Weapon, &WeaponOn<Cannon>(client, robot));
  // A dedicated server plays no robot.
  EXPECT_EQ(WeaponOn<Cannon>(*arena.Server, robot).Handler(), nullptr);
}

TEST(WeaponSetUp, TheBarsShowChargesAndRefillAtOneUnitASecond) {
  Battle arena(true);
  const NetworkObjectId robot = arena.Spawn(ArmedHuman(0, WeaponType::Cannon), {0.0f, 0.0f, 0.0f});
  const WeaponHandler& handler = *RobotOn(*arena.Server, robot).Get<WeaponHandler>();
  Slider& ammo = *handler._ammoSlider;
  Slider& refill = *handler._ammoReFillSlider;
  EXPECT_FLOAT_EQ(ammo.Max, 3.0f);
  EXPECT_FLOAT_EQ(refill.Max, 15.0f);
  InputEvents::OnShootFingerUp.Raise();
  EXPECT_FLOAT_EQ(refill.Value(), 10.0f);
  arena.Run(1.0f);
  InputEvents::OnShootFingerUp.Raise();
  EXPECT_NEAR(refill.Value(), 6.0f, 0.05f);
  EXPECT_NEAR(ammo.Value(), 2.0f, 0.05f);
  arena.Run(2.0f);
  EXPECT_NEAR(refill.Value(), 8.0f, 0.05f);
  EXPECT_NEAR(ammo.Value(), 1.0f, 0.05f);
  arena.Run(3.5f);  // the first charge is back
  EXPECT_NEAR(ammo.Value(), 2.0f, 0.05f);
}

}  // namespace
}  // namespace Gearvolt
