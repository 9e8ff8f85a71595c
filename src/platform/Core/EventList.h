#pragma once
/// A list of listeners that content wires to a component's fixed moments (game start, a tap, a
/// delay). Each listener is bound to a target; once the target is gone the listener is skipped.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Scene/Handle.h"

namespace Gearvolt {

template <class... Args>
class EventList {
 public:
  template <class T>
  void Add(T& target, void (T::*method)(Args...)) {
    Add<T>(target, [method](T& bound, Args... args) { (bound.*method)(args...); });
  }
  /// Calls `call` with the target, for wiring that is not a method of its own.
  template <class T>
  void Add(T& target, std::function<void(T&, Args...)> call) {
    _listeners.push_back([bound = Handle<T>(&target), call = std::move(call)](Args... args) {
      T* alive = bound.Get();
      if (!alive) return;
      if constexpr (requires { alive->IsBeingDestroyed(); }) {
        if (alive->IsBeingDestroyed()) return;
      }
      call(*alive, args...);
    });
  }

  /// Runs every listener whose target is still there, in the order they were added.
  void Invoke(Args... args) const {
    if (_listeners.empty()) return;
    const std::vector<Listener> listeners = _listeners;  // a listener may rewire the list
    for (const Listener& listener : listeners) listener(args...);
  }

  [[nodiscard]] bool Empty() const { return _listeners.empty(); }
  [[nodiscard]] std::size_t Count() const { return _listeners.size(); }
  void Clear() { _listeners.clear(); }

 private:
  using Listener = std::function<void(Args...)>;
  std::vector<Listener> _listeners;
};

}  // namespace Gearvolt
