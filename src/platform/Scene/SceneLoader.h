#pragma once
/// Scenes by name: a registry of builders, loads that complete in a later frame, unloads, and the
/// active scene, which receives new root objects. The persistent scene is never unloaded.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Core/Pending.h"

namespace Gearvolt {

class World;

enum class LoadMode {
  Single,    // every scene but the persistent one is unloaded first
  Additive,  // joins the scenes already loaded
};

struct Scene {
  int Id = -1;
  std::string Name;
};

/// Creates a scene's objects; the world builds the whole scene before creating its components.
using SceneBuilder = std::function<void(World& world)>;

class SceneLoader {
 public:
  explicit SceneLoader(World& world);
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  void Register(const std::string& name, SceneBuilder build);
  [[nodiscard]] bool IsRegistered(const std::string& name) const;

  /// Queues a load and returns its answer at once. Loads run one after another: a single load
  /// unloads in the next frame and builds in the one after, an additive load builds in the next.
  /// A name that is not registered logs an error, and the answer fails.
  Pending<Scene> Load(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Destroys the objects of the first loaded scene of that name at the end of the frame.
  /// False when none is loaded.
  bool Unload(const std::string& name);

  [[nodiscard]] const std::vector<Scene>& Loaded() const { return _scenes; }
  [[nodiscard]] const Scene* Find(const std::string& name) const;
  [[nodiscard]] Scene Active() const;
  bool SetActive(const std::string& name);

  Event<const Scene&, LoadMode> SceneLoaded;
  Event<const Scene&> SceneUnloaded;

  /// Moves the queued loads on; the world calls it once a frame, after the Receive stage.
  void Advance();

 private:
  struct Request {
    std::string Name;
    LoadMode Mode;
    Pending<Scene> Answer;
    std::uint64_t Frame;  // when the last phase ran
    bool Unloaded;        // a single load has cleared the other scenes
  };

  void UnloadAt(std::size_t index);
  void Build(Request request);

  World& _world;
  std::map<std::string, SceneBuilder> _builders;
  std::vector<Scene> _scenes;
  std::vector<Request> _queue;
  int _nextId = 2;  // the world begins in scene 1
};

}  // namespace Gearvolt
