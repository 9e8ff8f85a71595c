// Alice plays each weapon through her own screen against Bob, another player, on a server that
// is no client: the hit is decided once, on the server, and every peer shows the shot once.
#include <gtest/gtest.h>

#include <functional>

#include "ServedArena.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Arena/Combat/Equipment/EquipmentManager.h"
#include "game/Arena/Combat/Ultis/Ulti_Cannon.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Data/Database.h"
#include "platform/Graphics/ParticleSystem.h"

namespace Gearvolt {
namespace {

class ServedArsenal : public EitherSide {};

struct WeaponCase {
  WeaponType Weapon;
  /// Where Bob stands: east of Alice, so that her turret must turn to hit him.
  Vector3 BobAt;
  /// The shots each peer flies for one use, and how many of them reach Bob.
  int Shots;
  int Hits;
  std::function<int(const Database&)> Damage;
};

TEST_P(ServedArsenal, EachWeaponHurtsAnotherPlayerOnceAndIsShownOnceOnEveryPeer) {
  const WeaponCase cases[] = {
      {WeaponType::Cannon, {4.0f, 0.0f, 0.0f}, 2, 2, [](const Database& d) { return d.CannonSO->Damage; }},
      {WeaponType::Minigun, {4.0f, 0.0f, 0.0f}, 6, 6, [](const Database& d) { return d.MinigunSO->Damage; }},
      {WeaponType::MultipleMissiles,
       {5.7f, 0.0f, 0.0f},
       3,
       3,
       [](const Database& d) { return d.MultipleMissilesSO->Damage; }},
      {WeaponType::Lightning, {3.0f, 0.0f, 0.0f}, 0, 1, [](const Database& d) { return d.Lightning_SO->Damage; }},
      {WeaponType::Baseball, {1.5f, 0.0f, 0.0f}, 0, 1, [](const Database& d) { return d.BaseballSO->Damage; }},
      {WeaponType::Boxer, {1.4f, 0.0f, 0.0f}, 0, 1, [](const Database& d) { return d.BoxerSO->Damage; }},
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << static_cast<int>(c.Weapon));
    ServedArena arena(HostedByAlice());
    arena.Start(c.Weapon, EquipmentType::None, c.BobAt);
    const int full = arena.HealthOn(*arena.Server, arena.BobRobot);
    arena.Tally.Clear();
    arena.Drag("AimStick", 1.0f, 0.0f);
    arena.Run(2.5f);
    const int lost = full - arena.HealthOn(*arena.Server, arena.BobRobot);
    EXPECT_EQ(lost, c.Hits * c.Damage(arena.Data())) << "the server decides each hit once";
    for (const ServedPeer* peer : arena.Peers()) {
      EXPECT_EQ(arena.HealthOn(*peer, arena.BobRobot), full - lost) << "every peer shows Bob's health";
      EXPECT_EQ(arena.Tally.Shots[peer], c.Shots) << "every peer flies its own copy of each shot, once";
    }
    for (const ServedPeer* peer : arena.Players()) {
      EXPECT_EQ(arena.Tally.HitsShown[peer][arena.BobId], c.Hits) << "each player sees each hit once";
    }
  }
}

TEST_P(ServedArsenal, FireAndIceGoFromThePickUpWithTheShotToAnotherPlayerAndShowOnEveryPeer) {
  for (const PowerUpType type : {PowerUpType::Burn, PowerUpType::Frost}) {
    SCOPED_TRACE(type == PowerUpType::Burn ? "fire" : "ice");
    ServedArena arena(HostedByAlice());
    arena.PlacePickUp(type, {0.0f, 0.0f, 0.0f});  // where Alice's robot stands
    arena.Start(WeaponType::Cannon, EquipmentType::None, {4.0f, 0.0f, 0.0f});
    for (const ServedPeer* peer : arena.Peers()) {
      EXPECT_EQ(peer->Robot(arena.AliceRobot).Get<PlayerCombatHandler>()->PowerUpTypeSync.Value(), type)
          << "Alice carries it";
    }
    arena.Drag("AimStick", 1.0f, 0.0f);
    arena.Run(0.6f);
    for (const ServedPeer* peer : arena.Peers()) {
      EXPECT_EQ(peer->Robot(arena.AliceRobot).Get<PlayerCombatHandler>()->PowerUpTypeSync.Value(), PowerUpType::None)
          << "and spent it on the shot";
    }
    if (type == PowerUpType::Frost) {
      for (const ServedPeer* peer : arena.Peers()) {
        EXPECT_TRUE(peer->Health(arena.BobRobot).IsFrosted()) << "Bob freezes on every peer";
      }
      continue;
    }
    const int before = arena.HealthOn(*arena.Server, arena.BobRobot);
    arena.Run(1.2f);  // the first tick of the fire
    EXPECT_EQ(arena.HealthOn(*arena.Server, arena.BobRobot), before - arena.Data().BurnPowerUpSO->DamagePerSecond)
        << "the fire hurts Bob, tick by tick";
    for (const ServedPeer* peer : arena.Players()) {
      const Transform* flames = peer->Robot(arena.BobRobot).GetTransform().Find("BurnFX");
      ASSERT_NE(flames, nullptr);
      EXPECT_TRUE(flames->Object().Get<ParticleSystem>()->IsPlaying()) << "and he burns on every screen";
    }
  }
}

struct ForgedCall {
  const char* What;
  std::function<void(ServedArena&)> Send;
};

// Bob's phone sends the calls of Alice's robot; none of them may do anything anywhere. Alice's
// own phone may claim what it likes for a shot: the server holds it to her record.
TEST_P(ServedArsenal, ServerCallsCountOnlyFromTheirSenderAndClaimsOnlyAsFarAsTheRecordAllows) {
  const ForgedCall forged[] = {
      {"a cannon shot",
       [](ServedArena& a) {
         a.Bob->Robot(a.AliceRobot).GetInChildren<Cannon>(true)->OnProjectileActionSyncServerRpc(5000, 50.0f);
       }},
      {"a cannon ulti",
       [](ServedArena& a) { a.Bob->Robot(a.AliceRobot).GetInChildren<Ulti_Cannon>(true)->SpawnProjectileServerRpc(); }},
      {"a shield",
       [](ServedArena& a) {
         a.Bob->Robot(a.AliceRobot).GetInChildren<EquipmentManager>(true)->UseEquipmentServerRpc(1);
       }},
      {"a frost", [](ServedArena& a) { a.Bob->Health(a.AliceRobot).FrostServerRpc(); }},
      {"a burn", [](ServedArena& a) { a.Bob->Health(a.AliceRobot).BurnEffectServerRpc(); }},
  };
  ServedArena arena(HostedByAlice());
  arena.Start(WeaponType::Cannon, EquipmentType::Shield, {0.0f, 0.0f, 4.0f});  // ahead of Alice's turret
  const int full = arena.HealthOn(*arena.Server, arena.BobRobot);
  for (const ForgedCall& call : forged) {
    SCOPED_TRACE(call.What);
    arena.Tally.Clear();
    call.Send(arena);
    arena.Run(1.5f);
    EXPECT_EQ(arena.HealthOn(*arena.Server, arena.BobRobot), full) << "Bob was not hurt";
    for (const ServedPeer* peer : arena.Peers()) {
      EXPECT_EQ(arena.Tally.Shots[peer], 0) << "no peer shows a shot";
      EXPECT_FALSE(peer->Health(arena.AliceRobot).IsFrosted());
      EXPECT_FALSE(peer->Health(arena.AliceRobot).IsShieldActive);
      EXPECT_FALSE(
          peer->Robot(arena.AliceRobot).GetTransform().Find("BurnFX")->Object().Get<ParticleSystem>()->IsPlaying());
    }
  }
  if (HostedByAlice()) return;  // a host's own shots make no claim
  arena.Alice->Robot(arena.AliceRobot).GetInChildren<Cannon>(true)->OnProjectileActionSyncServerRpc(1000000, 1.0e6f);
  arena.Run(1.5f);
  EXPECT_EQ(full - arena.HealthOn(*arena.Server, arena.BobRobot), 2 * arena.Data().CannonSO->Damage)
      << "each ball at the damage of Alice's level, and not beyond Bob";
}

INSTANTIATE_TEST_SUITE_P(Sides, ServedArsenal, ::testing::Bool(), SideName);

}  // namespace
}  // namespace Gearvolt
