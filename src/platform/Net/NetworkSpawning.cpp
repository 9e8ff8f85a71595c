#include <cmath>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkVariable.h"

namespace Gearvolt {
namespace {

constexpr std::uint8_t PlacedFlag = 1;
constexpr std::uint8_t PlayerFlag = 2;

std::uint32_t Fnv(std::string_view text, std::uint32_t hash = 2166136261u) {
  for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

/// A placed object's key: the names on its path from the root.
std::uint32_t PlacedKey(const SceneObject& object) {
  std::vector<const std::string*> names;
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) names.push_back(&at->Object().Name);
  std::uint32_t hash = 2166136261u;
  for (auto name = names.rbegin(); name != names.rend(); ++name) hash = Fnv("/", Fnv(**name, hash));
  return hash;
}

}  // namespace

void NetworkManager::RegisterTemplate(const std::string& name, Template build) {
  const std::uint32_t hash = Fnv(name);
  auto clash = _templateByHash.find(hash);
  if (clash != _templateByHash.end() && clash->second != name) {
    Log::Error("Network: templates '{}' and '{}' share a wire key; rename one", name, clash->second);
    return;
  }
  _templateByHash[hash] = name;
  _templates[name] = std::move(build);
}

NetworkObject& NetworkManager::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation) {
  auto found = _templates.find(templateName);
  SceneObject& object = found == _templates.end() ? _world.Create(templateName)
                                                  : _world.Instantiate(found->second, templateName, position, rotation);
  if (found == _templates.end()) Log::Error("Network: no template '{}' is registered", templateName);
  NetworkObject* network = object.Get<NetworkObject>();
  if (!network) network = &object.Add<NetworkObject>();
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
  object._spawned = true;
  _spawned[object._id] = &object;
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->_networkObject = &object;
  // Spawn callbacks run first, so what they set travels with the object.
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->OnNetworkSpawn();
  if (!object._spawned) return;
  for (auto& [peer, connection] : _connections) ShowTo(connection, object);
}

