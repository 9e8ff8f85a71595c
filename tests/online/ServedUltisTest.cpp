// Alice uses each ulti through her own screen against Bob, another player, on a server that is
// no client: the server's copy alone hurts, and every peer shows each of its hits once.
#include <gtest/gtest.h>

#include <functional>

#include "ServedArena.h"
#include "game/Arena/Combat/Ultis/TurretController.h"
#include "game/Arena/Combat/Ultis/Ulti_Boxer.h"
#include "game/Data/Database.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {
namespace {

class ServedUltis : public EitherSide {};

struct UltiCase {
  WeaponType Weapon;
  /// A push of the ulti control's stick to the east, or a tap after the turret was turned east.
  bool Drag;
  Vector3 BobAt;
  /// What one hit of the ulti takes off; 0 for an ulti that hurts nobody.
  std::function<int(const Database&)> PerHit;
  /// What each peer must show while the ulti works, if anything beyond the hits.
  std::function<bool(const ServedPeer&, NetworkObjectId alice)> Shown;
};

/// The turrets a peer shows, each known as one of Alice's team.
int AlicesTurrets(const ServedPeer& peer) {
  int count = 0;
  for (const auto& [id, object] : peer.Manager.SpawnedObjects()) {
    const TurretController* turret = object->Object().Get<TurretController>();
    count += turret && turret->Team() == Teams::TeamB ? 1 : 0;
  }
  return count;
}

TEST_P(ServedUltis, EachUltiHurtsAnotherPlayerOnTheServerAndEveryPeerShowsEachHitOnce) {
  const UltiCase cases[] = {
      {WeaponType::Cannon,
       false,
       {5.0f, 0.0f, 0.0f},
       [](const Database& d) { return d.Ulties.Data_Ulti_Cannon.Damage; },
       nullptr},
      {WeaponType::Baseball,
       false,
       {1.4f, 0.0f, 0.6f},
       [](const Database& d) { return d.Ulties.Data_Ulti_Baseball.Damage; },
       nullptr},
      {WeaponType::MultipleMissiles,
       true,
       {5.5f, 0.0f, 0.0f},
       [](const Database& d) { return d.Ulties.Data_Ulti_Rocket.Damage; },
       nullptr},
      {WeaponType::Lightning,
       false,
       {4.0f, 0.0f, 0.0f},
       [](const Database& d) { return d.Ulties.Data_Ulti_Tesla.Damage; },
       nullptr},
      {WeaponType::Minigun,
       true,
       {6.0f, 0.0f, 2.0f},
       [](const Database& d) { return d.Ulties.Data_Ulti_Minigun.TurretDamage; },
       [](const ServedPeer& peer, NetworkObjectId) { return AlicesTurrets(peer) == 1; }},
      {WeaponType::Boxer,
       false,
       {6.0f, 0.0f, 0.0f},
       [](const Database&) { return 0; },
       [](const ServedPeer& peer, NetworkObjectId alice) {
         return peer.Robot(alice).GetInChildren<Ulti_Boxer>(true)->ActiveBuffs() == 1;
       }},
  };
  for (const UltiCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "ulti of weapon " << static_cast<int>(c.Weapon));
    ServedArena arena(HostedByAlice());
    arena.Start(c.Weapon, EquipmentType::None, c.BobAt);
    if (!c.Drag) arena.Aim(c.BobAt.x, c.BobAt.z);
    arena.Tally.Clear();
    const int full = arena.HealthOn(*arena.Server, arena.BobRobot);
    const int aliceFull = arena.HealthOn(*arena.Server, arena.AliceRobot);
    if (c.Drag) {
      arena.Drag("UltiControl", 1.0f, 0.0f, 0.3f, 62.0f);
    } else {
      arena.Tap("UltiControl");
    }
    arena.Run(0.8f);
    for (const ServedPeer* peer : arena.Peers()) {
      if (c.Shown) {
        EXPECT_TRUE(c.Shown(*peer, arena.AliceRobot)) << "shown on every peer, once";
      }
    }
    arena.Run(3.5f);
    const int lost = full - arena.HealthOn(*arena.Server, arena.BobRobot);
    const int perHit = c.PerHit(arena.Data());
    EXPECT_EQ(arena.HealthOn(*arena.Server, arena.AliceRobot), aliceFull) << "no ulti hurts its own robot";
    if (perHit == 0) {
      EXPECT_EQ(lost, 0);
      continue;
    }
    ASSERT_GT(lost, 0) << "the ulti reached Bob";
    EXPECT_EQ(lost % perHit, 0) << "whole hits only";
    for (const ServedPeer* peer : arena.Peers()) EXPECT_EQ(arena.HealthOn(*peer, arena.BobRobot), full - lost);
    for (const ServedPeer* peer : arena.Players()) {
      EXPECT_EQ(arena.Tally.HitsShown[peer][arena.BobId], lost / perHit) << "each hit shown once";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, ServedUltis, ::testing::Bool(), SideName);

}  // namespace
}  // namespace Gearvolt
