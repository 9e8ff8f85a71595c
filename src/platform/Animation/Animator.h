#pragma once
/// Plays a controller's states on the parts below its object, in the world's Animate stage on
/// game time, with or without graphics: the server swings and fires events as a phone does.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Animation/AnimationEvents.h"
#include "platform/Animation/AnimatorController.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Animator final : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  /// The stable hash by which states and parameters are found.
  static constexpr int Hash(std::string_view name) { return AnimationHash(name); }

  [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
  /// Starts every layer in its default state with default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  /// Starts the state at `normalizedTime` at once, also when it is the one playing. Layer -1 is
  /// the first layer that has the state. Does nothing for a state that no layer has.
  void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
    Play(Hash(state), layer, normalizedTime);
  }
  /// Fades from the pose playing now to the state over `seconds`.
  void CrossFade(int stateHash, float seconds, int layer = -1, float normalizedTime = 0.0f);
  void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0.0f) {
    CrossFade(Hash(state), seconds, layer, normalizedTime);
  }

  /// Parameters by hash or name; an unknown one is ignored and reads as zero.
  void SetBool(int hash, bool value) { SetParameter(hash, value ? 1.0f : 0.0f); }
  void SetBool(std::string_view name, bool value) { SetBool(Hash(name), value); }
  void SetInteger(int hash, int value) { SetParameter(hash, static_cast<float>(value)); }
  void SetInteger(std::string_view name, int value) { SetInteger(Hash(name), value); }
  void SetFloat(int hash, float value) { SetParameter(hash, value); }
  void SetFloat(std::string_view name, float value) { SetFloat(Hash(name), value); }
  /// A trigger stays set until a transition takes it or it is reset.
  void SetTrigger(int hash) { SetParameter(hash, 1.0f); }
  void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
  void ResetTrigger(int hash) { SetParameter(hash, 0.0f); }
  void ResetTrigger(std::string_view name) { ResetTrigger(Hash(name)); }
  [[nodiscard]] bool GetBool(int hash) const { return Parameter(hash) != 0.0f; }
  [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(Hash(name)); }
  [[nodiscard]] int GetInteger(int hash) const { return static_cast<int>(Parameter(hash)); }
  [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(Hash(name)); }
  [[nodiscard]] float GetFloat(int hash) const { return Parameter(hash); }
  [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(Hash(name)); }

  /// Scales the speed of every state.
  [[nodiscard]] float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  [[nodiscard]] AnimatorStateInfo CurrentState(int layer = 0) const;
  /// The state being faded to, or an empty info.
  [[nodiscard]] AnimatorStateInfo NextState(int layer = 0) const;
  [[nodiscard]] bool IsInTransition(int layer = 0) const;
  [[nodiscard]] bool HasState(int layer, int stateHash) const;

  /// Runs `handler` for each event of that name, before the receivers on the object hear it.
  void On(std::string_view eventName, std::function<void(const AnimationEvent&)> handler);
  /// Drives a named float of the part at `path` through `setter`; `rest` is its undriven value.
  void BindFloat(std::string path, std::string property, std::function<void(float)> setter, float rest = 0.0f);

  /// Layer and state, after the receivers heard the same.
  Event<int, const AnimatorStateInfo&> StateEntered;
  Event<int, const AnimatorStateInfo&> StateEnded;
  Event<int, const AnimatorStateInfo&> StateExited;

  /// Finds the animated parts again on the next advance, after parts were added or replaced;
  /// their rest pose is taken from where they stand then.
  void RefreshParts() { _needsRebind = true; }

  /// Moves every layer on by `seconds` of game time and poses the parts; the world calls it.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerRun {
    int State = 0;
    double Time = 0.0;  // normalized
    int Next = -1;
    double NextTime = 0.0;
    float Fade = 0.0f;
    float FadeDuration = 0.0f;
    unsigned Serial = 0;   // changes whenever the layer's state does
    bool Entered = false;  // its receivers heard of the state it plays
  };
  struct Bound {
    Handle<SceneObject> Part;
    AnimatedFloats* Floats = nullptr;
    std::function<void(float)> Setter;
    Vector4 Rest{0.0f};
    Vector4 Layer{0.0f};
    Vector4 Pose{0.0f};
    float LayerWeight = 0.0f;
    bool Driven = false;
    bool DrivenBefore = false;
  };
  struct FloatBinding {
    std::string Path;
    std::string Property;
    std::function<void(float)> Setter;
    float Rest;
  };
  struct Handler {
    int NameHash;
    std::function<void(const AnimationEvent&)> Call;
  };
  enum class Notice { Enter, End, Exit };

  void SetParameter(int hash, float value);
  [[nodiscard]] float Parameter(int hash) const;
  [[nodiscard]] int LayerOf(int stateHash, int layer) const;
  [[nodiscard]] const AnimatorState& StateAt(int layer, int state) const;
  [[nodiscard]] AnimatorStateInfo Info(int layer, int state, double time) const;
  [[nodiscard]] double Rate(const AnimatorState& state) const;
  void Enter(int layer, int state, float fade, float normalizedTime);
  void Tell(Notice notice, int layer, int state, double time);

  // Playing, in AnimatorPlayback.cpp.
  [[nodiscard]] bool Halted() const;
  bool EnterDefaults();
  void AdvanceLayer(int layer, float seconds);
  bool FireEvents(int layer, int state, double from, double to, unsigned serial);
  bool Deliver(const AnimationEvent& event);
  void TakeTransition(int layer, double from, double to);
  [[nodiscard]] bool Holds(const AnimatorTransition& transition) const;

  // Posing, in AnimatorPose.cpp.
  void Rebind();
  void Pose();
  void SampleInto(int layer, int state, double time, float weight);
  void Apply(Bound& bound, const AnimatorBinding& binding, Vector4 value);

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<LayerRun> _layers;
  std::vector<float> _parameters;
  std::vector<Bound> _bound;
  std::vector<FloatBinding> _floatBindings;
  std::vector<Handler> _handlers;
  float _speed = 1.0f;
  bool _needsRebind = true;
};

}  // namespace Gearvolt
