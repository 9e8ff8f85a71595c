// Alice uses each equipment item through her own screen on a server that is no client: the use
// runs once on every peer, and the server decides its effect with the level Alice's phone sent.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ServedArena.h"
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Equipment/EquipmentBase.h"
#include "game/Arena/Combat/Equipment/Mine.h"
#include "game/Data/Database.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {
namespace {

class ServedItems : public EitherSide {};

// Looks through the robot's children on that one peer, so each peer's copy is reached separately.
// A missing item throws, which ends the test with a reason.
EquipmentBase& Item(const ServedPeer& peer, NetworkObjectId robot, EquipmentType type) {
  for (EquipmentBase* item : peer.Robot(robot).GetAllInChildren<EquipmentBase>(true)) {
    if (item->Equipment() == type) return *item;
  }
  throw std::runtime_error("no such item on the robot");
}

// Counts only network objects spawned on this peer, so a mine that the server removed but a client
// still shows is noticed.
int Mines(const ServedPeer& peer) {
  int count = 0;
  for (const auto& [id, object] : peer.Manager.SpawnedObjects()) count += object->Object().Get<Mine>() ? 1 : 0;
  return count;
}

// Before may be null and is then skipped; Check is called for each case and so must be set.
struct ItemCase {
  EquipmentType Item;
  /// Done on the server before the use, or nothing.
  std::function<void(ServedArena&)> Before;
  /// The effect, checked a moment after the use.
  std::function<void(ServedArena&)> Check;
};

// Each case gets a new arena, so lost health, active items and mines do not reach the next one.
TEST_P(ServedItems, EachItemRunsOnceOnEveryPeerAndTheServerDecidesItsEffect) {
  const ItemCase cases[] = {
      {EquipmentType::Shield, nullptr,
       [](ServedArena& arena) {
         PlayerHealthHandler& alice = arena.Server->Health(arena.AliceRobot);
         const int before = alice.Health();
         // Hits the server's copy directly, without a shot, while the shield from the tap is still
         // up.
         alice.TakeDamage(300, arena.BobId);
         EXPECT_EQ(alice.Health(), before) << "the shield takes the hit";
       }},
      {EquipmentType::Healer,
       [](ServedArena& arena) { arena.Server->Health(arena.AliceRobot).TakeDamage(600, arena.BobId); },
       [](ServedArena& arena) {
         const int percent = arena.Data().Data_Equipment.Data_Healer.Level_HealPercentage.front();
         const int max = arena.Server->Health(arena.AliceRobot).MaxHealth;
         for (const ServedPeer* peer : arena.Peers()) {
           // A lower bound, in whole numbers: with a maximum of 4000 and 10 percent, health must
           // be at least 4000 - 600 + 400 = 3800 on every peer.
           EXPECT_GE(arena.HealthOn(*peer, arena.AliceRobot), max - 600 + max * percent / 100) << "healed";
         }
       }},
      {EquipmentType::Dash, nullptr,
       [](ServedArena& arena) {
         // Read on Alice's own peer, where her touches are handled; the speed must exceed 7.5.
         const auto& drive = arena.Alice->Robot(arena.AliceRobot).Get<DriveKit::ThirdPersonController>();
         EXPECT_GT(drive->MoveSpeed, 5.0f + 2.5f) << "Alice drives faster";
       }},
      {EquipmentType::PowerUp, nullptr,
       [](ServedArena& arena) {
         const int full = arena.HealthOn(*arena.Server, arena.BobRobot);
         arena.Drag("AimStick", 1.0f, 0.0f);
         arena.Run(1.5f);
         const float boost = arena.Data().Data_Equipment.Data_PowerUp.Level_DamageMultiplier.front();
         // The boosted damage is cut to a whole number per ball before doubling: 1.5 times 25
         // gives 37, so two balls take 74, not 75.
         const int ball = static_cast<int>(boost * static_cast<float>(arena.Data().CannonSO->Damage));
         EXPECT_EQ(full - arena.HealthOn(*arena.Server, arena.BobRobot), 2 * ball) << "both balls boosted";
       }},
      {EquipmentType::Mine, nullptr,
       [](ServedArena& arena) {
         for (const ServedPeer* peer : arena.Peers()) EXPECT_EQ(Mines(*peer), 1) << "one mine, seen everywhere";
         const int full = arena.HealthOn(*arena.Server, arena.BobRobot);
         arena.Run(1.5f);  // the mine arms
         // Bob is moved on his own peer to about 0.36 from the origin, where Alice used the item.
         // The second that follows lets the move reach the server and the mine's removal reach
         // every peer.
         arena.Bob->Robot(arena.BobRobot).Get<NetworkIdentity>()->Teleport({0.3f, 0.0f, 0.2f});
         arena.Run(1.0f);
         const int damage = arena.Data().Data_Equipment.Data_Miner.Level_Damage.front();
         EXPECT_EQ(full - arena.HealthOn(*arena.Server, arena.BobRobot), damage) << "Bob drove onto it";
         for (const ServedPeer* peer : arena.Peers()) EXPECT_EQ(Mines(*peer), 0) << "and it is gone everywhere";
       }},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << static_cast<int>(c.Item));
    ServedArena arena(HostedByAlice());
    arena.Start(WeaponType::Cannon, c.Item, {4.0f, 0.0f, 0.0f});
    std::map<const ServedPeer*, int> uses;
    for (ServedPeer* peer : arena.Peers()) {
      // Added after Start and before the tap, so only this use is counted. The peer is captured by
      // value, so the count does not depend on Current.
      Item(*peer, arena.AliceRobot, c.Item).OnActionBegun.Add(&uses, 0, [&uses, peer](const EquipmentUse&) {
        ++uses[peer];
      });
    }
    if (c.Before) c.Before(arena);
    // Gives the damage done by Before time to reach the clients before the item is used.
    arena.Run(0.2f);
    arena.Tap("EquipmentButton");
    arena.Run(0.3f);
    for (const ServedPeer* peer : arena.Peers()) {
      // A peer on which the use never ran reads as 0 here and fails.
      EXPECT_EQ(uses[peer], 1) << "the use runs once on each peer";
      EXPECT_TRUE(Item(*peer, arena.AliceRobot, c.Item).IsActive());
    }
    c.Check(arena);
    // The handlers refer to `uses`, which is destroyed before the arena, so they are removed under
    // the same key while both still exist.
    for (ServedPeer* peer : arena.Peers()) Item(*peer, arena.AliceRobot, c.Item).OnActionBegun.RemoveAll(&uses);
  }
}

// Bool gives false and true, so the five items run on a separate server and again on Alice's
// hosting phone, ten arenas in all.
INSTANTIATE_TEST_SUITE_P(Sides, ServedItems, ::testing::Bool(), SideName);

}  // namespace
}  // namespace Gearvolt
