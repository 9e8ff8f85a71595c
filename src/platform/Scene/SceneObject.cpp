/*
 * Derives an object's active state from its own flag and its ancestors', and passes changes in
 * that state down the tree as Enable and Disable calls.
 */
#include "platform/Scene/SceneObject.h"

#include "platform/Scene/RoutineRunner.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

SceneObject::SceneObject(World& world, std::string name) : Name(std::move(name)), _world(world) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
  for (const Transform* at = &_transform; at; at = at->Parent()) {
    if (!at->Object()._activeSelf) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  const bool wasActive = ActiveInHierarchy();
  _activeSelf = active;
  ApplyActivation(wasActive);
}

void SceneObject::ApplyActivation(bool wasActive) {
  const bool nowActive = ActiveInHierarchy();
  if (nowActive == wasActive) return;
  // The size is read anew each round, since a callback may add components and reallocate the list.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (!component._created || component._destroying) continue;
    if (nowActive && component._enabled) {
      _world.Enable(component);
    } else if (!nowActive) {
      _world.Disable(component);
      _world.Routines().StopAll(component);
    }
  }
  // Walks a copy, as callbacks may change the children. A child switched off by its own flag was
  // inactive before and stays so, which lets its whole subtree be skipped.
  for (Transform* child : std::vector<Transform*>(_transform.Children())) {
    if (child->Object()._activeSelf) child->Object().ApplyActivation(wasActive);
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached._object = this;
  attached._order = ++_world._nextOrder;
  // `typeid` on the reference gives the component's derived type.
  attached._passes = UpdateList::PassesOf(typeid(attached));
  _components.push_back(std::move(component));
  _world.Created(attached);
}

}  // namespace Gearvolt
