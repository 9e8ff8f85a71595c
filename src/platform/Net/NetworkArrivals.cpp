/*
 * Applies the server's spawn, despawn and ownership messages to the objects here. A spawn is read
 * in full, header and then variables, before its object is registered; the object is either built
 * from a template or found among those already placed in a scene. A handler returns false for a
 * message that breaks the rules, which OnPacket counts as a violation, and true for a despawn or
 * new owner of an object that is not here.
 */
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkTransform.h"
#include "platform/Net/NetworkVariable.h"

namespace Gearvolt {

/// What a spawn message says before the variables.
struct NetworkManager::SpawnHeader {
  NetworkObjectId Id = 0;
  std::uint8_t Flags = 0;
  std::uint32_t Key = 0;
  ClientId Owner = 0;
  std::string Scene;
  Vector3 Position{0.0f};
  Quaternion Rotation = IdentityRotation;
};

bool NetworkManager::ReadSpawnHeader(ByteReader& body, SpawnHeader& header) const {
  header.Id = body.PackedUnsigned();
  header.Flags = body.Byte();
  header.Key = body.UInt32();
  header.Owner = body.PackedUnsigned();
  header.Scene = body.String();
  header.Position = body.Vector();
  header.Rotation.w = body.Float();
  header.Rotation.x = body.Float();
  header.Rotation.y = body.Float();
  header.Rotation.z = body.Float();
  const float length = glm::length(header.Rotation);
  // The fields are read without a check on each and judged once here. Flags may be 0 to 3, and an
  // id already in use is refused because Register would overwrite its entry. The length bounds
  // keep a zero rotation from the later normalize; a NaN length fails both comparisons.
  return !body.Failed() && header.Flags <= (PlacedFlag | PlayerFlag) && header.Id != 0 && !_spawned.count(header.Id) &&
         length > 0.5f && length < 2.0f;
}

bool NetworkManager::OnSpawn(ByteReader& body) {
  SpawnHeader header;
  if (!ReadSpawnHeader(body, header)) return false;
  auto scene = _scenes.find(header.Scene);
  // A named scene must have finished loading here, as its id is -1 until then. This also
  // guarantees that the at() in MatchPlaced finds the name.
  if (!header.Scene.empty() && (scene == _scenes.end() || scene->second.SceneId < 0)) return false;
  const int sceneId = header.Scene.empty() ? -1 : scene->second.SceneId;
  const bool placed = (header.Flags & PlacedFlag) != 0;
  NetworkObject* object = placed ? MatchPlaced(header.Key, header.Scene) : Build(header, sceneId);
  if (!object) {
    _faults.Write(LogLevel::Warning, Now(), fmt::format("Network: nothing here to match object {}", header.Id));
    return placed;  // a placed object may simply not be here; an unknown template is wrong
  }
  object->CollectBehaviours();
  // Variables are matched by position, so the behaviours have to be collected first. Nothing is
  // registered yet: on failure a built object is destroyed, while a placed one belongs to its
  // scene and stays, unspawned.
  if (!ReadVariables(*object, body) || !body.AtEnd()) {
    if (!placed) _world.Destroy(object->Object());
    return false;
  }
  object->Object().GetTransform().SetLocalPosition(header.Position);
  object->Object().GetTransform().SetLocalRotation(glm::normalize(header.Rotation));
  object->_id = header.Id;
  object->_owner = header.Owner;
  object->_playerObject = (header.Flags & PlayerFlag) != 0;
  object->_sceneName = header.Scene;
  // Id, owner and pose are set by now, so transforms are seeded with the spawn pose in place. The
  // spawn handlers run last and find their behaviours spawned, with their variables filled.
  Register(*object);
  for (NetworkBehaviour* behaviour : object->_behaviours) behaviour->OnNetworkSpawn();
  return true;
}

NetworkObject* NetworkManager::Build(const SpawnHeader& header, int sceneId) {
  auto name = _templateByHash.find(header.Key);
  if (name == _templateByHash.end()) return nullptr;
  const int active = _world.ActiveScene();
  // Makes the object's scene active just for the build, so that the new object lands there. An id
  // of -1 leaves the active scene as it is.
  if (sceneId >= 0) _world.SetActiveScene(sceneId);
  NetworkObject& object = Instantiate(name->second, header.Position, header.Rotation);
  _world.SetActiveScene(active);
  return &object;
}

void NetworkManager::Register(NetworkObject& object) {
  object._spawned = true;
  _spawned[object._id] = &object;
  for (NetworkBehaviour* behaviour : object._behaviours) behaviour->_networkObject = &object;
  for (NetworkTransform* transform : object._transforms) transform->Seed(Now());
}

// The layout is a behaviour count, then for each behaviour a variable count, then for each
// variable a flag and, if that is set, a size and value. A count that differs from the one here
// refuses the message, since every later value would reach the wrong variable.
bool NetworkManager::ReadVariables(NetworkObject& object, ByteReader& body) {
  if (body.PackedUnsigned() != object._behaviours.size()) return false;
  for (NetworkBehaviour* behaviour : object._behaviours) {
    if (body.PackedUnsigned() != behaviour->_variables.size()) return false;
    for (NetworkVariableBase* variable : behaviour->_variables) {
      if (!body.Bool()) continue;
      const std::uint64_t size = body.PackedUnsigned();
      if (body.Failed() || size > body.Remaining()) return false;
      // Each value gets a reader of its own, so a variable that reads too little or too much
      // cannot shift the ones after it.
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
    // Objects made from a template are never candidates. Skipping spawned ones also lets objects
    // with equal keys be matched in turn, one for each spawn message.
    if (object->_spawned || !object->_templateName.empty() || object->IsBeingDestroyed()) continue;
    const int at = object->Object().SceneId();
    // An empty scene name accepts an object in any scene that the network layer did not load.
    const bool inScene = scene.empty() ? !networkScenes.count(at) : at == sceneId;
    if (inScene && PlacedKey(object->Object()) == key) return object;
  }
  return nullptr;
}

bool NetworkManager::OnDespawn(ByteReader& body) {
  const NetworkObjectId id = body.PackedUnsigned();
  if (body.Failed() || !body.AtEnd()) return false;
  // It destroys the object here and tells nobody, as the news came from the server.
  if (NetworkObject* object = FindObject(id)) DespawnObject(*object, true, false);
  return true;
}

bool NetworkManager::OnOwnership(ByteReader& body) {
  const NetworkObjectId id = body.PackedUnsigned();
  const ClientId owner = body.PackedUnsigned();
  if (body.Failed() || !body.AtEnd()) return false;
  NetworkObject* object = FindObject(id);
  if (!object) return true;
  // The owner is replaced before any callback, so IsOwner() already gives the new answer inside
  // them.
  const ClientId previous = std::exchange(object->_owner, owner);
  for (NetworkTransform* transform : object->_transforms) transform->OwnerChanged();
  for (NetworkBehaviour* behaviour : object->_behaviours) behaviour->OnOwnershipChanged(previous, owner);
  return true;
}

}  // namespace Gearvolt
