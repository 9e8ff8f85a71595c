#pragma once
/// The identity on a robot's root: works out whether the robot is this peer's own, a remote
/// human's or a bot, and switches the matching parts on at spawn, at match start and after
/// each respawn. Also shows the king's crown, carries the robot through portals and removes it
/// when the match ends.

#include <vector>

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Data/Interfaces.h"
#include "platform/Graphics/Color.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace DriveKit {
class DriveKitInputs;
class ThirdPersonController;
}  // namespace DriveKit

namespace Gearvolt {

class BoxCollider;
class CharacterController;
class Label;
class ParticleSystem;
class PlayerCombatHandler;
class SceneObject;
class Slider;

/// The template's parts that the identity switches, and what other rooms do at set-up.
struct NetworkIdentityDesign {
  Handle<SceneObject> _cameraRoot;
  Handle<SceneObject> _canvasInput;
  Handle<SceneObject> _playerInputUI;
  std::vector<Handle<SceneObject>> _objectToEnable;
  Handle<Label> _nameWorldTxt;
  Handle<SceneObject> _characterIndicatorLocalPlayerFX;
  Handle<SceneObject> _allieIndicatorFX;
  Handle<SceneObject> _enemyIndicatorFX;
  Handle<SceneObject> _ammoSlider;
  Handle<ParticleSystem> _characterSpawnVFX;
  Handle<Slider> _filledHealthImg;
  Color _alliedFilledHealth;
  Color _enemyFilledHealth;
  Color _localPlayerTextColor;
  Color _enemyPlayerTextColor;
  Color _alliedPlayerTextColor;
  Color _remotePlayerNameColor;
  Handle<SceneObject> _movementFX;
  float _movementFXPortalDelay = 0.5f;
  Handle<ParticleSystem> _teleportFX;
  Handle<SceneObject> _kingCrown;
  Handle<SceneObject> _aiEnemyDetector;
  int LocalPlayerLayer = 0;
  int RemotePlayerLayer = 0;
  /// Arms the weapon of the record (the weapons' holder).
  std::function<void(const PlayerData&)> InitWeapon;
  /// Starts the bot brain on the server, with the lower body's speed.
  std::function<void(const PlayerData&, float moveSpeed)> StartBot;
};

class NetworkIdentity final : public PlayerIdentity, public ITeleportable, public Designed<NetworkIdentityDesign> {
 public:
  NetworkIdentity() = default;
  explicit NetworkIdentity(SharedRobotLinks links) : _links(std::move(links)) {}

  /// False on a server that is no client; otherwise whether the record is this peer's client.
  [[nodiscard]] bool IsLocalPlayer() const;
  [[nodiscard]] bool IsAI() const { return _isAI; }
  [[nodiscard]] const RobotLinks& Links() const;
  /// Whether the local player counts this robot as a team-mate.
  [[nodiscard]] bool IsAlly() const;

  void InitializePlayer();
  void OnGameStarted();
  void ClosePlayer();
  void CheckKingState(int kingID);
  void Teleport(Vector3 teleportPosition) override;

  /// Raised by the match loop when its countdown ends; every robot sets itself up then.
  static inline Event<> OnGameStartCountdownEnd;

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;

 private:
  void ShowName();
  void SetUpBot();
  void SetUpRemote();
  void SetUpRole();
  void SetUpLocalPlayer();
  Routine PortalTrail();

  SharedRobotLinks _links;
  PlayerCombatHandler* _combat = nullptr;
  DriveKit::ThirdPersonController* _tpController = nullptr;
  DriveKit::DriveKitInputs* _playerInput = nullptr;
  CharacterController* _characterController = nullptr;
  BoxCollider* _box = nullptr;
  bool _isAI = false;
};

}  // namespace Gearvolt
