#pragma once
/// The one robot of every match, registered under one name on every peer: its body, controls,
/// overhead name and bars, floor ring and effects, with the behaviour of the robot's room.
///
///   RobotTemplate::Register(manager, setup);  // every peer alike, with its links and interface
///   NetworkObject& robot = manager.Instantiate(RobotTemplate::Name, spawnPoint);
///   robot.Object().Get<NetworkIdentity>()->InitPlayer(record);
///   robot.Spawn(ownerClientId);

#include <functional>

#include "game/Arena/Character/RobotLinks.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

struct RobotTemplateSetup {
  SharedRobotLinks Links;
  /// The interface of a peer that draws; null on a server, which then builds no canvas.
  const UiSystem* Ui = nullptr;
  /// Starts a bot's brain on the server, with its lower body's speed.
  std::function<void(SceneObject& robot, const PlayerData&, float moveSpeed)> StartBot;
};

/// A static class.
class RobotTemplate {
 public:
  RobotTemplate() = delete;

  static constexpr const char* Name = "Robot";
  /// The layers that the identity puts robots on; the template names them in the physics world.
  static constexpr int LocalPlayerLayer = 9;
  static constexpr int RemotePlayerLayer = 10;

  static void Register(NetworkManager& manager, RobotTemplateSetup setup);
  /// Builds a robot under `root`; what Register does for each spawn.
  static void Build(SceneObject& root, const RobotTemplateSetup& setup);

 private:
  static void AddBody(SceneObject& root, const RobotTemplateSetup& setup);
  static void AddOverhead(SceneObject& root, const UiSystem& ui);
  static void AddKillBadge(SceneObject& plate);
  static void AddPlateHandler(SceneObject& root);
  static void AddControls(SceneObject& root, const UiSystem& ui);
  static void AddEffects(SceneObject& root);
  static void AddWeapons(SceneObject& root);
  static void AddBehaviour(SceneObject& root, const RobotTemplateSetup& setup);
  static void AddHealth(SceneObject& root);
  /// Builds the record's parts at spawn, when the record has arrived.
  static void Dress(SceneObject& root, const PlayerData& record);
};

}  // namespace Gearvolt
