/*
 * Takes components from creation to destruction and drives the frame. A new component gets Awake,
 * then Enable puts it in its update lists and the start queue; RunStarts calls Start at the next
 * frame, and only then do the passes reach it. Work queued by callbacks goes to fresh lists, so a
 * batch in progress is not disturbed. Worlds stack: each remembers the previously current one and
 * puts it back when it ends, so they must end newest first.
 */
#include "platform/Scene/World.h"

#include <algorithm>
#include <cassert>

#include "platform/Scene/RoutineRunner.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

World*& CurrentWorld() {
  static World* current = nullptr;
  return current;
}

}  // namespace

World::World()
    : _previous(CurrentWorld()),
      _routines(std::make_unique<RoutineRunner>(*this)),
      _scenes(std::make_unique<SceneLoader>(*this)) {
  CurrentWorld() = this;
  // Room for what a busy frame destroys, so that marking allocates nothing.
  _dyingComponents.reserve(1024);
  _dyingObjects.reserve(256);
}

// Objects end before the extensions, which go newest first, and this world stays current until
// both are done.
World::~World() {
  for (auto& object : _objects) MarkDestroyed(*object);
  FlushDestruction();
  while (!_extensions.empty()) _extensions.pop_back();
  CurrentWorld() = _previous;
}

World& World::Current() {
  assert(CurrentWorld() && "no world exists");
  return *CurrentWorld();
}

bool World::Exists() { return CurrentWorld() != nullptr; }

