#pragma once
/// What every fuzz target shares: the check that stops a run on a broken rule, and the rig that
/// is kept from one input to the next.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace Gearvolt {

/// A static class.
class FuzzTarget {
 public:
  FuzzTarget() = delete;

  /// Stops the run, so that the fuzzer keeps the input, when a rule does not hold.
  static void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
};

/// The stage a target plays its inputs on, built anew only when it has gone stale. It is never
/// torn down: at exit the engine's registries that its teardown would call are gone.
template <class Rig>
class KeptRig {
 public:
  KeptRig() = default;
  ~KeptRig() { (void)_rig.release(); }
  KeptRig(const KeptRig&) = delete;
  KeptRig& operator=(const KeptRig&) = delete;

  /// The rig, built first from `arguments` when there is none yet or `stale(rig)` says so.
  template <class Stale, class... Arguments>
  Rig& Get(Stale stale, Arguments&&... arguments) {
    if (!_rig || stale(*_rig)) {
      _rig.reset();
      _rig = std::make_unique<Rig>(std::forward<Arguments>(arguments)...);
    }
    return *_rig;
  }

 private:
  std::unique_ptr<Rig> _rig;
};

}  // namespace Gearvolt
