// The world's deferred destruction: what is marked during a frame ends at its end, in passes.
#include <algorithm>

#include "platform/Scene/RoutineRunner.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// Takes the marked entries, in the order `before` gives. The marks keep their room, so that
/// marking in later frames allocates nothing.
template <class T, class Before>
std::vector<T*> Take(std::vector<T*>& marked, Before before) {
  std::vector<T*> taken(marked.begin(), marked.end());
  marked.clear();
  std::sort(taken.begin(), taken.end(), before);
  return taken;
}

/// The same entries ordered by address, for membership tests that never read the entries.
template <class T>
std::vector<const T*> ByAddress(const std::vector<T*>& entries) {
  std::vector<const T*> sorted(entries.begin(), entries.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

template <class T>
bool Holds(const std::vector<const T*>& sorted, const T* entry) {
  return std::binary_search(sorted.begin(), sorted.end(), entry);
}

}  // namespace

void World::Destroy(SceneObject& object) { MarkDestroyed(object); }

void World::Destroy(Component& component) { MarkDestroyed(component); }

void World::Destroy(SceneObject& object, float seconds) {
  _timedDestruction.push_back({Handle<SceneObject>(object), _time.Time + seconds});
}

// Each is queued once: marking again what is already queued, or ending in this pass, adds nothing.
void World::MarkDestroyed(SceneObject& object) {
  if (!object._destroying) _dyingObjects.push_back(&object);
  object._destroying = true;
  for (auto& component : object._components) MarkDestroyed(*component);
  for (Transform* child : object.GetTransform().Children()) MarkDestroyed(child->Object());
}

void World::MarkDestroyed(Component& component) {
  if (!component._destroying) _dyingComponents.push_back(&component);
  component._destroying = true;
}

void World::FlushDestruction() {
  // A pass ends what is dying now; what an OnDestroy destroys waits for the next pass, so that it
  // too is disabled and told before it is freed. A frame with nothing marked costs nothing.
  while (!_dyingComponents.empty() || !_dyingObjects.empty()) {
    const auto before = [](const auto* a, const auto* b) { return a->_order < b->_order; };
    const std::vector<Component*> dying = Take(_dyingComponents, before);
    const std::vector<SceneObject*> ending = Take(_dyingObjects, before);
    EndPass(dying, ending);
  }
}

void World::EndPass(const std::vector<Component*>& dying, const std::vector<SceneObject*>& ending) {
  for (Component* component : dying) Disable(*component);
  for (Component* component : dying) {
    if (component->_created) component->OnDestroy();
    _routines->StopAll(*component);
    component->DropSubscriptions();
  }
  const std::vector<const Component*> gone = ByAddress(dying);
  const auto isGone = [&gone](const Component* c) { return c->_destroying && Holds(gone, c); };
  std::erase_if(_pendingStart, isGone);
  std::erase_if(_pendingCreation, isGone);
  std::vector<SceneObject*> losing;  // the objects that lose a component, each once
  for (Component* component : dying) {
    if (losing.empty() || losing.back() != component->_object) losing.push_back(component->_object);
  }
  std::sort(losing.begin(), losing.end());
  losing.erase(std::unique(losing.begin(), losing.end()), losing.end());
  for (SceneObject* object : losing) {
    std::erase_if(object->_components, [&isGone](auto& c) { return isGone(c.get()); });
  }
  const std::vector<const SceneObject*> goneObjects = ByAddress(ending);
  for (SceneObject* object : ending) {
    Transform& transform = object->GetTransform();
    if (Transform* parent = transform.Parent(); parent && !Holds(goneObjects, &parent->Object())) {
      transform.SetParent(nullptr, false);
    }
  }
  // Unlink the dying subtrees so that no destructor reaches a freed neighbour.
  for (SceneObject* object : ending) {
    for (Transform* child : std::vector<Transform*>(object->GetTransform().Children()))
      child->SetParent(nullptr, false);
  }
  std::erase_if(_objects, [&goneObjects](const auto& o) { return Holds(goneObjects, o.get()); });
}

}  // namespace Gearvolt
