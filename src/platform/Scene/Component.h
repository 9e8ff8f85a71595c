#pragma once
/// The base of all behaviour: a component lives on one scene object and is called by the world
/// at fixed moments of each frame.

#include <cstdint>

#include "platform/Scene/Handle.h"

namespace Gearvolt {

class SceneObject;
class Transform;
class World;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  [[nodiscard]] SceneObject& Object() const { return *_object; }
  [[nodiscard]] Transform& GetTransform() const;
  [[nodiscard]] World& GetWorld() const;

  [[nodiscard]] bool Enabled() const { return _enabled; }
  /// Switches the component on or off; OnEnable and OnDisable follow when its object is active.
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy: the state in which it is updated.
  [[nodiscard]] bool IsActiveAndEnabled() const;
  [[nodiscard]] bool IsBeingDestroyed() const { return _destroying; }

  /// A sibling component of type T, or null.
  template <class T>
  [[nodiscard]] T* Get() const;

 protected:
  /// Once, when the component is created (for a template, after the whole template is built).
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update, the first time the component is active and enabled.
  virtual void Start() {}
  /// Before each physics step of 0.02 s.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Once, at the end of the frame in which it or its object was destroyed.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;  // Awake has run
  bool _live = false;     // OnEnable has run without a matching OnDisable
  bool _started = false;  // Start has run
  bool _destroying = false;
};

}  // namespace Gearvolt
