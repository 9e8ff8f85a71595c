#pragma once
/// The shared description of an animator: parameters, and layers of states joined by
/// transitions. Many animators play one controller; each keeps its own state.

#include <memory>
#include <string>
#include <vector>

#include "platform/Animation/AnimationClip.h"

namespace Gearvolt {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string Name;
  int Hash;
  ParameterType Type;
  float Default = 0.0f;  // bools and triggers as 0 or 1
};

/// If and IfNot test bools and triggers; the rest compare ints and floats with Threshold.
enum class Condition { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
  int Parameter;  // index into the controller's parameters
  Condition Test;
  float Threshold = 0.0f;
};

struct AnimatorTransition {
  int From = -1;  // state index; -1 for a transition from any state
  int To = 0;
  std::vector<TransitionCondition> Conditions;
  bool HasExitTime = false;
  float ExitTime = 1.0f;             // normalized time of the source state, each pass of a loop
  float Duration = 0.0f;             // seconds of cross-fade
  bool CanTransitionToSelf = false;  // for a transition from any state
};

/// A bound value of the controller: one part's property that some clip animates.
struct AnimatorBinding {
  std::string Path;
  TrackTarget Target;
  std::string Property;
  int PropertyHash = 0;
};

struct AnimatorState {
  std::string Name;
  int Hash;
  std::shared_ptr<const AnimationClip> Clip;
  float Speed = 1.0f;
  std::vector<int> TrackBindings;  // for each track of the clip, its binding
  std::vector<int> Transitions;    // indices into the layer's transitions, in order of priority
};

struct AnimatorLayer {
  std::string Name;
  float Weight = 1.0f;
  int DefaultState = 0;
  std::vector<AnimatorState> States;
  std::vector<AnimatorTransition> Transitions;
  std::vector<int> AnyState;  // indices of transitions from any state, checked first

  /// The index of the state with that hash, or -1.
  [[nodiscard]] int FindState(int hash) const;
};

class AnimatorControllerBuilder;

class AnimatorController {
 public:
  /// Starts a description; ends with Make().
  static AnimatorControllerBuilder Build();

  [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
  [[nodiscard]] const std::vector<AnimatorLayer>& Layers() const { return _layers; }
  [[nodiscard]] const std::vector<AnimatorBinding>& Bindings() const { return _bindings; }
  /// The index of the parameter with that hash, or -1.
  [[nodiscard]] int FindParameter(int hash) const;

 private:
  friend class AnimatorControllerBuilder;

  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorLayer> _layers;
  std::vector<AnimatorBinding> _bindings;
};

/// Reads as a description of the state machine:
///   AnimatorController::Build().Bool("IsAttacking")
///       .State("Idle", idle).State("Attack", swing)
///       .Transition("Idle", "Attack").When("IsAttacking").Blend(0.1f)
///       .Transition("Attack", "Idle").ExitTime(1.0f).Make();
/// The first state of a layer is its default. Names are resolved by Make, which throws on one
/// that is unknown.
class AnimatorControllerBuilder {
 public:
  AnimatorControllerBuilder();

  AnimatorControllerBuilder& Bool(std::string name, bool value = false);
  AnimatorControllerBuilder& Int(std::string name, int value = 0);
  AnimatorControllerBuilder& Float(std::string name, float value = 0.0f);
  AnimatorControllerBuilder& Trigger(std::string name);

  /// Starts another layer; states and transitions that follow belong to it.
  AnimatorControllerBuilder& Layer(std::string name, float weight = 1.0f);
  AnimatorControllerBuilder& State(std::string name, AnimationClip clip, float speed = 1.0f);
  AnimatorControllerBuilder& State(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  /// Makes the named state the layer's default instead of its first.
  AnimatorControllerBuilder& Default(std::string state);

  AnimatorControllerBuilder& Transition(std::string from, std::string to);
  AnimatorControllerBuilder& FromAny(std::string to, bool canTransitionToSelf = false);
  /// Conditions of the latest transition; all must hold.
  AnimatorControllerBuilder& When(std::string parameter);
  AnimatorControllerBuilder& WhenNot(std::string parameter);
  AnimatorControllerBuilder& When(std::string parameter, Condition test, float threshold);
  AnimatorControllerBuilder& ExitTime(float normalizedTime);
  AnimatorControllerBuilder& Blend(float seconds);

  [[nodiscard]] std::shared_ptr<const AnimatorController> Make();

 private:
  struct PendingTransition {
    int Layer;
    std::string From;  // empty for any state
    std::string To;
    std::vector<std::pair<std::string, TransitionCondition>> Conditions;
    AnimatorTransition Result;
  };

  AnimatorControllerBuilder& Parameter(std::string name, ParameterType type, float value);
  AnimatorControllerBuilder& AddCondition(std::string parameter, Condition test, float threshold);
  PendingTransition& Latest();
  void Bind(AnimatorController& controller, AnimatorState& state) const;

  AnimatorController _made;
  std::vector<std::string> _defaults;
  std::vector<PendingTransition> _transitions;
};

}  // namespace Gearvolt
