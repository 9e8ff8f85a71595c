#pragma once
/// The base of all behaviour: a component lives on one scene object and is called by the world
/// at fixed moments of each frame.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/Routine.h"

namespace Gearvolt {

class SceneObject;
class Transform;
class World;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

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

  /// Starts a routine owned by this component and runs it up to its first wait. It ends when the
  /// component is destroyed or its object deactivated, not when the component is disabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();
  [[nodiscard]] bool IsRunning(RoutineHandle routine) const;

  /// Subscribes `method` to `event` for the component's life. A second call for the same pair
  /// does nothing.
  template <class T, class... Args>
  void Listen(Event<Args...>& event, void (T::*method)(Args...)) {
    Subscribe(event, method, false);
  }
  /// Subscribes `method` whenever the component is enabled and active, and unsubscribes it
  /// whenever it is not. Call it once, from Awake or OnEnable.
  template <class T, class... Args>
  void ListenWhileEnabled(Event<Args...>& event, void (T::*method)(Args...)) {
    Subscribe(event, method, true);
  }
  /// Subscribes a function for the component's life.
  template <class... Args>
  void Listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
    const int tag = ++_nextListenTag;
    AddSubscription({[&event, this, tag, handler] { event.Add(this, tag, handler); },
                     [&event, this, tag] { event.Remove(this, tag); },
                     event.Lifetime(),
                     nullptr,
                     {},
                     false,
                     false});
  }

 protected:
  /// Once, when the component is created (for a template, after the whole template is built).
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update, the first time the component is active and enabled.
  virtual void Start() {}
  /// Before each physics step of 0.02 s. The defaults of the three per-frame calls tell the world
  /// that the component's type lacks them, so that it calls that type there no more.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  /// Once, at the end of the frame in which it or its object was destroyed.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;

  struct Subscription {
    std::function<void()> Attach;
    std::function<void()> Detach;
    std::weak_ptr<const void> Lifetime;  // the event's: neither runs once it is gone
    const void* Source;                  // the event, with Method, tells a repeated subscription
    std::array<unsigned char, 2 * sizeof(void*)> Method;
    bool WhileEnabled;
    bool Attached;
  };

  template <class T, class... Args>
  void Subscribe(Event<Args...>& event, void (T::*method)(Args...), bool whileEnabled) {
    static_assert(sizeof(method) <= sizeof(Subscription{}.Method), "member pointer too large");
    T* self = static_cast<T*>(this);
    Subscription subscription{[&event, self, method] { event.Add(self, method); },
                              [&event, self, method] { event.Remove(self, method); },
                              event.Lifetime(),
                              &event,
                              {},
                              whileEnabled,
                              false};
    std::memcpy(subscription.Method.data(), &method, sizeof(method));
    AddSubscription(std::move(subscription));
  }
  void AddSubscription(Subscription subscription);
  /// Attaches or detaches the while-enabled subscriptions.
  void SetLiveSubscriptions(bool live);
  void DropSubscriptions();

  SceneObject* _object = nullptr;
  std::uint64_t _order = 0;  // creation order: the order of every per-frame call
  std::uint8_t _passes = 0;  // the per-frame calls its type may have (UpdatePass bits)
  bool _enabled = true;
  bool _created = false;  // Awake has run
  bool _live = false;     // OnEnable has run without a matching OnDisable
  bool _started = false;  // Start has run
  bool _destroying = false;
  int _nextListenTag = 0;
  std::vector<Subscription> _subscriptions;
};

}  // namespace Gearvolt
