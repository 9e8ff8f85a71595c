#pragma once
/// A thing in a scene: a name, a layer, a transform and a list of components.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/Transform.h"

namespace Gearvolt {

/// Whether the arguments are just T's design, which the designed Add takes, however passed.
template <class T, class... Args>
inline constexpr bool IsDesignOf = false;
template <class T, class Arg>
requires requires { typename T::DesignType; }
inline constexpr bool IsDesignOf<T, Arg> = std::is_same_v<std::decay_t<Arg>, typename T::DesignType>;

/// Components whose tuning values are a plain struct take that struct when they are added.
template <class Design>
struct Designed : Design {
  using DesignType = Design;
};

class SceneObject final : public Tracked {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  std::string Name;
  int Layer = 0;

  [[nodiscard]] World& GetWorld() const { return _world; }
  [[nodiscard]] Transform& GetTransform() { return _transform; }
  [[nodiscard]] const Transform& GetTransform() const { return _transform; }
  /// The scene the object belongs to; objects kept across loads are in the persistent scene.
  [[nodiscard]] int SceneId() const { return _sceneId; }

  [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
  [[nodiscard]] bool ActiveInHierarchy() const;
  /// Activates or deactivates the object and, through it, its children.
  void SetActive(bool active);
  [[nodiscard]] bool IsBeingDestroyed() const { return _destroying; }

  /// Adds a component built from `args`; it is created (and enabled) at once unless the
  /// object is part of a template that is still being built.
  template <class T, class... Args>
  requires(!IsDesignOf<T, Args...>) T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// Adds a designed component with its tuning values.
  template <class T>
  T& Add(typename T::DesignType design) {
    auto component = std::make_unique<T>();
    static_cast<typename T::DesignType&>(*component) = std::move(design);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// The first component that is a T, or null.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsBeingDestroyed()) return match;
    }
    return nullptr;
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsBeingDestroyed())
        found.push_back(match);
    }
    return found;
  }

  /// The first T on this object or below it, depth-first.
  template <class T>
  [[nodiscard]] T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = Get<T>()) return own;
    for (Transform* child : _transform.Children()) {
      if (T* found = child->Object().GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  /// The nearest T on this object or above it.
  template <class T>
  [[nodiscard]] T* GetInParent() const {
    for (const Transform* at = &_transform; at; at = at->Parent()) {
      if (T* found = at->Object().Get<T>()) return found;
    }
    return nullptr;
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class World;
  friend class Transform;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* own : GetAll<T>()) found.push_back(own);
    for (Transform* child : _transform.Children()) child->Object().CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  void ApplyActivation(bool wasActive);

  World& _world;
  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
  std::uint64_t _order = 0;  // creation order
  int _sceneId = 0;
  bool _activeSelf = true;
  bool _destroying = false;
};

template <class T>
T* Component::Get() const {
  return _object->Get<T>();
}

}  // namespace Gearvolt
