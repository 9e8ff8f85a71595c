/*
 * Creates networked objects, announces them to clients and takes them away again. SpawnObject
 * gives an object its id and owner, runs its spawn callbacks and passes it to ShowTo, which writes
 * the spawn message for a client that is ready for it. Each connection's Visible set records what
 * that client was shown, and despawn and ownership messages go only to clients that have the id
 * there. The _spawned map holds the live objects that lookups and walks use.
 */
#include <cmath>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkTransform.h"
#include "platform/Net/NetworkVariable.h"

namespace Gearvolt {
// 32-bit FNV-1a over the bytes of the name. The cast to an unsigned byte gives the same key on
// platforms where char is signed and where it is not.
std::uint32_t NetworkManager::TemplateKey(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

std::uint32_t NetworkManager::PlacedKey(const SceneObject& object) {
  std::string path;
  // Walks up to the root and puts each name in front: Lamp below Room gives "Room/Lamp/". Renaming
  // or moving either one changes the key, so peers need the same hierarchy.
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) path.insert(0, at->Object().Name + "/");
  return TemplateKey(path);
}

void NetworkManager::RegisterTemplate(const std::string& name, Template build) {
  const std::uint32_t hash = TemplateKey(name);
  auto clash = _templateByHash.find(hash);
  // Registering the same name again replaces its builder; a different name with the same hash is
  // refused and the first one stays.
  if (clash != _templateByHash.end() && clash->second != name) {
    Log::Error("Network: templates '{}' and '{}' share a wire key; rename one", name, clash->second);
    return;
  }
  _templateByHash[hash] = name;
  _templates[name] = std::move(build);
}

NetworkObject& NetworkManager::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation) {
  auto found = _templates.find(templateName);
  // An unknown name still yields an object, so a reference can be returned, but position and
  // rotation are not applied to it.
  SceneObject& object = found == _templates.end() ? _world.Create(templateName)
                                                  : _world.Instantiate(found->second, templateName, position, rotation);
  if (found == _templates.end()) Log::Error("Network: no template '{}' is registered", templateName);
  NetworkObject* network = object.Get<NetworkObject>();
  if (!network) network = &object.Add<NetworkObject>();
  // A non-empty template name marks the object as not placed in a scene; SpawnPlaced, WriteSpawn
  // and DespawnAll decide by it.
  network->_templateName = templateName;
  return *network;
}

NetworkObject* NetworkManager::FindObject(NetworkObjectId id) const {
  auto found = _spawned.find(id);
  return found == _spawned.end() ? nullptr : found->second;
}

NetworkObject* NetworkManager::PlayerObject(ClientId client) const {
  for (const auto& [id, object] : _spawned) {
    if (object->IsPlayerObject() && object->OwnerClientId() == client) return object;
  }
  return nullptr;
}

void NetworkManager::SpawnObject(NetworkObject& object, ClientId owner, bool player) {
  if (!IsServer()) {
    Log::Warning("Network: only the server spawns objects ({})", object.Object().Name);
    return;
  }
  if (object._spawned) return;
  object.CollectBehaviours();
  object._id = _nextObject++;
  object._owner = owner;
  object._playerObject = player;
  object._sceneName = SceneNameOf(object);
  Register(object);
  // Spawn callbacks run first, so what they set travels with the object.
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->OnNetworkSpawn();
  // A spawn callback may have despawned the object again, and then no client may hear of it.
  if (!object._spawned) return;
  for (auto& [peer, connection] : _connections) ShowTo(connection, object);
}

void NetworkManager::SpawnPlaced(int sceneId) {
  for (NetworkObject* object : _world.FindAll<NetworkObject>(true)) {
    if (object->_spawned || !object->_templateName.empty() || object->IsBeingDestroyed()) continue;
    // A negative id selects objects outside the network scenes; otherwise the ids must match.
    const bool inScene = sceneId < 0 ? SceneNameOf(*object).empty() : object->Object().SceneId() == sceneId;
    if (inScene) SpawnObject(*object, ServerClientId, false);
  }
}

std::string NetworkManager::SceneNameOf(const NetworkObject& object) const {
  for (const auto& [name, scene] : _scenes) {
    if (scene.SceneId >= 0 && scene.SceneId == object.Object().SceneId()) return name;
  }
  return {};
}

