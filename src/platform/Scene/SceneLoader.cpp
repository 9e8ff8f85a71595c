/*
 * Runs scene loads as a queue: Advance works on the front request only, one phase per call, and
 * only in a later frame than the one stamped on it. Clearing and building take separate phases for
 * a single load, so the old objects, destroyed at the end of the frame, are gone before the new
 * scene is built.
 */
#include "platform/Scene/SceneLoader.h"

#include <utility>

#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

SceneLoader::SceneLoader(World& world) : _world(world) { _scenes.push_back({world.ActiveScene(), ""}); }

void SceneLoader::Register(const std::string& name, SceneBuilder build) { _builders[name] = std::move(build); }

bool SceneLoader::IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

Pending<Scene> SceneLoader::Load(const std::string& name, LoadMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("no scene is called '{}'", name);
    return Pending<Scene>::Failed("no scene is called '" + name + "'");
  }
  Pending<Scene> answer;
  _queue.push_back({name, mode, answer, _world.Time().FrameCount, false});
  return answer;
}

bool SceneLoader::Unload(const std::string& name) {
  for (std::size_t i = 0; i < _scenes.size(); ++i) {
    if (_scenes[i].Name != name) continue;
    UnloadAt(i);
    return true;
  }
  return false;
}

void SceneLoader::UnloadAt(std::size_t index) {
  // A copy, because the erase removes the element and SceneUnloaded still needs its values.
  const Scene scene = _scenes[index];
  _world.DestroyScene(scene.Id);
  _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(index));
  // The first remaining scene takes over from an unloaded active one; with none left, Build sets
  // the next active scene.
  if (_world.ActiveScene() == scene.Id && !_scenes.empty()) _world.SetActiveScene(_scenes.front().Id);
  SceneUnloaded.Raise(scene);
}

const Scene* SceneLoader::Find(const std::string& name) const {
  for (const Scene& scene : _scenes) {
    if (scene.Name == name) return &scene;
  }
  return nullptr;
}

Scene SceneLoader::Active() const {
  for (const Scene& scene : _scenes) {
    if (scene.Id == _world.ActiveScene()) return scene;
  }
  return {_world.ActiveScene(), ""};
}

bool SceneLoader::SetActive(const std::string& name) {
  const Scene* scene = Find(name);
  if (scene) _world.SetActiveScene(scene->Id);
  return scene != nullptr;
}

void SceneLoader::Advance() {
  // A single load queued in frame 10 unloads in 11 and builds in 12; an additive one queued behind
  // it in frame 10 builds in 13.
  if (_queue.empty() || _queue.front().Frame >= _world.Time().FrameCount) return;
  Request& request = _queue.front();
  if (request.Mode == LoadMode::Single && !request.Unloaded) {
    while (!_scenes.empty()) UnloadAt(_scenes.size() - 1);
    request.Unloaded = true;
    request.Frame = _world.Time().FrameCount;
    request.Answer.SetProgress(0.5f);
    return;
  }
  // Taken off the queue before building, since a builder or listener may call Load and so
  // reallocate `_queue`.
  Request done = std::move(request);
  _queue.erase(_queue.begin());
  Build(std::move(done));
}

void SceneLoader::Build(Request request) {
  const Scene scene{_nextId++, request.Name};
  _scenes.push_back(scene);
  const int previous = _world.ActiveScene();
  // The new scene is active while it is built, so that its root objects land in it; an additive
  // load then hands the role back, unless the persistent scene had it.
  _world.SetActiveScene(scene.Id);
  const SceneBuilder build = _builders[request.Name];  // a builder may register others
  _world.BuildWhole([&] { build(_world); });
  if (request.Mode == LoadMode::Additive && previous != World::PersistentScene) _world.SetActiveScene(previous);
  request.Answer.Resolve(scene);
  SceneLoaded.Raise(scene, request.Mode);
}

}  // namespace Gearvolt
