#pragma once
/// Owns every scene object and runs the frame: input and network in, components, physics,
/// routines, animators, tweens, destruction, network out, saves and drawing, in that order.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Random.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/UpdateList.h"

namespace Gearvolt {

/// The moments of a frame at which systems outside the scene run, in frame order.
enum class Stage {
  Receive,     // devices, network and finished service calls
  Physics,     // after each fixed step's FixedUpdate calls
  Routines,    // after Update
  Animate,     // animators
  Tween,       // tweens
  EndOfFrame,  // after LateUpdate: end-of-frame routines
  Send,        // after destruction: network send
  Commit,      // saves
  Draw,
  Count,
};

/// Game time as the components see it. The world advances it; nothing reads a real clock.
struct FrameTime {
  double Time = 0.0;          // scaled game time since the world began
  double UnscaledTime = 0.0;  // real seconds as fed to the world
  float DeltaTime = 0.0f;     // scaled; the fixed step inside FixedUpdate and physics
  float UnscaledDeltaTime = 0.0f;
  float TimeScale = 1.0f;
  std::uint64_t FrameCount = 0;
  bool InFixedStep = false;
};

/// Builds a template's objects and components; the world creates them once it is whole.
using Template = std::function<void(SceneObject& root)>;

class RoutineRunner;
class SceneLoader;

/// Something that lives as long as its world and is made on first use, such as the tween runner.
class WorldExtension {
 public:
  virtual ~WorldExtension() = default;
};

class World {
 public:
  static constexpr float FixedStep = 0.02f;
  static constexpr int MaxFixedStepsPerFrame = 8;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of this process: the newest one alive.
  static World& Current();
  static bool Exists();

  /// A new, active, empty object in the active scene, or under `parent`.
  SceneObject& Create(std::string name, Transform* parent = nullptr);
  /// Builds a template whole, then creates every component, then enables the active ones.
  SceneObject& Instantiate(const Template& build, std::string name, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& build, std::string name, Vector3 position, Quaternion rotation,
                           Transform* parent = nullptr);

  /// Destruction happens at the end of the frame, children with their parent.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  /// Destroys after `seconds` of game time.
  void Destroy(SceneObject& object, float seconds);

  /// Runs one frame of `realSeconds`. This is the world's only clock: the device layer feeds it
  /// measured time, a scripted run feeds it fixed steps.
  void Frame(float realSeconds);
  /// Destroys every pending object now; used between frames and at shutdown.
  void FlushDestruction();

  [[nodiscard]] const FrameTime& Time() const { return _time; }
  /// Whether nothing here is ever seen or heard, as on a match server: templates may leave out
  /// what only shows or sounds, but never what gameplay reads.
  [[nodiscard]] bool Headless() const { return _headless; }
  void SetHeadless(bool headless) { _headless = headless; }
  void SetTimeScale(float scale) { _time.TimeScale = scale; }

  /// Restarts every draw of chance from `seed`.
  void SetSeed(std::uint64_t seed) { _chance = Random(seed); }
  /// The world's generator; all game chance comes from it.
  [[nodiscard]] Random& Chance() { return _chance; }
  /// A generator of its own, derived from the world's seed.
  [[nodiscard]] Random NewRandom() { return _chance.Split(); }

  [[nodiscard]] RoutineRunner& Routines() { return *_routines; }
  [[nodiscard]] SceneLoader& Scenes() { return *_scenes; }

  /// The world's one T, made on first use as T(world) and destroyed with the world.
  template <class T>
  T& Extension() {
    const void* key = ExtensionKey<T>();
    for (auto& [owner, extension] : _extensions) {
      if (owner == key) return static_cast<T&>(*extension);
    }
    auto made = std::make_unique<T>(*this);
    T& extension = *made;
    _extensions.emplace_back(key, std::move(made));
    return extension;
  }

  /// Registers a system step; steps of one stage run in the order they were added.
  /// The returned id removes it again.
  int AddSystem(Stage stage, std::function<void(float seconds)> step);
  void RemoveSystem(int id);

  /// Scenes: the active one receives new root objects; scene 0 is the persistent scene.
  static constexpr int PersistentScene = 0;
  [[nodiscard]] int ActiveScene() const { return _activeScene; }
  void SetActiveScene(int sceneId) { _activeScene = sceneId; }
  /// Moves a root object and its children into the persistent scene.
  void KeepAcrossLoads(SceneObject& object);
  void MoveToScene(SceneObject& object, int sceneId);
  /// Destroys every object of a scene at the end of the frame.
  void DestroyScene(int sceneId);
  /// Runs `build`, then creates every component it added, then enables the active ones.
  void BuildWhole(const std::function<void()>& build);

  /// Every object alive, in creation order (objects pending destruction included).
  [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
  /// The first active object with that name, or null.
  [[nodiscard]] SceneObject* Find(const std::string& name) const;
  /// Every component of type T on active objects.
  template <class T>
  [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : _objects) {
      if (object->IsBeingDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) continue;
      for (T* match : object->GetAll<T>()) found.push_back(match);
    }
    return found;
  }
  template <class T>
  [[nodiscard]] T* FindFirst(bool includeInactive = false) const {
    auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class SceneObject;
  friend class Component;

  struct System {
    int Id;
    std::function<void(float)> Step;
  };
  struct TimedDestruction {
    Handle<SceneObject> Target;
    double At;
  };

  template <class T>
  static const void* ExtensionKey() {
    static const char key = 0;
    return &key;
  }

  void RunStage(Stage stage, float seconds);
  void RunFixedSteps();
  void RunStarts();
  template <class Call>
  void RunPass(UpdatePass pass, Call call);
  /// Called by a per-frame default: `component`'s type does nothing there.
  void Lacks(Component& component, UpdatePass pass);
  void Created(Component& component);
  void MarkDestroyed(SceneObject& object);
  void MarkDestroyed(Component& component);
  /// Ends the components and objects of one pass, each list in creation order.
  void EndPass(const std::vector<Component*>& dying, const std::vector<SceneObject*>& ending);
  void Enable(Component& component);
  void Disable(Component& component);

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::array<UpdateList, static_cast<std::size_t>(UpdatePass::Count)> _passes;
  std::uint64_t _nextOrder = 0;              // of components and objects alike
  std::vector<Component*> _dyingComponents;  // marked since the last destruction pass
  std::vector<SceneObject*> _dyingObjects;
  std::vector<Component*> _pendingStart;
  std::vector<Component*> _pendingCreation;  // while a template is being built
  std::vector<TimedDestruction> _timedDestruction;
  std::array<std::vector<System>, static_cast<std::size_t>(Stage::Count)> _systems;
  FrameTime _time;
  double _fixedAccumulator = 0.0;
  int _nextSystemId = 1;
  int _templateDepth = 0;
  int _activeScene = 1;
  bool _headless = false;
  World* _previous = nullptr;
  Random _chance;
  std::unique_ptr<RoutineRunner> _routines;
  std::unique_ptr<SceneLoader> _scenes;
  std::vector<std::pair<const void*, std::unique_ptr<WorldExtension>>> _extensions;
};

}  // namespace Gearvolt
