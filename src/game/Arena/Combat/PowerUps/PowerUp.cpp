/*
 * Hands a pick-up to the first robot the server sees touching it, then hides it until its respawn
 * time has passed. IsAvailableSync drives the cycle: the server writes it, and each peer's change
 * handler shows or hides the object to match. The collector's sound takes a separate path, a
 * client call that carries the collector's id.
 */
#include "game/Arena/Combat/PowerUps/PowerUp.h"

#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Combat/CombatRules.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Feedback/Settings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {

void PowerUp::Awake() {
  _sphereCollider = Get<Collider>();
  _interactSound = Get<AudioSource>();
}

void PowerUp::OnNetworkSpawn() {
  // Written before the handler is attached; the direct Show below applies the starting state.
  if (IsServer()) IsAvailableSync = true;
  Listen(IsAvailableSync.OnValueChanged, &PowerUp::OnAvailableStateChanged);
  // A peer that meets the pick-up while it is away sees it away: no change follows an arrival.
  Show(IsAvailableSync.Value());
  // Set before the event is raised, so a listener that asks IsAnnounced() already gets true.
  _announced = true;
  GameplayEvents::OnPowerUpInitialize.Raise(this);
}

void PowerUp::OnTriggerEnter(Collider& other) {
  if (!IsServer() || !IsAvailableSync.Value()) return;
  auto* collector = other.Object().Get<PlayerCombatHandler>();
  const auto* identity = other.Object().Get<PlayerIdentity>();
  if (collector && identity) InteractEnter(*collector, identity->GetUniqueID());
}

void PowerUp::InteractEnter(PlayerCombatHandler& collector, int uniqueId) {
  // Repeated from OnTriggerEnter because this method is public and can be called without a
  // contact.
  if (!IsServer() || !IsAvailableSync.Value()) return;
  // Cleared before anything else, so a second robot touching in the same step finds the pick-up
  // taken and gets nothing.
  IsAvailableSync = false;
  collector.SetPowerUp(PowerUpType);
  // A server that is no client hears no call of its own, so it tells the clients itself.
  InteractEnterClientRpc(uniqueId);
  StartRoutine(Respawn());
}

Routine PowerUp::Respawn() {
  co_await Seconds(_respawnTime);
  // Show runs again through the change handler, which is how the server's collider gets switched
  // back on.
  IsAvailableSync = true;
}

void PowerUp::OnInteractRequest(int interactedPlayerId) {
  // A request from any other sender is dropped, so a client cannot have the sound played in
  // another's name.
  if (CombatRules::IsFromServer(RpcSenderId())) InteractEnterClientRpc(interactedPlayerId);
}

void PowerUp::OnInteractEnter(int interactedPlayerId) {
  if (interactedPlayerId != static_cast<int>(LocalClientId()) || !IsClient() || !_interactSound) return;
  // A design volume of 0.8 with the player's setting at 0.5 plays at 0.4.
  _interactSound->SetVolume(_defaultSFXVolume * Settings::SFX_Volume);
  _interactSound->Play();
}

void PowerUp::OnAvailableStateChanged(bool /*previousValue*/, bool isAvailable) {
  Show(isAvailable);
  // The burst belongs to the change, not to the state: a peer that arrives while the pick-up is
  // away sees it hidden, with no burst.
  if (ParticleSystem* burst = _pickUpParticle.Get(); burst && !isAvailable) burst->Play();
}

void PowerUp::Show(bool available) {
  // Clients keep the collider off even while the pick-up is visible, so contacts are found on the
  // server alone.
  if (_sphereCollider) _sphereCollider->SetEnabled(available && IsServer());
  for (const Handle<MeshRenderer>& mesh : _meshes) {
    if (MeshRenderer* shown = mesh.Get()) shown->SetEnabled(available);
  }
  for (const Handle<SceneObject>& object : _gameObjects) {
    if (SceneObject* shown = object.Get()) shown->SetActive(available);
  }
}

}  // namespace Gearvolt
