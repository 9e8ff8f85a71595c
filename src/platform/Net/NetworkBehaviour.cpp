/*
 * Answers a behaviour's questions about its peer and object, and ties its variables and calls to
 * it. Questions of role go to the world's manager, those of ownership to the network object that
 * registration stores in the behaviour; without either, they fall back to false, null or 0.
 * Variables and calls add themselves to the behaviour as they are constructed, and later writes
 * and sends go through the manager.
 */
#include "platform/Net/NetworkBehaviour.h"

#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

NetworkManager* NetworkBehaviour::Manager() const { return NetworkManager::For(GetWorld()); }

NetworkObject* NetworkBehaviour::GetNetworkObject() const {
  // The stored pointer exists only while spawned. Before that the hierarchy is searched, so this
  // can return an object while IsSpawned() is still false.
  return _networkObject ? _networkObject : Object().GetInParent<NetworkObject>();
}

bool NetworkBehaviour::IsServer() const {
  const NetworkManager* manager = Manager();
  return manager && manager->IsServer();
}

bool NetworkBehaviour::IsClient() const {
  const NetworkManager* manager = Manager();
  return manager && manager->IsClient();
}

bool NetworkBehaviour::IsHost() const {
  const NetworkManager* manager = Manager();
  return manager && manager->IsHost();
}

bool NetworkBehaviour::IsSpawned() const { return _networkObject && _networkObject->IsSpawned(); }

bool NetworkBehaviour::IsOwner() const { return _networkObject && _networkObject->IsOwner(); }

// The fallback 0 equals ServerClientId, so an unspawned behaviour looks owned by the server; ask
// IsSpawned() to tell the two apart.
ClientId NetworkBehaviour::OwnerClientId() const { return _networkObject ? _networkObject->OwnerClientId() : 0; }

bool NetworkBehaviour::IsLocalPlayer() const { return _networkObject && _networkObject->IsLocalPlayer(); }

ClientId NetworkBehaviour::LocalClientId() const {
  const NetworkManager* manager = Manager();
  return manager ? manager->LocalClientId() : ServerClientId;
}

// No spawned object has id 0: the count starts at 1 and a spawn message with 0 is refused.
NetworkObjectId NetworkBehaviour::NetworkObjectIdentifier() const { return _networkObject ? _networkObject->Id() : 0; }

ClientId NetworkBehaviour::RpcSenderId() const {
  const NetworkManager* manager = Manager();
  return manager ? manager->CurrentRpcSender() : ServerClientId;
}

NetworkVariableBase* NetworkBehaviour::FindVariable(const std::string& name) const {
  for (NetworkVariableBase* variable : _variables) {
    if (variable->Name() == name) return variable;
  }
  return nullptr;
}

NetworkVariableBase::NetworkVariableBase(NetworkBehaviour& behaviour, std::string name, NetworkPermission read,
                                         NetworkPermission write)
    : _behaviour(behaviour),
      _name(std::move(name)),
      _read(read),
      _write(write),
      _index(static_cast<int>(behaviour._variables.size())) {
  // The index is the list's size before this push, so the third variable declared gets 2. Members
  // are constructed in declaration order, and spawn messages pair values by that order, so peers
  // must declare the same variables in the same order. The list keeps a plain pointer, so the
  // variable must stay at its address.
  behaviour._variables.push_back(this);
}

bool NetworkVariableBase::CanWrite() const {
  if (!_behaviour.IsSpawned()) return true;  // setting up before spawn
  // Once spawned, every permission other than Owner leaves writing to the server, Everyone
  // included.
  return _write == NetworkPermission::Owner ? _behaviour.IsOwner() : _behaviour.IsServer();
}

bool NetworkVariableBase::CanRead(ClientId client) const {
  switch (_read) {
    case NetworkPermission::Everyone:
      return true;
    case NetworkPermission::Server:
      return false;
    case NetworkPermission::Owner:
      return client == _behaviour.OwnerClientId();
  }
  // Reached only by a value outside the enumeration, which is denied.
  return false;
}

bool NetworkVariableBase::BeginWrite() const {
  if (CanWrite()) return true;
  // One limiter serves the variables of all behaviours, so a refusal for one can hold back the log
  // line of another.
  static RateLimitedLog refusals;
  refusals.Write(LogLevel::Warning, _behaviour.GetWorld().Time().UnscaledTime,
                 fmt::format("Network: this peer may not write {} of {}", _name, _behaviour.Object().Name));
  return false;
}

void NetworkVariableBase::Written() {
  // Writes before the spawn send nothing by themselves; starting values travel in the spawn
  // message.
  if (NetworkManager* manager = _behaviour.Manager(); manager && _behaviour.IsSpawned())
    manager->VariableWritten(*this);
}

RpcBase::RpcBase(NetworkBehaviour& behaviour, std::string name, bool toServer, RpcSender sender)
    : _behaviour(behaviour),
      _name(std::move(name)),
      _toServer(toServer),
      _sender(sender),
      _index(static_cast<int>(behaviour._calls.size())) {
  behaviour._calls.push_back(this);
}

void RpcBase::Send(const ByteWriter& arguments, const std::vector<ClientId>* targets) {
  NetworkManager* manager = _behaviour.Manager();
  if (!manager) {
    Log::Warning("Network: {} sent with no network", _name);
    return;
  }
  manager->SendCall(*this, arguments, targets);
}

}  // namespace Gearvolt
