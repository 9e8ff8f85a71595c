#pragma once
/// A pick-up in an arena. A robot that drives into it while it is there gets its power-up in its
/// one-shot slot; the pick-up hides on every peer, the collector hears it, and it comes back
/// after a while. The server alone decides who took it.

#include <vector>

#include "game/Data/Enums.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AudioSource;
class Collider;
class MeshRenderer;
class ParticleSystem;
class PlayerCombatHandler;

struct PowerUpDesign {
  float _respawnTime = 15.0f;
  Gearvolt::PowerUpType PowerUpType = Gearvolt::PowerUpType::Burn;
  /// What is seen only while the pick-up is there.
  std::vector<Handle<MeshRenderer>> _meshes{};
  std::vector<Handle<SceneObject>> _gameObjects{};
  Handle<ParticleSystem> _pickUpParticle{};
  /// The volume of the pick-up's sound, which its own audio source holds.
  float _defaultSFXVolume = 1.0f;
};

class PowerUp final : public NetworkBehaviour, public TriggerListener, public Designed<PowerUpDesign> {
 public:
  NetworkVariable<bool> IsAvailableSync{this, "IsAvailableSync", true};
  /// Kept for the wire; taken from the server only.
  ServerRpc<int> InteractEnterServerRpc{this, "InteractEnterServerRpc", &PowerUp::OnInteractRequest, RpcSender::Anyone};
  ClientRpc<int> InteractEnterClientRpc{this, "InteractEnterClientRpc", &PowerUp::OnInteractEnter};

  /// Server: the robot takes the pick-up.
  void InteractEnter(PlayerCombatHandler& collector, int uniqueId);
  /// Spawned on the network and announced to the bots.
  [[nodiscard]] bool IsAnnounced() const { return _announced; }

  void OnTriggerEnter(Collider& other) override;

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override { _announced = false; }

 private:
  void OnInteractRequest(int interactedPlayerId);
  void OnInteractEnter(int interactedPlayerId);
  void OnAvailableStateChanged(bool previousValue, bool isAvailable);
  void Show(bool available);
  Routine Respawn();

  Collider* _sphereCollider = nullptr;
  AudioSource* _interactSound = nullptr;
  bool _announced = false;
};

}  // namespace Gearvolt
