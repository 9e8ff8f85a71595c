#pragma once
/// An answer that comes later: a service hands one out at once and completes it on the main
/// thread with a value or an error. Copies share the one answer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Outcome.h"
#include "platform/Scene/Handle.h"

namespace Gearvolt {

template <class T = Nothing>
class Pending {
 public:
  using Callback = std::function<void(const Outcome<T>&)>;

  Pending() : _state(std::make_shared<State>()) {}
  static Pending Resolved(T value = T{}) {
    Pending pending;
    pending.Resolve(std::move(value));
    return pending;
  }
  static Pending Failed(std::string error) {
    Pending pending;
    pending.Fail(std::move(error));
    return pending;
  }

  /// Completes with a value; the first completion wins and later ones are ignored.
  void Resolve(T value = T{}) { Complete(Outcome<T>::Success(std::move(value))); }
  void Fail(std::string error) { Complete(Outcome<T>::Failure(std::move(error))); }

  [[nodiscard]] bool Done() const { return _state->Result.has_value(); }
  /// The outcome once Done.
  [[nodiscard]] const Outcome<T>& Result() const { return *_state->Result; }
  /// How far the work has come, from 0 to 1; 1 once done.
  [[nodiscard]] float Progress() const { return Done() ? 1.0f : _state->Progress; }
  void SetProgress(float progress) { _state->Progress = progress; }

  /// Calls back once done (at once if it already is), unless `owner` is gone or being
  /// destroyed by then.
  template <class Owner>
  void Then(Owner& owner, Callback callback) {
    Callback guarded = [target = Handle<Owner>(&owner), call = std::move(callback)](const Outcome<T>& outcome) {
      Owner* alive = target.Get();
      if (!alive) return;
      if constexpr (requires { alive->IsBeingDestroyed(); }) {
        if (alive->IsBeingDestroyed()) return;
      }
      call(outcome);
    };
    if (Done()) {
      guarded(Result());
    } else {
      _state->Callbacks.push_back(std::move(guarded));
    }
  }

 private:
  struct State {
    std::optional<Outcome<T>> Result;
    float Progress = 0.0f;
    std::vector<Callback> Callbacks;
  };

  void Complete(Outcome<T> outcome) {
    if (Done()) return;
    _state->Result = std::move(outcome);
    std::vector<Callback> callbacks;
    callbacks.swap(_state->Callbacks);
    const std::shared_ptr<State> keep = _state;  // a callback may drop the last other copy
    for (const Callback& callback : callbacks) callback(*keep->Result);
  }

  std::shared_ptr<State> _state;
};

}  // namespace Gearvolt