void NetworkManager::SpawnPlaced(int sceneId) {
  for (NetworkObject* object : _world.FindAll<NetworkObject>(true)) {
    if (object->_spawned || !object->_templateName.empty() || object->IsBeingDestroyed()) continue;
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
  body.UInt32(placed ? PlacedKey(object.Object()) : Fnv(object._templateName));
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

bool NetworkManager::OnSpawn(ByteReader& body) {
  const NetworkObjectId id = body.PackedUnsigned();
  const std::uint8_t flags = body.Byte();
  const std::uint32_t key = body.UInt32();
  const ClientId owner = body.PackedUnsigned();
  const std::string scene = body.String();
  const Vector3 position = body.Vector();
  Quaternion rotation;
  rotation.w = body.Float();
  rotation.x = body.Float();
  rotation.y = body.Float();
  rotation.z = body.Float();
  const float length = glm::length(rotation);
  if (body.Failed() || flags > 3 || id == 0 || _spawned.count(id) || !(length > 0.5f && length < 2.0f)) return false;
  int sceneId = -1;
  if (!scene.empty()) {
    auto loaded = _scenes.find(scene);
    if (loaded == _scenes.end() || loaded->second.SceneId < 0) return false;
    sceneId = loaded->second.SceneId;
  }
  NetworkObject* object = nullptr;
  if (flags & PlacedFlag) {
    object = MatchPlaced(key, scene);
    if (!object) {
      _faults.Write(LogLevel::Warning, Now(), fmt::format("Network: no placed object here matches object {}", id));
      return true;
    }
  } else {
    auto name = _templateByHash.find(key);
    if (name == _templateByHash.end()) return false;
    const int active = _world.ActiveScene();
    if (sceneId >= 0) _world.SetActiveScene(sceneId);
    object = &Instantiate(name->second, position, rotation);
    _world.SetActiveScene(active);
  }
  object->CollectBehaviours();
  if (!ReadVariables(*object, body) || !body.AtEnd()) {
    if (!(flags & PlacedFlag)) _world.Destroy(object->Object());
    return false;
  }
  object->Object().GetTransform().SetLocalPosition(position);
  object->Object().GetTransform().SetLocalRotation(glm::normalize(rotation));
  object->_id = id;
  object->_owner = owner;
  object->_playerObject = (flags & PlayerFlag) != 0;
  object->_sceneName = scene;
  object->_spawned = true;
  _spawned[id] = object;
  for (NetworkBehaviour* behaviour : object->_behaviours) behaviour->_networkObject = object;
  for (NetworkBehaviour* behaviour : object->_behaviours) behaviour->OnNetworkSpawn();
  return true;
}

bool NetworkManager::ReadVariables(NetworkObject& object, ByteReader& body) {
  if (body.PackedUnsigned() != object._behaviours.size()) return false;
  for (NetworkBehaviour* behaviour : object._behaviours) {
    if (body.PackedUnsigned() != behaviour->_variables.size()) return false;
    for (NetworkVariableBase* variable : behaviour->_variables) {
      if (!body.Bool()) continue;
      const std::uint64_t size = body.PackedUnsigned();
      if (body.Failed() || size > body.Remaining()) return false;
      ByteReader value(body.Raw(static_cast<std::size_t>(size)));
      if (!variable->Read(value, false)) return false;
    }
  }
  return !body.Failed();
}

NetworkObject* NetworkManager::MatchPlaced(std::uint32_t key, const std::string& scene) const {
  std::set<int> networkScenes;
  for (const auto& [name, loaded] : _scenes) networkScenes.insert(loaded.SceneId);
  const int sceneId = scene.empty() ? -1 : _scenes.at(scene).SceneId;
  for (NetworkObject* object : _world.FindAll<NetworkObject>(true)) {
    if (object->_spawned || !object->_templateName.empty() || object->IsBeingDestroyed()) continue;
    const int at = object->Object().SceneId();
    const bool inScene = scene.empty() ? !networkScenes.count(at) : at == sceneId;
    if (inScene && PlacedKey(object->Object()) == key) return object;
  }
  return nullptr;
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
  _spawned.erase(object._id);
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->OnNetworkDespawn();
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->_networkObject = nullptr;
  object._spawned = false;
  if (destroy && !object.IsBeingDestroyed()) _world.Destroy(object.Object());
}

bool NetworkManager::OnDespawn(ByteReader& body) {
  const NetworkObjectId id = body.PackedUnsigned();
  if (body.Failed() || !body.AtEnd()) return false;
  if (NetworkObject* object = FindObject(id)) DespawnObject(*object, true, false);
  return true;
}

void NetworkManager::ChangeOwner(NetworkObject& object, ClientId owner) {
  if (!IsServer() || !object._spawned || object._owner == owner) return;
  const ClientId previous = std::exchange(object._owner, owner);
  for (auto& [peer, connection] : _connections) {
    if (!connection.Visible.count(object._id)) continue;
    ByteWriter& body = Begin(connection, MessageKind::Ownership);
    body.PackedUnsigned(object._id);
    body.PackedUnsigned(owner);
    End(connection);
  }
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->OnOwnershipChanged(previous, owner);
}

bool NetworkManager::OnOwnership(ByteReader& body) {
  const NetworkObjectId id = body.PackedUnsigned();
  const ClientId owner = body.PackedUnsigned();
  if (body.Failed() || !body.AtEnd()) return false;
  NetworkObject* object = FindObject(id);
  if (!object) return true;
  const ClientId previous = std::exchange(object->_owner, owner);
  for (NetworkBehaviour* behaviour : object->_behaviours) behaviour->OnOwnershipChanged(previous, owner);
  return true;
}

void NetworkManager::DespawnAll() {
  std::vector<NetworkObject*> objects;
  for (const auto& [id, object] : _spawned) objects.push_back(object);
  for (NetworkObject* object : objects) DespawnObject(*object, !object->_templateName.empty(), false);
}

}  // namespace Gearvolt