SceneObject& World::Create(std::string name, Transform* parent) {
  _objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *_objects.back();
  object._order = ++_nextOrder;
  object._sceneId = _activeScene;
  // The local pose is kept, so the object starts at the parent's pose; SetParent also replaces the
  // active scene's id with the parent's.
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

SceneObject& World::Instantiate(const Template& build, std::string name, Transform* parent) {
  SceneObject* root = nullptr;
  BuildWhole([&] {
    root = &Create(std::move(name), parent);
    build(*root);
  });
  return *root;
}

void World::BuildWhole(const std::function<void()>& build) {
  ++_templateDepth;
  build();
  // A nested build leaves its components to the outermost one, which creates them all together.
  if (--_templateDepth > 0) return;

  std::vector<Component*> batch;
  // Swapped out because an Awake may itself build a template and fill the list again.
  batch.swap(_pendingCreation);
  for (Component* component : batch) {
    if (component->_destroying) continue;
    component->_created = true;
    component->Awake();
  }
  // A second loop, so every Awake in the batch has run before this loop enables any of its
  // components.
  for (Component* component : batch) {
    if (component->IsActiveAndEnabled()) Enable(*component);
  }
}

SceneObject& World::Instantiate(const Template& build, std::string name, Vector3 position, Quaternion rotation,
                                Transform* parent) {
  return Instantiate(
      [&](SceneObject& root) {
        build(root);
        // Set after the template ran, so it overrides the root's own pose, yet before any Awake
        // can read it. The parent is already linked, so the pose is in world space.
        root.GetTransform().SetPositionAndRotation(position, rotation);
      },
      std::move(name), parent);
}

void World::Created(Component& component) {
  if (_templateDepth > 0) {
    _pendingCreation.push_back(&component);
    return;
  }
  component._created = true;
  component.Awake();
  if (component.IsActiveAndEnabled()) Enable(component);
}

void World::Enable(Component& component) {
  if (component._live) return;
  component._live = true;
  for (std::size_t pass = 0; pass < _passes.size(); ++pass) {
    if (component._passes & PassBit(static_cast<UpdatePass>(pass))) _passes[pass].Add(component, component._order);
  }
  // A component switched off and on again before its Start is still queued and must not be added
  // twice.
  if (!component._started && std::find(_pendingStart.begin(), _pendingStart.end(), &component) == _pendingStart.end()) {
    _pendingStart.push_back(&component);
  }
  // Subscriptions go on before OnEnable and off after OnDisable, so they are in force during both
  // calls.
  component.SetLiveSubscriptions(true);
  component.OnEnable();
}

void World::Disable(Component& component) {
  if (!component._live) return;
  component._live = false;
  for (UpdateList& list : _passes) list.Remove(component._order);
  component.OnDisable();
  component.SetLiveSubscriptions(false);
}

int World::AddSystem(Stage stage, std::function<void(float)> step) {
  const int id = _nextSystemId++;
  _systems[static_cast<std::size_t>(stage)].push_back({id, std::move(step)});
  return id;
}

void World::RemoveSystem(int id) {
  for (auto& stage : _systems) std::erase_if(stage, [id](const System& s) { return s.Id == id; });
}

void World::RunStage(Stage stage, float seconds) {
  auto& systems = _systems[static_cast<std::size_t>(stage)];
  for (std::size_t i = 0; i < systems.size(); ++i) {
    // The copy keeps the callable alive even if the step removes itself or the vector reallocates.
    // Size is read again each turn, so a step added to this stage still runs in this round.
    auto step = systems[i].Step;  // a step may add or remove systems
    step(seconds);
  }
}

void World::RunStarts() {
  std::vector<Component*> batch;
  batch.swap(_pendingStart);
  for (Component* component : batch) {
    // A component re-enabled by an earlier Start in this batch may be queued again as well; the
    // started flag makes the next round skip it.
    if (component->_destroying || component->_started) continue;
    if (!component->_live) {
      // Disabled before its first Start, it waits in the queue until a frame finds it live.
      _pendingStart.push_back(component);
      continue;
    }
    component->_started = true;
    component->Start();
  }
}

template <class Call>
void World::RunPass(UpdatePass pass, Call call) {
  _passes[static_cast<std::size_t>(pass)].ForEach([&call](Component& component) {
    // A component enabled after this frame's RunStarts is already listed, but is passed over until
    // its Start has run.
    if (component._live && component._started && !component._destroying) call(component);
  });
}

void World::Lacks(Component& component, UpdatePass pass) {
  UpdateList::LearnLacks(typeid(component), pass);
  // Clearing the bit keeps this instance out of the list when it is next enabled. Other listed
  // instances of the type leave when their own call reaches the default.
  component._passes = static_cast<std::uint8_t>(component._passes & ~PassBit(pass));
  _passes[static_cast<std::size_t>(pass)].Remove(component._order);
}

void World::Frame(float realSeconds) {
  _time.UnscaledDeltaTime = realSeconds;
  _time.UnscaledTime += realSeconds;
  // With 0.1 real seconds at scale 0.5, game time moves 0.05 and unscaled time 0.1. At scale 0
  // Update still runs, with a delta of zero.
  _time.DeltaTime = realSeconds * _time.TimeScale;
  _time.Time += _time.DeltaTime;
  ++_time.FrameCount;
  const float frameDelta = _time.DeltaTime;

  RunStage(Stage::Receive, frameDelta);
  _scenes->Advance();
  // Starts come before the fixed steps, so no FixedUpdate precedes its component's Start.
  RunStarts();
  RunFixedSteps();

  RunPass(UpdatePass::Update, [](Component& c) { c.Update(); });
  _routines->Resume(false);
  RunStage(Stage::Routines, frameDelta);
  RunStage(Stage::Animate, frameDelta);
  RunStage(Stage::Tween, frameDelta);
  RunPass(UpdatePass::LateUpdate, [](Component& c) { c.LateUpdate(); });
  _routines->Resume(true);
  RunStage(Stage::EndOfFrame, frameDelta);

  // Due times are in scaled time, so a pause delays them. Marking before the flush makes due
  // objects go this same frame; the erase then drops their entries and those whose target is
  // already gone.
  for (auto& timed : _timedDestruction) {
    if (SceneObject* target = timed.Target.Get(); target && _time.Time >= timed.At) Destroy(*target);
  }
  std::erase_if(_timedDestruction, [this](const TimedDestruction& t) { return !t.Target || _time.Time >= t.At; });
  FlushDestruction();

  RunStage(Stage::Send, frameDelta);
  RunStage(Stage::Commit, frameDelta);
  RunStage(Stage::Draw, frameDelta);
}

void World::RunFixedSteps() {
  const float frameDelta = _time.DeltaTime;
  _fixedAccumulator += frameDelta;
  int steps = 0;
  _time.InFixedStep = true;
  _time.DeltaTime = FixedStep;
  // A frame of 0.05 runs two steps and carries about 0.01 into the next frame.
  while (_fixedAccumulator >= FixedStep && steps < MaxFixedStepsPerFrame) {
    RunPass(UpdatePass::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
    RunStage(Stage::Physics, FixedStep);
    _fixedAccumulator -= FixedStep;
    ++steps;
  }
  // At the cap the rest is dropped: a frame of 0.5 runs eight steps (0.16) and forgets about 0.34,
  // so one long frame leaves no backlog for the next.
  if (steps == MaxFixedStepsPerFrame) _fixedAccumulator = 0.0;
  _time.InFixedStep = false;
  _time.DeltaTime = frameDelta;
}

SceneObject* World::Find(const std::string& name) const {
  for (const auto& object : _objects) {
    if (!object->_destroying && object->Name == name && object->ActiveInHierarchy()) return object.get();
  }
  return nullptr;
}

void World::KeepAcrossLoads(SceneObject& object) {
  // Climbs to the root first, because a child left under a parent in another scene would be
  // destroyed with that parent.
  Transform* root = &object.GetTransform();
  while (root->Parent()) root = root->Parent();
  MoveToScene(root->Object(), PersistentScene);
}

void World::DestroyScene(int sceneId) {
  for (auto& object : _objects) {
    // Only roots are destroyed here, since children go with their parent.
    if (object->_sceneId == sceneId && !object->GetTransform().Parent()) Destroy(*object);
  }
}

void World::MoveToScene(SceneObject& object, int sceneId) {
  object._sceneId = sceneId;
  // Each object holds its own scene id, so the whole subtree is rewritten; parent links stay as
  // they are.
  for (Transform* child : object.GetTransform().Children()) MoveToScene(child->Object(), sceneId);
}

}  // namespace Gearvolt
