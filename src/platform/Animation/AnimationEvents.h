#pragma once
/// What an animator tells the components of its object: events of its clips, and the
/// entries, ends and exits of its states.

#include <string_view>

#include "platform/Animation/AnimationHash.h"

namespace Gearvolt {

/// A state as it plays now.
struct AnimatorStateInfo {
  int NameHash = 0;
  float NormalizedTime = 0.0f;  // passes played: 1 at a clip's end, above 1 once a loop has wrapped
  float Length = 0.0f;          // seconds one pass takes at the current speeds
  float Speed = 1.0f;           // the state's speed times the animator's
  bool Loop = false;

  [[nodiscard]] bool IsName(std::string_view name) const { return NameHash == AnimationHash(name); }
};

/// An event of a clip as it is delivered; its text lives in the clip.
struct AnimationEvent {
  std::string_view Name;
  int NameHash;
  int Int;
  float Float;
  std::string_view String;
  int Layer;
  int StateHash;
};

/// Implemented by a component on an animator's object to hear it. Every call may play,
/// disable or destroy things, the animator and its object included.
class AnimationReceiver {
 public:
  virtual ~AnimationReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
  virtual void OnStateEnter(int /*layer*/, const AnimatorStateInfo& /*state*/) {}
  /// A state that does not loop reached the end of its clip.
  virtual void OnStateEnd(int /*layer*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(int /*layer*/, const AnimatorStateInfo& /*state*/) {}
};

/// Implemented by a component on an animated part whose named floats clips may drive.
class AnimatedFloats {
 public:
  virtual ~AnimatedFloats() = default;
  virtual void SetAnimatedFloat(int propertyHash, float value) = 0;
  /// The value to return to when no state drives it.
  [[nodiscard]] virtual float AnimatedFloat(int /*propertyHash*/) const { return 0.0f; }
};

}  // namespace Gearvolt
