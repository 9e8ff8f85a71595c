/*
 * Follows equipment from the click on a button, or the remote call behind it, to its effect on
 * each peer and to the end of that effect. The tests cover who may trigger a use, how the cooldown
 * is kept by both button and server, and which table entry a level selects. Some go through the
 * button, some send the remote call directly, and some call Act on one peer's item to skip both.
 * Exact numbers come from the fixture's tables, its 8 s cooldown and its 4 s default duration, and
 * from a starting health of 1200.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "EquipmentFixture.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {
namespace {

/// Who plays the robot that uses its item, and who merely watches.
struct Player {
  const char* Name;
  // True when the server's peer is also a player's device, false for a dedicated server.
  bool Host;
  /// The host plays the robot itself; otherwise the first client does, the second watches.
  bool HostOwns;
};

// A dedicated server that plays the robot itself is left out, since such a server has no player.
constexpr Player Players[] = {
    {"the host's own robot", true, true},
    {"a client of a hosting phone", true, false},
    {"a client of a dedicated server", false, false},
};

constexpr EquipmentType Items[] = {EquipmentType::Healer, EquipmentType::Dash, EquipmentType::Shield,
                                   EquipmentType::PowerUp, EquipmentType::Mine};

/// Counts the uses that begin on each peer.
struct UseCounter {
  // A peer that saw no use has no entry and reads as 0.
  std::map<World*, int> Begun;
  // Call it once the robot exists on all peers. The callbacks keep this counter's address, so it
  // must stay where it is for as long as the arena runs.
  void Watch(EquipmentArena& arena, NetworkObjectId robot, EquipmentType type) {
    for (RobotPeer* peer : arena.Peers()) {
      World* world = &peer->Scene;
      arena.Items(*peer, robot).ItemOf(type)->OnActionBegun.Add(this, 1, [this, world](const EquipmentUse&) {
        ++Begun[world];
      });
    }
  }
};

// Each of the 15 combinations gets a fresh arena, so no cooldown or effect carries over from one
// item to the next.
TEST(Equipment, EveryItemWorksOnceOnEveryPeerWhoeverDecides) {
  for (const Player& setup : Players) {
    for (EquipmentType type : Items) {
      const std::string what = fmt::format("{} using item {}", setup.Name, static_cast<int>(type));
      EquipmentArena arena(setup.Host, 2);
      RobotPeer& owner = setup.HostOwns ? *arena.Server : *arena.Clients[0];
      // The robot's unique id is made from this client id, which is what lets the owner's use be
      // accepted.
      const ClientId ownerId = setup.HostOwns ? ServerClientId : owner.Manager.LocalClientId();
      const NetworkObjectId robot = arena.Robot(static_cast<int>(ownerId), Teams::TeamA, {0, 0, 0}, type, ownerId);
      // Takes the robot from 1200 to 900, which gives the healer something to restore and the
      // shield check a known starting point.
      arena.Server->Health(robot).TakeDamage(300, 77);
      arena.Run(2);
      UseCounter uses;
      uses.Watch(arena, robot, type);
      // Read before the click, so the dash can be checked as a difference and its end as a return
      // to this value.
      const float speed = owner.Part<DriveKit::ThirdPersonController>(robot).MoveSpeed;

      arena.ItemButton(owner, robot).Clicked.Raise();
      // Gives the use time to reach the server and come back out to the other peers.
      arena.Run(3);
      // Exactly one matters most on the owner, where the server's answer must not start the same
      // use a second time.
      for (RobotPeer* peer : arena.Peers()) EXPECT_EQ(uses.Begun[&peer->Scene], 1) << what;
      switch (type) {
        case EquipmentType::Healer:  // 10 % of 1200 at once
          for (RobotPeer* peer : arena.Peers()) EXPECT_EQ(peer->Health(robot).Health(), 1020) << what;
          break;
        case EquipmentType::Dash:
          EXPECT_FLOAT_EQ(owner.Part<DriveKit::ThirdPersonController>(robot).MoveSpeed, speed + 3.0f) << what;
          break;
        case EquipmentType::Shield:
          arena.Server->Health(robot).TakeDamage(300, 77);
          EXPECT_EQ(arena.Server->Health(robot).Health(), 900) << what << ": the server's health is shielded";
          break;
        case EquipmentType::PowerUp:
          // When the host owns the robot, both entries are the same peer and it is simply checked
          // twice.
          for (RobotPeer* peer : {&owner, arena.Server.get()}) {
            EXPECT_TRUE(arena.Gun(*peer, robot).IsPowerUpEquipmentActive) << what;
            EXPECT_FLOAT_EQ(arena.Gun(*peer, robot).PowerUpEquipmentMultiplier, 1.2f) << what;
          }
          break;
        default:
          for (RobotPeer* peer : arena.Peers()) {
            ASSERT_EQ(arena.Mines(*peer).size(), 1u) << what;
            // The synchronised id ties the mine to the robot that laid it, and it must have
            // arrived on the watching client too.
            EXPECT_EQ(arena.Mines(*peer).front()->LayerIdSync.Value(), static_cast<int>(ownerId)) << what;
          }
          EXPECT_EQ(arena.Mines(*arena.Server).front()->ExplosionDamage(), 300) << what;
      }

      // 4.2 s outlasts every effect at level 1 but stays inside the 8 s cooldown, so the counts
      // must still be 1.
      arena.RunSeconds(EquipmentArena::Duration + 0.2f);
      EXPECT_FLOAT_EQ(owner.Part<DriveKit::ThirdPersonController>(robot).MoveSpeed, speed) << what;
      EXPECT_FALSE(arena.Server->Health(robot).IsShieldActive) << what;
      EXPECT_FALSE(arena.Gun(*arena.Server, robot).IsPowerUpEquipmentActive) << what;
      for (RobotPeer* peer : arena.Peers()) EXPECT_EQ(uses.Begun[&peer->Scene], 1) << what;
    }
  }
}

TEST(Equipment, TheServerTakesOnlyUsesItCanVouchFor) {
  EquipmentArena arena(false, 2);
  const auto id = static_cast<int>(arena.Clients[0]->Manager.LocalClientId());
  const NetworkObjectId robot = arena.Robot(id, Teams::TeamA, {0, 0, 0}, EquipmentType::Shield, id);
  UseCounter uses;
  uses.Watch(arena, robot, EquipmentType::Shield);
  EquipmentManager& own = arena.Items(*arena.Clients[0], robot);
  // Sends the remote call without the button, so what is tested is the server's own judgement and
  // not the button's.
  own.UseEquipmentServerRpc(1);
  arena.Run(3);
  // A valid use has to pass first; otherwise the refusals below could come from a call that never
  // arrives.
  ASSERT_EQ(uses.Begun[&arena.Server->Scene], 1);

  // Waits out the cooldown of that first use, so that each refusal is due to its named reason.
  arena.RunSeconds(EquipmentArena::Cooldown);
  const struct {
    const char* Name;
    RobotPeer* Sender;
    int Level;
  } refused[] = {
      {"no level", arena.Clients[0].get(), 0},
      {"a level past the table", arena.Clients[0].get(), 6},
      {"another player's client", arena.Clients[1].get(), 1},
  };
  for (const auto& use : refused) {
    arena.Items(*use.Sender, robot).UseEquipmentServerRpc(use.Level);
    arena.Run(3);
    EXPECT_EQ(uses.Begun[&arena.Server->Scene], 1) << use.Name;
    EXPECT_EQ(uses.Begun[&arena.Clients[1]->Scene], 1) << use.Name << ": nothing is shown either";
  }
  // Accepted a few frames after the refused calls, which shows that a refused call starts no
  // cooldown. The count goes from 1 to 2, not 3, because the repeat is dropped.
  own.UseEquipmentServerRpc(5);
  own.UseEquipmentServerRpc(5);  // within the cooldown of the first
  arena.Run(3);
  EXPECT_EQ(uses.Begun[&arena.Server->Scene], 2);
  // Already past the 2 s of level 1, so a shield that still holds proves that the level sent with
  // the call was used.
  arena.RunSeconds(2.5f);
  EXPECT_TRUE(arena.Server->Health(robot).IsShieldActive) << "level 5 lasts 4 s";
  arena.RunSeconds(2.0f);
  EXPECT_FALSE(arena.Server->Health(robot).IsShieldActive);
}

TEST(Equipment, TheButtonCoolsDownFromTheClickAndComesBackWithASqueeze) {
  EquipmentArena arena(true, 0);
  const NetworkObjectId robot = arena.Robot(0, Teams::TeamA, {0, 0, 0}, EquipmentType::Shield);
  UseCounter uses;
  uses.Watch(arena, robot, EquipmentType::Shield);
  Button& button = arena.ItemButton(*arena.Server, robot);
  const Label& icon = *button.Object().GetTransform().Find("EquipmentIcon")->Object().Get<Label>();

  button.Clicked.Raise();
  arena.Run(1);
  EXPECT_FALSE(button.Interactable);
  EXPECT_FLOAT_EQ(icon.Tint.A, 0.25f);
  // Raising the event directly does not depend on Interactable, so the click has to be refused by
  // its handler.
  button.Clicked.Raise();  // ignored while cooling
  // Ends about 7.8 s after the click, still inside the cooldown.
  arena.RunSeconds(EquipmentArena::Cooldown - 0.2f);
  EXPECT_EQ(uses.Begun[&arena.Server->Scene], 1);
  EXPECT_FLOAT_EQ(icon.Tint.A, 0.25f) << "dim for the whole cooldown";

  // Now about 8.1 s after the click: the button is back and the squeeze is caught while still
  // running.
  arena.RunSeconds(0.3f);
  EXPECT_TRUE(button.Interactable);
  EXPECT_FLOAT_EQ(icon.Tint.A, 1.0f);
  EXPECT_LT(icon.GetTransform().LocalScale().x, 0.99f) << "the squeeze";
  // The button already works during the squeeze; the animation does not delay the next use.
  button.Clicked.Raise();
  arena.Run(1);
  EXPECT_EQ(uses.Begun[&arena.Server->Scene], 2);
  arena.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f);
}

TEST(Equipment, ARobotWithoutAnItemHasNoButton) {
  EquipmentArena arena(true, 0);
  const NetworkObjectId robot = arena.Robot(0, Teams::TeamA, {0, 0, 0}, EquipmentType::None);
  EXPECT_FALSE(arena.ItemButton(*arena.Server, robot).Object().ActiveSelf());
  // Chosen can be null, so callers have to allow for a robot that carries nothing.
  EXPECT_EQ(arena.Items(*arena.Server, robot).Chosen(), nullptr);
}

TEST(Equipment, ItemsReadTheValuesOfTheirLevel) {
  EquipmentArena arena(true, 0);
  const NetworkObjectId robot = arena.Robot(0, Teams::TeamA, {0, 0, 0});
  const struct {
    const char* Name;
    EquipmentType Type;
    int Level;
    float Duration;
  } durations[] = {
      {"shield at level 1", EquipmentType::Shield, 1, 2.0f},
      {"shield at the top", EquipmentType::Shield, 5, 4.0f},
      {"dash, which the hangar sells by duration", EquipmentType::Dash, 3, 2.0f},
      {"healer, by its own duration", EquipmentType::Healer, 5, EquipmentArena::Duration},
  };
  EquipmentManager& items = arena.Items(*arena.Server, robot);
  // The healer is the one row that ignores its level: its table holds percentages, so it returns
  // the 4 s of its design.
  for (const auto& read : durations) {
    EXPECT_FLOAT_EQ(items.ItemOf(read.Type)->DurationAt(read.Level), read.Duration) << read.Name;
  }
  // Act skips click, remote call and cooldown. It also works on items the robot did not choose, as
  // this robot carries a shield.
  items.ItemOf(EquipmentType::PowerUp)->Act({.Level = 5, .Owner = true, .Server = true});
  EXPECT_FLOAT_EQ(arena.Gun(*arena.Server, robot).PowerUpEquipmentMultiplier, 1.6f) << "the last entry";
  items.ItemOf(EquipmentType::Mine)->Act({.Level = 4, .Owner = true, .Server = true});
  arena.Run(1);
  ASSERT_EQ(arena.Mines(*arena.Server).size(), 1u);
  EXPECT_EQ(arena.Mines(*arena.Server).front()->ExplosionDamage(), 450);
}

TEST(Equipment, OverlappingDashesAddUpAndEndOneByOne) {
  EquipmentArena arena(false, 1);
  (*arena.Levels)[EquipmentType::Dash] = 5;  // 3 s a dash
  const auto id = static_cast<int>(arena.Clients[0]->Manager.LocalClientId());
  const NetworkObjectId robot = arena.Robot(id, Teams::TeamA, {0, 0, 0}, EquipmentType::Dash, id);
  // Both peers need the shorter cooldown, since the owner's button and the server each enforce
  // their own.
  for (RobotPeer* peer : arena.Peers()) arena.Item<Equipment_SpeedUp>(*peer, robot).CooldownTime = 1.0f;
  auto& drive = arena.Clients[0]->Part<DriveKit::ThirdPersonController>(robot);
  const float speed = drive.MoveSpeed;
  Button& button = arena.ItemButton(*arena.Clients[0], robot);
  button.Clicked.Raise();
  arena.RunSeconds(1.2f);
  button.Clicked.Raise();
  arena.Run(2);
  EXPECT_FLOAT_EQ(drive.MoveSpeed, speed + 6.0f);
  // About 3.1 s after the first dash and 1.9 s after the second. Each dash takes back its own 3
  // when it ends, so one share of the speed remains.
  arena.RunSeconds(1.9f);
  EXPECT_FLOAT_EQ(drive.MoveSpeed, speed + 3.0f) << "the first dash ended after its level's 3 s";
  // Passes 4.2 s, when the second dash ends, and the speed is back at its starting value.
  arena.RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(drive.MoveSpeed, speed);
}

TEST(Equipment, TheHealerHealsTeamMatesInItsAreaAtOnceThenOnEveryBeat) {
  EquipmentArena arena(true, 1);
  const NetworkObjectId healer = arena.Robot(1000, Teams::TeamA, {0, 0, 0}, EquipmentType::Healer);
  const NetworkObjectId ally = arena.Robot(1001, Teams::TeamA, {2, 0, 0});
  // Exactly as far from the healer as the ally, so the team alone decides between them.
  const NetworkObjectId enemy = arena.Robot(1002, Teams::TeamB, {0, 0, 2});
  const NetworkObjectId farAlly = arena.Robot(1003, Teams::TeamA, {12, 0, 0});
  // Everyone drops from 1200 to 600, which leaves room for two heals of 180 without reaching the
  // maximum.
  for (NetworkObjectId robot : {healer, ally, enemy, farAlly}) arena.Server->Health(robot).TakeDamage(600, 77);
  auto& item = arena.Item<Equipment_Healer>(*arena.Server, healer);
  item._actionInterval = 1.0f;
  arena.RunSeconds(2.0f);  // idle: the beat still counts up

  item.Act({.Level = 2, .Owner = true, .Server = true});
  // 15 % of 1200 is 180, so 780 means exactly one heal. Two idle seconds at an interval of 1 s
  // must not be paid out as extra heals.
  arena.Run(2);
  RobotPeer& client = *arena.Clients[0];
  EXPECT_EQ(client.Health(healer).Health(), 780) << "15 % at once, the healer included";
  EXPECT_EQ(client.Health(ally).Health(), 780);
  EXPECT_EQ(client.Health(enemy).Health(), 600) << "another team is never healed";
  EXPECT_EQ(client.Health(farAlly).Health(), 600) << "outside the area";
  // One interval later the second heal of 180 arrives: 780 + 180 = 960.
  arena.RunSeconds(1.1f);
  EXPECT_EQ(client.Health(ally).Health(), 960);
  EXPECT_EQ(client.Health(enemy).Health(), 600);
}

}  // namespace
}  // namespace Gearvolt
