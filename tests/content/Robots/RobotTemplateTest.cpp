/*
 * Runs a server and a client in one process over an in-memory network and checks what a spawned
 * robot becomes on both ends. A Session starts the server, joins the client to it and steps both
 * worlds in turn; nothing travels between the peers unless frames are run. Tests spawn a robot
 * from a player record on the server, run a few frames, then find the copy on either peer by its
 * network id. They cover dressing and weapons, the bot's brain, running tracks and the wreck after
 * a robot is destroyed.
 */
#include <gtest/gtest.h>

#include "content/Arenas/BotBrain.h"
#include "content/Effects/RobotWreck.h"
#include "content/Robots/RobotParts.h"
#include "content/Robots/RobotTemplate.h"
#include "game/Arena/AIPlayer/AI_BaseWeapon.h"
#include "game/Arena/AIPlayer/AI_StateManager.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Arena/Character/Animation/MaterialOffsetController.h"
#include "game/Arena/Character/DriveKit/NetworkMovementSync.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "platform/Core/Enum.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/PhysicsWorld.h"

namespace Gearvolt {
namespace {

// Both worlds advance by the same fixed step, so a count of frames is also a time: 60 frames make
// one second.
constexpr float Frame = 1.0f / 60.0f;

/// A peer that registers the robot as the match does; a server that is no client draws nothing.
struct Peer {
  Peer(MemoryNetwork& network, std::uint16_t port, const UiSystem* ui) : Wire(network), Manager(Scene, Wire) {
    RobotTemplateSetup setup;
    // Each peer makes its own links, so the two share no state except the network between them.
    setup.Links = std::make_shared<RobotLinks>();
    setup.Ui = ui;
    // Both peers get this same callback. That a bot wakes on the server alone must come from the
    // template, which a test below checks.
    setup.StartBot = [](SceneObject& robot, const PlayerData& record, float speed) {
      BotBrain::Start(robot, record.Weapon, speed);
    };
    // The robot is registered before the manager starts, so both ends know the template when the
    // first spawn arrives.
    RobotTemplate::Register(Manager, setup);
    Manager.SetConnectionData("memory", port);
  }
  // Members are built in this order, and Manager takes Scene and Wire, so it must stay below them.
  World Scene;
  PhysicsWorld Physics{Scene};
  MemoryTransport Wire;
  NetworkManager Manager;

  // The lookup is not checked for null, so the id must already be spawned on this peer; run frames
  // before asking the client for it.
  SceneObject& Robot(NetworkObjectId id) const { return Manager.FindObject(id)->Object(); }
};

struct Session {
  // The server starts first because the client needs the port it listens on. The four frames give
  // the client time to join before a test spawns anything.
  explicit Session(const UiSystem* clientUi) {
    server.Manager.StartServer();
    client = std::make_unique<Peer>(network, server.Manager.ListenPort(), clientUi);
    client->Manager.StartClient();
    Run(4);
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      server.Scene.Frame(Frame);
      client->Scene.Frame(Frame);
    }
  }
  NetworkObjectId Spawn(const PlayerData& record, ClientId owner) {
    NetworkObject& robot = server.Manager.Instantiate(RobotTemplate::Name);
    // The record is filled in before Spawn, so that the robot already has it when it is announced
    // to the peers.
    robot.Object().Get<NetworkIdentity>()->InitPlayer(record);
    robot.Spawn(owner);
    Run(3);
    return robot.Id();
  }

