/*
 * Loads named scenes on the server and its clients and holds back their objects until both sides
 * are ready. LoadScene tells the approved clients and starts the server's own load; a client
 * answers from SceneLoadedHere, and OnSceneLoaded records the answer. Either side may finish
 * first, so both paths call ShowScene and CheckSceneDone.
 */
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {

void NetworkManager::LoadScene(const std::string& name, std::function<void()> loadedEverywhere) {
  if (!IsServer()) {
    Log::Warning("Network: only the server loads scenes for everyone ({})", name);
    return;
  }
  NetworkScene& scene = _scenes[name];
  // -1 marks a load in progress; SceneNameOf and CheckSceneDone pass over such a scene.
  scene.SceneId = -1;
  scene.LoadedEverywhere = std::move(loadedEverywhere);
  scene.Waiting.clear();
  for (auto& [peer, connection] : _connections) {
    if (!connection.Approved || connection.Closing) continue;
    scene.Waiting.insert(connection.Client);
    // Forgets an earlier load, so ShowTo withholds the scene's objects until the client reports
    // again.
    connection.LoadedScenes.erase(name);
    Begin(connection, MessageKind::SceneLoad).String(name);
    End(connection);
  }
  if (!_sceneLoader) {
    Log::Error("Network: no scene loader is set; '{}' stands for the active scene", name);
    SceneLoadedHere(name, _world.ActiveScene());
    return;
  }
  // The loader may call back after this manager is gone; the expired pointer then keeps `this`
  // from being touched.
  std::weak_ptr<bool> alive = _alive;
  _sceneLoader(name, [this, alive, name](int sceneId) {
    if (!alive.expired()) SceneLoadedHere(name, sceneId);
  });
}

void NetworkManager::SceneLoadedHere(const std::string& name, int sceneId) {
  auto scene = _scenes.find(name);
  if (scene == _scenes.end()) return;  // the session ended meanwhile
  scene->second.SceneId = sceneId;
  if (!IsServer()) {
    if (Connection* server = ServerConnection()) {
      Begin(*server, MessageKind::SceneLoaded).String(name);
      End(*server);
    }
    return;
  }
  // SceneId has to be set by now, because SpawnObject finds the object's scene name through it.
  SpawnPlaced(sceneId);
  for (auto& [peer, connection] : _connections) {
    if (connection.LoadedScenes.count(name)) ShowScene(connection, name);
  }
  CheckSceneDone(name);
}

void NetworkManager::CheckSceneDone(const std::string& name) {
  auto scene = _scenes.find(name);
  if (scene == _scenes.end() || scene->second.SceneId < 0 || !scene->second.Waiting.empty()) return;
  // The callback is moved out before it runs, so it runs once and may itself call LoadScene for
  // this name.
  if (auto done = std::move(scene->second.LoadedEverywhere)) {
    scene->second.LoadedEverywhere = nullptr;
    done();
  }
}

bool NetworkManager::OnSceneLoad(ByteReader& body) {
  const std::string name = body.String();
  if (body.Failed() || !body.AtEnd() || name.empty() || name.size() > _limits.MaxNameSize) return false;
  auto known = _scenes.find(name);
  if (known != _scenes.end() && known->second.SceneId >= 0) {
    SceneLoadedHere(name, known->second.SceneId);
    return true;
  }
  _scenes[name].SceneId = -1;
  if (!_sceneLoader) {
    Log::Error("Network: no scene loader is set; '{}' stands for the active scene", name);
    SceneLoadedHere(name, _world.ActiveScene());
    return true;
  }
  std::weak_ptr<bool> alive = _alive;
  _sceneLoader(name, [this, alive, name](int sceneId) {
    if (!alive.expired()) SceneLoadedHere(name, sceneId);
  });
  return true;
}

bool NetworkManager::OnSceneLoaded(Connection& connection, ByteReader& body) {
  const std::string name = body.String();
  if (body.Failed() || !body.AtEnd()) return false;
  auto scene = _scenes.find(name);
  if (scene == _scenes.end()) return false;
  connection.LoadedScenes.insert(name);
  // While the server is still loading, the name stays in LoadedScenes and SceneLoadedHere shows
  // the objects later.
  if (scene->second.SceneId >= 0) ShowScene(connection, name);
  if (scene->second.Waiting.erase(connection.Client)) CheckSceneDone(name);
  return true;
}

}  // namespace Gearvolt