void NetworkManager::ShowTo(Connection& connection, NetworkObject& object) {
  // Returning for an id already in Visible lets SpawnObject and ShowScene both call this without
  // sending a second spawn.
  if (!connection.Approved || connection.Closing || connection.Visible.count(object._id)) return;
  if (!object._sceneName.empty() && !connection.LoadedScenes.count(object._sceneName)) return;
  connection.Visible.insert(object._id);
  WriteSpawn(object, connection.Client, Begin(connection, MessageKind::Spawn));
  End(connection);
}

void NetworkManager::ShowScene(Connection& connection, const std::string& scene) {
  for (const auto& [id, object] : _spawned) {
    if (object->_sceneName == scene) ShowTo(connection, *object);
  }
}

void NetworkManager::WriteSpawn(const NetworkObject& object, ClientId client, ByteWriter& body) const {
  const bool placed = object._templateName.empty();
  body.PackedUnsigned(object._id);
  body.Byte(static_cast<std::uint8_t>((placed ? PlacedFlag : 0) | (object._playerObject ? PlayerFlag : 0)));
  body.UInt32(placed ? PlacedKey(object.Object()) : TemplateKey(object._templateName));
  body.PackedUnsigned(object._owner);
  body.String(object._sceneName);
  const Transform& transform = object.Object().GetTransform();
  body.Vector(transform.LocalPosition());
  const Quaternion rotation = transform.LocalRotation();
  for (const float part : {rotation.w, rotation.x, rotation.y, rotation.z}) body.Float(part);
  body.PackedUnsigned(object._behaviours.size());
  ByteWriter value;
  for (const NetworkBehaviour* behaviour : object._behaviours) {
    body.PackedUnsigned(behaviour->_variables.size());
    for (const NetworkVariableBase* variable : behaviour->_variables) {
      // An unreadable variable leaves a false flag instead of a value, so positions still match.
      // With two variables and only the first readable, the fields are 2, true, size, value,
      // false.
      const bool readable = variable->CanRead(client);
      body.Bool(readable);
      if (!readable) continue;
      value.Clear();
      variable->Write(value);
      body.PackedUnsigned(value.Size());
      body.Raw(value.Data());
    }
  }
}

void NetworkManager::DespawnObject(NetworkObject& object, bool destroy, bool tell) {
  if (!object._spawned) return;
  if (tell && IsServer()) {
    for (auto& [peer, connection] : _connections) {
      if (!connection.Visible.erase(object._id)) continue;
      Begin(connection, MessageKind::Despawn).PackedUnsigned(object._id);
      End(connection);
    }
  }
  // Leaves the map before the callbacks, so FindObject no longer returns the object while they
  // run.
  _spawned.erase(object._id);
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->OnNetworkDespawn();
  // A second loop, so that no behaviour loses its object while despawn callbacks are still
  // running.
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->_networkObject = nullptr;
  object._spawned = false;
  if (destroy && !object.IsBeingDestroyed()) _world.Destroy(object.Object());
}

void NetworkManager::ChangeOwner(NetworkObject& object, ClientId owner) {
  if (!IsServer() || !object._spawned || object._owner == owner) return;
  const ClientId previous = std::exchange(object._owner, owner);
  ByteWriter value;
  for (auto& [peer, connection] : _connections) {
    if (!connection.Visible.count(object._id)) continue;
    ByteWriter& body = Begin(connection, MessageKind::Ownership);
    body.PackedUnsigned(object._id);
    body.PackedUnsigned(owner);
    End(connection);
    if (connection.Client != owner) continue;
    // The new owner may now read what only owners see.
    for (const NetworkBehaviour* behaviour : object._behaviours) {
      for (const NetworkVariableBase* variable : behaviour->_variables) {
        if (variable->ReadPermission() != NetworkPermission::Owner) continue;
        value.Clear();
        WriteVariable(*variable, value);
        Queue(connection, MessageKind::Variable, value, Delivery::Reliable);
      }
    }
  }
  // Transforms are told first, so OnOwnershipChanged handlers run after the transforms have dealt
  // with the new owner.
  for (NetworkTransform* transform : object._transforms) transform->OwnerChanged();
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->OnOwnershipChanged(previous, owner);
}

void NetworkManager::DespawnAll() {
  // Works on a copy, because DespawnObject erases from _spawned. Objects from templates are
  // destroyed, placed ones stay in their scene, and peers get no despawn message.
  std::vector<NetworkObject*> objects;
  for (const auto& [id, object] : _spawned) objects.push_back(object);
  for (NetworkObject* object : objects) DespawnObject(*object, !object->_templateName.empty(), false);
}

}  // namespace Gearvolt