  // Declared before the peers that refer to it, so it is built before them and destroyed after
  // them.
  MemoryNetwork network;
  Peer server{network, 0, nullptr};
  std::unique_ptr<Peer> client;
};

PlayerData Record(int id, LowerBodyType body, WeaponType gun) {
  PlayerData record;
  record.UniqueId = id;
  // Ids from 1000 up are bots: 1003 makes one, 7 makes a player.
  record.IsAI = id >= 1000;
  record.Lowerbody = body;
  record.Weapon = gun;
  record.Upperbody = UpperBodyType::Chicken;
  return record;
}

TEST(RobotTemplate, EveryPeerDressesTheRobotOfItsRecordAndShowsItsWeapon) {
  Session session(nullptr);
  const NetworkObjectId robot = session.Spawn(Record(1000, LowerBodyType::Triangle, WeaponType::Cannon), 0);
  for (Peer* peer : {&session.server, session.client.get()}) {
    SceneObject& root = peer->Robot(robot);
    Transform* turret = root.GetTransform().Find("Turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_NE(turret->Find(RobotPoints::HeadSocket), nullptr) << "the head turns with the gun";
    EXPECT_NE(turret->Find(RobotPoints::WeaponSocket), nullptr);
    std::vector<std::string> shown;
    // Takes in hidden weapons as well and then filters by the active flag. Comparing the whole
    // list below catches both a missing weapon and a second one left showing.
    for (WeaponMarker* weapon : root.GetAllInChildren<WeaponMarker>(true)) {
      if (weapon->Object().ActiveSelf() && weapon->GetTransform().IsChildOf(*turret)) {
        shown.push_back(std::string(EnumName(weapon->Type)));
      }
    }
    EXPECT_EQ(shown, std::vector<std::string>{"Cannon"}) << "the record's weapon only, on the turret";
    EXPECT_EQ(root.GetTransform().Find("Controls"), nullptr) << "a peer without an interface builds no canvas";
  }
}

TEST(RobotTemplate, OnlyTheServersBotWakesItsBrainWhichAimsTheTurretWithTheRecordsWeapon) {
  Session session(nullptr);
  const NetworkObjectId bot = session.Spawn(Record(1003, LowerBodyType::Tachi, WeaponType::Cannon), 0);
  const NetworkObjectId human = session.Spawn(Record(7, LowerBodyType::Tachi, WeaponType::Cannon), 0);
  // Awake means both that the brain is enabled and that its eyes are active. A robot lacking
  // either counts as asleep.
  auto awake = [](SceneObject& root) {
    const auto* brain = root.Get<AI_StateManager>();
    const Transform* eyes = root.GetTransform().Find("BotEyes");
    return brain && brain->Enabled() && eyes && eyes->Object().ActiveSelf();
  };
  for (Peer* peer : {&session.server, session.client.get()}) {
    SceneObject& root = peer->Robot(bot);
    const auto* trigger = root.Get<AI_WeaponController>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->_upperBody.Get(), &root.GetTransform().Find("Turret")->Object()) << "it aims what the gun is on";
  }
  SceneObject& served = session.server.Robot(bot);
  EXPECT_TRUE(awake(served));
  ASSERT_NE(served.Get<AI_WeaponController>()->Weapon(), nullptr) << "the bot's weapon went to its trigger";
  // The trigger holds the weapon by a type that is not used for its place in the scene, so a cast
  // to Component is needed to reach the transform.
  const auto* gun = dynamic_cast<const Component*>(served.Get<AI_WeaponController>()->Weapon());
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->GetTransform().IsChildOf(*served.GetTransform().Find("Turret")));
  EXPECT_FALSE(awake(session.client->Robot(bot))) << "a copy never thinks for itself";
  EXPECT_FALSE(awake(session.server.Robot(human))) << "a player's robot is driven by its player";
}

TEST(RobotTemplate, TracksRunOnEveryPeerWhileTheOwnerMoves) {
  Session session(nullptr);
  const NetworkObjectId robot = session.Spawn(Record(1001, LowerBodyType::Armored, WeaponType::Minigun), 0);
  auto running = [&](const Peer& peer) {
    std::vector<MaterialOffsetController*> tracks = peer.Robot(robot).GetAllInChildren<MaterialOffsetController>();
    // The check for an empty list is needed because all_of is true when there is nothing to test.
    return !tracks.empty() && std::all_of(tracks.begin(), tracks.end(), [](auto* track) { return track->IsRunning(); });
  };
  // The action is reported on the server's robot and read on the client's, so it passes only if
  // the movement state crossed the network.
  session.server.Robot(robot).Get<NetworkMovementSync>()->OnAction(MovementState::Walk);
  session.Run(3);
  EXPECT_TRUE(running(*session.client));
  session.server.Robot(robot).Get<NetworkMovementSync>()->OnAction(MovementState::Idle);
  session.Run(3);
  EXPECT_FALSE(running(*session.client));
}

TEST(RobotTemplate, ADestroyedRobotLeavesAWreckThatClearsItselfAway) {
  Session session(nullptr);
  // Added before the robot spawns, so it is in the client's scene when the robot dies.
  RobotWreck::AddTo(session.client->Scene);
  const NetworkObjectId robot = session.Spawn(Record(1002, LowerBodyType::Mars, WeaponType::Boxer), 0);
  session.Run(120);  // past the spawn protection
  session.server.Robot(robot).Get<PlayerHealthHandler>()->TakeDamage(100000, 1);
  session.Run(3);
  auto wrecks = [&] {
    // An object can still be listed while it is being destroyed, so those are not counted.
    return std::count_if(session.client->Scene.Objects().begin(), session.client->Scene.Objects().end(),
                         [](const auto& object) { return object->Name == "Wreck" && !object->IsBeingDestroyed(); });
  };
  EXPECT_GE(wrecks(), 3) << "head, lower body and loose parts";
  // 300 frames are 5 seconds, within which the pieces must be gone.
  session.Run(300);
  EXPECT_EQ(wrecks(), 0);
}

}  // namespace
}  // namespace Gearvolt
