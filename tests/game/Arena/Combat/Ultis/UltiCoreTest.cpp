#include <gtest/gtest.h>

#include "UltiFixture.h"

// The ulti's charge: a countdown of whole seconds from the first spawn and after each use, the
// time left carried over a death, and a server that takes a use only from the robot's owner.
namespace Gearvolt {
namespace {

struct CountdownCase {
  float Cooldown;
  float ChargedAfter;
  float LeftWhenCharged;
};

TEST(UltiCore, ChargesAfterTheWholeSecondsOfItsCooldown) {
  for (const CountdownCase c : {CountdownCase{3.0f, 3.0f, 0.0f}, {3.5f, 3.0f, 0.5f}, {0.5f, 0.0f, 0.5f}}) {
    SCOPED_TRACE(c.Cooldown);
    UltiMatch match(true, 0);
    match.Records->Data_Ulti_Boxer.UltiCooldown = c.Cooldown;
    PlayerData own = Record(0);
    own.Weapon = WeaponType::Boxer;
    const NetworkObjectId robot = match.Spawn(own);
    const Ulti_Boxer& ulti = match.Ulti<Ulti_Boxer>(*match.Server, robot);
    if (c.ChargedAfter > 0.0f) {
      match.RunSeconds(c.ChargedAfter - 0.15f);
      EXPECT_FALSE(ulti.IsUltiAvailable);
      match.RunSeconds(0.2f);
    }
    EXPECT_TRUE(ulti.IsUltiAvailable);
    EXPECT_FLOAT_EQ(ulti.GetRemainingCooldown(), c.LeftWhenCharged);
  }
}

TEST(UltiCore, OnlyTheLocalPlayersUltiIsBoundAndCharging) {
  UltiMatch match(false, 1);
  PlayerData human = Record(1);
  human.Weapon = WeaponType::Cannon;
  const NetworkObjectId mine = match.Spawn(human, 1);
  PlayerData bot = Record(1001);
  bot.Weapon = WeaponType::Cannon;
  const NetworkObjectId other = match.Spawn(bot);
  RobotPeer& client = *match.Clients[0];
  EXPECT_EQ(client.Part<UltiManager>(mine).CurrentUlti(), &match.Ulti<Ulti_Cannon>(client, mine));
  EXPECT_FALSE(match.Ulti<Ulti_Cannon>(client, mine).IsUltiAvailable);
  // Every peer knows whose ulti it is; nobody binds a bot's or another robot's.
  for (RobotPeer* peer : match.Peers()) EXPECT_EQ(match.Ulti<Ulti_Cannon>(*peer, other).OwnerId, 1001);
  EXPECT_EQ(client.Part<UltiManager>(other).CurrentUlti(), nullptr);
  EXPECT_EQ(match.Server->Part<UltiManager>(mine).CurrentUlti(), nullptr);
  EXPECT_TRUE(match.Ulti<Ulti_Cannon>(client, other).IsUltiAvailable);
}

struct CarryCase {
  const char* Name;
  float DieAfter;
  float Saved;
};

TEST(UltiCore, TheTimeLeftAtDeathCarriesOverToTheRespawn) {
  // 3 s cool-down: a death in the first second saves the whole of it; a death when charged saves
  // nothing, so the respawn is charged at once.
  for (const CarryCase c : {CarryCase{"early", 0.5f, 3.0f}, {"mid", 1.5f, 2.0f}, {"charged", 3.5f, 0.0f}}) {
    SCOPED_TRACE(c.Name);
    UltiMatch match(true, 0);
    match.Records->Data_Ulti_Boxer.UltiCooldown = 3.0f;
    PlayerData own = Record(0);
    own.Weapon = WeaponType::Boxer;
    const NetworkObjectId first = match.Spawn(own);
    match.RunSeconds(c.DieAfter - 2.0f * FrameSeconds);
    match.Server->Health(first).OnDead.Raise();
    EXPECT_FLOAT_EQ(PlayerManager::LocalPlayerRemaningUltiCooldown, c.Saved);
    match.Server->Manager.FindObject(first)->Despawn();
    match.Run(2);

    const NetworkObjectId second = match.Spawn(own);
    const Ulti_Boxer& ulti = match.Ulti<Ulti_Boxer>(*match.Server, second);
    EXPECT_FLOAT_EQ(ulti.GetRemainingCooldown(), c.Saved);
    EXPECT_EQ(ulti.IsUltiAvailable, c.Saved < 1.0f);
    match.RunSeconds(c.Saved + 0.1f);
    EXPECT_TRUE(ulti.IsUltiAvailable);
  }
}

TEST(UltiCore, TheServerTakesAUseOnlyFromTheOwnersClientAndNotBeforeItCouldCharge) {
  UltiMatch match(false, 2);
  PlayerData boxer = Record(1);
  boxer.Weapon = WeaponType::Boxer;
  const NetworkObjectId robot = match.Spawn(boxer, 1);
  match.RunSeconds(2.2f);
  const Ulti_Boxer& onServer = match.Ulti<Ulti_Boxer>(*match.Server, robot);

  match.Ulti<Ulti_Boxer>(*match.Clients[1], robot).PlayUltiAttackServerRpc();  // another player
  match.Run(3);
  EXPECT_EQ(onServer.ActiveBuffs(), 0);

  match.Ulti<Ulti_Boxer>(*match.Clients[0], robot).PlayUltiAttackServerRpc();
  match.Ulti<Ulti_Boxer>(*match.Clients[0], robot).PlayUltiAttackServerRpc();  // a second, uncharged
  match.Run(3);
  EXPECT_EQ(onServer.ActiveBuffs(), 1);
}

}  // namespace
}  // namespace Gearvolt
