/*
 * Forwards spawning, despawning and ownership requests to the NetworkManager of the object's
 * world, which carries them out and sets the private state kept here. The manager is looked up on
 * each call, so requests change nothing in a world that has none. CollectBehaviours fills the
 * lists and indexes that the manager's messages depend on.
 */
#include "platform/Net/NetworkObject.h"

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkTransform.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

NetworkManager* NetworkObject::Manager() const { return NetworkManager::For(GetWorld()); }

bool NetworkObject::IsOwner() const {
  const NetworkManager* manager = Manager();
  return manager && manager->IsListening() && _owner == manager->LocalClientId();
}

bool NetworkObject::IsLocalPlayer() const {
  const NetworkManager* manager = Manager();
  return _playerObject && manager && manager->IsClient() && _owner == manager->LocalClientId();
}

void NetworkObject::Spawn(ClientId owner) {
  if (NetworkManager* manager = Manager()) manager->SpawnObject(*this, owner, false);
}

void NetworkObject::SpawnAsPlayerObject(ClientId owner) {
  if (NetworkManager* manager = Manager()) manager->SpawnObject(*this, owner, true);
}

void NetworkObject::Despawn(bool destroy) {
  NetworkManager* manager = Manager();
  if (!manager || !manager->IsServer()) {
    Log::Warning("Network: only the server despawns {}", Object().Name);
    return;
  }
  manager->DespawnObject(*this, destroy, true);
}

void NetworkObject::ChangeOwnership(ClientId owner) {
  if (NetworkManager* manager = Manager()) manager->ChangeOwner(*this, owner);
}

// Passes destroy as false because destruction is already under way. DespawnObject clears _spawned
// before it destroys an object, so arriving here from there sends nothing more.
void NetworkObject::OnDestroy() {
  // Destroying a spawned object on the server removes it from every peer as well.
  if (NetworkManager* manager = Manager(); manager && _spawned) manager->DespawnObject(*this, false, true);
}

void NetworkObject::CollectBehaviours() {
  _behaviours = Object().GetAllInChildren<NetworkBehaviour>(true);
  _transforms.clear();
  for (std::size_t i = 0; i < _behaviours.size(); ++i) {
    // The index travels in call, variable and pose messages, so peers must collect the same
    // behaviours in the same order.
    _behaviours[i]->_index = static_cast<int>(i);
    if (auto* transform = dynamic_cast<NetworkTransform*>(_behaviours[i])) _transforms.push_back(transform);
  }
}

}  // namespace Gearvolt
