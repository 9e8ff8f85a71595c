#pragma once
/// The base of networked behaviour: a component that knows the role of its peer and the owner
/// of its object, hears of network spawn and despawn, and holds replicated variables and remote
/// calls declared as its members.

#include <string>
#include <vector>

#include "platform/Net/NetProtocol.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class NetworkManager;
class NetworkObject;
class NetworkVariableBase;
class RpcBase;

class NetworkBehaviour : public Component {
 public:
  NetworkBehaviour() = default;

  /// The manager of this object's world, or null when there is none.
  [[nodiscard]] NetworkManager* Manager() const;
  /// The object's NetworkObject, on this object or above it; null when there is none.
  [[nodiscard]] NetworkObject* GetNetworkObject() const;

  [[nodiscard]] bool IsServer() const;
  [[nodiscard]] bool IsClient() const;
  [[nodiscard]] bool IsHost() const;
  [[nodiscard]] bool IsSpawned() const;
  [[nodiscard]] bool IsOwner() const;
  [[nodiscard]] ClientId OwnerClientId() const;
  /// This object is the player object of this peer's own client.
  [[nodiscard]] bool IsLocalPlayer() const;
  [[nodiscard]] ClientId LocalClientId() const;
  [[nodiscard]] NetworkObjectId NetworkObjectIdentifier() const;
  /// The client whose server call is running now; the local client otherwise.
  [[nodiscard]] ClientId RpcSenderId() const;

  [[nodiscard]] const std::vector<NetworkVariableBase*>& Variables() const { return _variables; }
  [[nodiscard]] const std::vector<RpcBase*>& Calls() const { return _calls; }
  /// A replicated variable by the name it was registered under, or null.
  [[nodiscard]] NetworkVariableBase* FindVariable(const std::string& name) const;

 protected:
  /// Once the object is spawned here, with its variables in place.
  virtual void OnNetworkSpawn() {}
  virtual void OnNetworkDespawn() {}
  virtual void OnOwnershipChanged(ClientId /*previous*/, ClientId /*current*/) {}

 private:
  friend class NetworkManager;
  friend class NetworkObject;
  friend class NetworkVariableBase;
  friend class RpcBase;

  std::vector<NetworkVariableBase*> _variables;
  std::vector<RpcBase*> _calls;
  NetworkObject* _networkObject = nullptr;  // set while spawned
  int _index = -1;                          // place among its object's behaviours
};

}  // namespace Gearvolt
