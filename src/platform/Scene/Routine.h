#pragma once
/// Routines: code that takes time, written top to bottom. A routine belongs to the component that
/// started it and resumes in the frame's Routines stage (end-of-frame waits in EndOfFrame).

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Core/Coroutine.h"
#include "platform/Core/Pending.h"

namespace Gearvolt {

class World;

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Condition, Child };
  Kind What = Kind::None;
  double Until = 0.0;           // GameTime and RealTime
  std::uint64_t Frame = 0;      // the frame in which it suspended
  std::function<bool()> Ready;  // Condition
  CoroutineHandle<> Child;      // Child: the inner routine, which is itself suspended
};

class Routine {
 public:
  struct promise_type;
  using Coroutine = CoroutineHandle<promise_type>;

  struct promise_type {
    RoutineWait Wait;
    World* Owner = nullptr;
    CoroutineHandle<> Parent;  // a routine that awaits this one

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    SuspendAlways initial_suspend() noexcept { return {}; }
    /// A finished routine waits at its end; whoever resumed it goes on with its parent. No
    /// coroutine hands control straight to another, since the phone's compiler cannot.
    SuspendAlways final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      _coroutine = std::exchange(other._coroutine, {});
    }
    return *this;
  }
  ~Routine() { Release(); }

  [[nodiscard]] bool Valid() const { return static_cast<bool>(_coroutine); }
  [[nodiscard]] bool Done() const { return !_coroutine || _coroutine.done(); }
  [[nodiscard]] Coroutine Body() const { return _coroutine; }

  /// Awaiting a routine runs it inside the awaiting one, to its end.
  auto operator co_await() && noexcept {
    struct Inner {
      Coroutine Child;
      bool await_ready() const noexcept { return !Child || Child.done(); }
      /// Runs the child up to its first wait; the parent goes on at once if it already ended.
      bool await_suspend(Coroutine parent) noexcept {
        Child.promise().Parent = parent;
        Child.promise().Owner = parent.promise().Owner;
        parent.promise().Wait = {RoutineWait::Kind::Child, 0.0, 0, {}, Child};
        Child.resume();
        if (!Child.done()) return true;
        parent.promise().Wait = {};
        return false;
      }
      void await_resume() const noexcept {}
    };
    return Inner{_coroutine};
  }

 private:
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
  void Release() {
    if (_coroutine) _coroutine.destroy();
    _coroutine = {};
  }
  Coroutine _coroutine;
};

/// Names a started routine so that it can be stopped; empty when nothing was started.
struct RoutineHandle {
  std::uint64_t Id = 0;
  explicit operator bool() const { return Id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

/// The awaitable that every wait below is: it fills in the routine's wait and suspends.
struct RoutineAwait {
  RoutineWait Wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Coroutine routine);
  void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (scaled, paused with the game).
RoutineAwait Seconds(float seconds);
/// Waits `seconds` of real time, whatever the time scale.
RoutineAwait RealSeconds(float seconds);
RoutineAwait NextFrame();
/// Waits for the EndOfFrame stage, after LateUpdate.
RoutineAwait EndOfFrame();
/// Waits until `condition` holds, checked in each Routines stage from the next one on (so a loop
/// around a condition that always holds still yields once a frame).
RoutineAwait Until(std::function<bool()> condition);
/// Waits as long as `condition` holds.
RoutineAwait While(std::function<bool()> condition);

/// Awaiting a pending answer in a routine gives its outcome, once it has come.
template <class T>
auto operator co_await(Pending<T> pending) {
  struct Answer {
    Pending<T> Source;
    RoutineAwait Wait;
    bool await_ready() const { return Source.Done(); }
    void await_suspend(Routine::Coroutine routine) { Wait.await_suspend(routine); }
    Outcome<T> await_resume() const { return Source.Result(); }
  };
  Pending<T> source = pending;
  return Answer{std::move(pending), Until([source] { return source.Done(); })};
}

}  // namespace Gearvolt
