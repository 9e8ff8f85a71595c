#pragma once
/// A tween changes one value of a target over time, in the frame's Tween stage. It belongs to its
/// target: it ends when the target is gone and can be killed by target.

#include <cstdint>
#include <functional>

#include "platform/Scene/Handle.h"
#include "platform/Tween/Ease.h"

namespace Gearvolt {

class Transform;
class TweenRunner;

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop runs backwards
  Incremental,  // each loop goes on from where the last one ended
};

/// What a tween belongs to. A tracked target ends its tweens when it is destroyed; an untracked
/// key (a shared material, say) lives until its tweens are killed.
class TweenTarget {
 public:
  TweenTarget(const Tracked& target)  // NOLINT(google-explicit-constructor)
      : _key(&target), _slot(target.Slot()), _generation(target.Generation()), _tracked(true) {}
  /// A transform's tweens belong to its object.
  TweenTarget(const Transform& transform);  // NOLINT(google-explicit-constructor)
  static TweenTarget Untracked(const void* key) { return TweenTarget(key); }

  [[nodiscard]] const void* Key() const { return _key; }
  [[nodiscard]] bool Alive() const { return !_tracked || Tracked::IsAlive(_slot, _generation); }

 private:
  explicit TweenTarget(const void* key) : _key(key) {}
  const void* _key;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
  bool _tracked = false;
};

/// The part of a tween that writes values; one kind per thing a tween can change.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// Takes the start values; runs when the tween first plays, after its delay.
  virtual void Begin() {}
  /// Writes the value at eased progress `t`; `linear` is the progress before easing, and
  /// `cycle` counts the loops already completed of an incremental tween.
  virtual void Apply(float t, float linear, int cycle) = 0;
};

/// A weak reference to a playing tween, with the settings that are chained after making it.
/// Once the tween has ended every call does nothing.
class Tween {
 public:
  Tween() = default;
  Tween(TweenRunner* runner, std::uint32_t index, std::uint32_t generation)
      : _runner(runner), _index(index), _generation(generation) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// `count` plays in all; -1 repeats without end.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on real time, whatever the time scale.
  Tween& SetUnscaled(bool unscaled = true);
  /// Runs once, after the last loop (or on a kill that completes).
  Tween& OnComplete(std::function<void()> callback);

  /// Ends it; with `complete`, jumps to the end value first and runs the completion callback.
  void Kill(bool complete = false);
  [[nodiscard]] bool Playing() const;

 private:
  friend class TweenRunner;
  TweenRunner* _runner = nullptr;
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

}  // namespace Gearvolt
