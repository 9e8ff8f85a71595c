#pragma once
/// Makes a scene object networked: one id on every peer, an owner, and the behaviours below it
/// in a fixed order. Objects from registered templates are spawned by the server; objects placed
/// in a scene are matched on every peer by their scene and place in it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Net/NetProtocol.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class NetworkBehaviour;
class NetworkManager;
class NetworkTransform;

class NetworkObject final : public Component {
 public:
  NetworkObject() = default;

  [[nodiscard]] NetworkObjectId Id() const { return _id; }
  [[nodiscard]] bool IsSpawned() const { return _spawned; }
  [[nodiscard]] ClientId OwnerClientId() const { return _owner; }
  [[nodiscard]] bool IsPlayerObject() const { return _playerObject; }
  [[nodiscard]] bool IsOwner() const;
  [[nodiscard]] bool IsLocalPlayer() const;
  /// The registered template it came from; empty for a scene-placed object.
  [[nodiscard]] const std::string& TemplateName() const { return _templateName; }
  [[nodiscard]] NetworkManager* Manager() const;

  /// Server: spawns the object on every peer, owned by `owner`.
  void Spawn(ClientId owner = ServerClientId);
  void SpawnAsPlayerObject(ClientId owner);
  /// Server: removes the object from every peer, and destroys it here when `destroy` is set.
  void Despawn(bool destroy = true);
  /// Server: hands the object to another client.
  void ChangeOwnership(ClientId owner);
  void RemoveOwnership() { ChangeOwnership(ServerClientId); }

  /// The networked behaviours on this object and below it, in spawn order.
  [[nodiscard]] const std::vector<NetworkBehaviour*>& Behaviours() const { return _behaviours; }

 protected:
  void OnDestroy() override;

 private:
  friend class NetworkManager;

  void CollectBehaviours();

  std::vector<NetworkBehaviour*> _behaviours;
  std::vector<NetworkTransform*> _transforms;
  std::string _templateName;
  std::string _sceneName;  // the network scene it lives in; empty for none
  NetworkObjectId _id = 0;
  ClientId _owner = ServerClientId;
  bool _spawned = false;
  bool _playerObject = false;
};

}  // namespace Gearvolt
