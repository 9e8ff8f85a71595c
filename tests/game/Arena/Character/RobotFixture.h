#pragma once
// A robot as the match builds it, without its looks, on peers joined in memory: a host or a
// server that is no client, and clients that connect to it.

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/DriveKit/NetworkMovementSync.h"
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"
#include "game/Arena/Character/Movement/UpperBodySync.h"
#include "game/Arena/Character/NetworkClientTransform.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/CharacterController.h"
#include "platform/Physics/PhysicsWorld.h"

namespace Gearvolt {

inline constexpr float FrameSeconds = 1.0f / 60.0f;

/// Builds the robot's behaviour: what every peer registers under one name.
inline void BuildTestRobot(SceneObject& root, SharedRobotLinks links) {
  SceneObject& turret = root.GetWorld().Create("Turret", &root.GetTransform());
  SceneObject& crown = root.GetWorld().Create("Crown", &root.GetTransform());
  SceneObject& mine = root.GetWorld().Create("LocalRing", &root.GetTransform());
  SceneObject& ally = root.GetWorld().Create("AllyRing", &root.GetTransform());
  SceneObject& enemy = root.GetWorld().Create("EnemyRing", &root.GetTransform());
  SceneObject& red = root.GetWorld().Create("RedPowerUp", &root.GetTransform());
  SceneObject& blue = root.GetWorld().Create("BluePowerUp", &root.GetTransform());
  for (SceneObject* hidden : {&crown, &mine, &ally, &enemy, &red, &blue}) hidden->SetActive(false);
  root.Add<NetworkObject>();
  root.Add<NetworkClientTransform>();
  root.Add<CharacterController>(CharacterControllerDesign{.Radius = 0.6f, .Height = 1.6f, .Center = {0, 0.8f, 0}});
  auto& identity = root.Add<NetworkIdentity>(std::move(links));
  identity._kingCrown = &crown;
  identity._characterIndicatorLocalPlayerFX = &mine;
  identity._allieIndicatorFX = &ally;
  identity._enemyIndicatorFX = &enemy;
  root.Add<PlayerHealthHandler>(PlayerHealthDesign{});
  root.Add<PlayerCombatHandler>(PlayerCombatDesign{&red, &blue});
  root.Add<NetworkMovementSync>();
  UpperBodySyncDesign sync;
  sync._lowerBodyTransform = &turret;
  root.Add<UpperBodySync>(sync);
  UpperBodyAimDesign aim;
  aim._upperBodyTransforms = &turret;
  root.Add<CharacterUpperBodyController>(aim).SetEnabled(false);
  root.Add<DriveKit::DriveKitInputs>().SetEnabled(false);
  root.Add<DriveKit::ThirdPersonController>(DriveKit::ThirdPersonDesign{}).SetEnabled(false);
}

/// A human's record (its unique id is its client id) or a bot's (ids from 1000).
inline PlayerData Record(int uniqueId, Teams team = Teams::TeamA) {
  PlayerData record;
  record.UniqueId = uniqueId;
  record.IsAI = uniqueId >= 1000;
  record.Team = team;
  record.DisplayName = fmt::format("Robot{}#1234", uniqueId);
  return record;
}

/// One peer: its world with a floor, its wire and its manager.
struct RobotPeer {
  using Extra = std::shared_ptr<std::function<void(SceneObject&)>>;

  RobotPeer(MemoryNetwork& network, std::uint16_t port, SharedRobotLinks links, Extra extra)
      : Wire(network), Manager(Scene, Wire) {
    Manager.RegisterTemplate("Robot", [links, extra](SceneObject& root) {
      BuildTestRobot(root, links);
      if (*extra) (*extra)(root);
    });
    Manager.SetConnectionData("memory", port);
    SceneObject& floor = Scene.Create("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.Add<BoxCollider>(BoxColliderDesign{.Size = {80.0f, 1.0f, 80.0f}});
  }
  World Scene;
  PhysicsWorld Physics{Scene};
  MemoryTransport Wire;
  NetworkManager Manager;

  [[nodiscard]] SceneObject& RobotObject(NetworkObjectId id) const {
    NetworkObject* object = Manager.FindObject(id);
    if (!object) throw std::runtime_error(fmt::format("robot {} is not on this peer", id));
    return object->Object();
  }
  template <class T>
  [[nodiscard]] T& Part(NetworkObjectId id) const {
    T* found = RobotObject(id).Get<T>();
    if (!found) throw std::runtime_error("the robot lacks a part the test relies on");
    return *found;
  }
  [[nodiscard]] PlayerHealthHandler& Health(NetworkObjectId id) const { return Part<PlayerHealthHandler>(id); }
  [[nodiscard]] NetworkIdentity& Identity(NetworkObjectId id) const { return Part<NetworkIdentity>(id); }
  [[nodiscard]] bool Has(NetworkObjectId id) const { return Manager.FindObject(id) != nullptr; }
};

/// A match in memory: the server side (a host, or a server that is no client) and its clients.
/// Every peer's robots share one set of links, which a test may change before it spawns.
struct Arena {
  explicit Arena(bool host, int clients = 1) {
    Server = std::make_unique<RobotPeer>(Network, 0, SharedLinks, Extra);
    if (!(host ? Server->Manager.StartHost() : Server->Manager.StartServer())) throw std::runtime_error("no start");
    for (int i = 0; i < clients; ++i) Join();
  }

  RobotPeer& Join() {
    Clients.push_back(std::make_unique<RobotPeer>(Network, Server->Manager.ListenPort(), SharedLinks, Extra));
    if (!Clients.back()->Manager.StartClient()) throw std::runtime_error("no client");
    Run(4);
    return *Clients.back();
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Server->Scene.Frame(FrameSeconds);
      for (auto& client : Clients) client->Scene.Frame(FrameSeconds);
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds / FrameSeconds + 0.5f)); }

  /// A robot spawned by the server with `record`, owned by `owner` (the server for a bot).
  NetworkObjectId Spawn(const PlayerData& record, ClientId owner = ServerClientId, Vector3 at = Vector3(0.0f)) {
    NetworkObject& object = Server->Manager.Instantiate("Robot", at);
    object.Object().Get<NetworkIdentity>()->InitPlayer(record);
    object.Spawn(owner);
    Run(2);
    return object.Id();
  }

  /// Spawns and lets the spawn protection run out.
  NetworkObjectId SpawnReady(const PlayerData& record, ClientId owner = ServerClientId, Vector3 at = Vector3(0.0f)) {
    const NetworkObjectId id = Spawn(record, owner, at);
    RunSeconds(1.8f);
    return id;
  }

  MemoryNetwork Network;
  std::shared_ptr<RobotLinks> Links = std::make_shared<RobotLinks>();
  SharedRobotLinks SharedLinks = Links;
  /// Runs on every robot after the standard parts, on every peer.
  RobotPeer::Extra Extra = std::make_shared<std::function<void(SceneObject&)>>();
  std::unique_ptr<RobotPeer> Server;
  std::vector<std::unique_ptr<RobotPeer>> Clients;
};

}  // namespace Gearvolt
