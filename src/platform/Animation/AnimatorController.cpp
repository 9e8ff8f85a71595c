/*
 * Assembles an animator controller from chained calls. Layers, states and parameters go straight
 * into a controller the builder holds, while defaults, transitions and conditions are kept as
 * names. Make copies that controller, resolves the names to indices by hash and gives clip tracks
 * slots in one shared binding list. Call order matters: states, defaults and transitions join the
 * latest layer, and conditions, exit times and blends change the latest transition.
 */
#include "platform/Animation/AnimatorController.h"

#include <stdexcept>
#include <utility>

namespace Gearvolt {

// Returns the first match, so of two states with the same name in a layer only the earlier can be
// reached by hash.
int AnimatorLayer::FindState(int hash) const {
  for (std::size_t i = 0; i < States.size(); ++i) {
    if (States[i].Hash == hash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(int hash) const {
  for (std::size_t i = 0; i < _parameters.size(); ++i) {
    if (_parameters[i].Hash == hash) return static_cast<int>(i);
  }
  return -1;
}

AnimatorControllerBuilder AnimatorController::Build() { return {}; }

// The base layer is made here so that State and Default can use back() without a check. A later
// Layer call adds a second layer and does not rename this one.
AnimatorControllerBuilder::AnimatorControllerBuilder() { Layer("Base"); }

AnimatorControllerBuilder& AnimatorControllerBuilder::Parameter(std::string name, ParameterType type, float value) {
  // The hash must be taken first, because the next line moves the name away.
  const int hash = AnimationHash(name);
  _made._parameters.push_back({std::move(name), hash, type, value});
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool value) {
  return Parameter(std::move(name), ParameterType::Bool, value ? 1.0f : 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int value) {
  return Parameter(std::move(name), ParameterType::Int, static_cast<float>(value));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float value) {
  return Parameter(std::move(name), ParameterType::Float, value);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
  return Parameter(std::move(name), ParameterType::Trigger, 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Layer(std::string name, float weight) {
  AnimatorLayer layer;
  layer.Name = std::move(name);
  layer.Weight = weight;
  _made._layers.push_back(std::move(layer));
  // _defaults grows in step with the layers, since Make reads _defaults[l] for layer l. An empty
  // entry leaves DefaultState at 0.
  _defaults.emplace_back();
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, AnimationClip clip, float speed) {
  return State(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                            float speed) {
  AnimatorState state;
  state.Hash = AnimationHash(name);
  state.Name = std::move(name);
  state.Clip = std::move(clip);
  state.Speed = speed;
  _made._layers.back().States.push_back(std::move(state));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Default(std::string state) {
  // Only the name is kept, so Default may come before the state it names; a second call for the
  // same layer replaces the first.
  _defaults.back() = std::move(state);
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(std::string from, std::string to) {
  // The layer's index is fixed now: with two layers made so far it is 1. Make looks for both names
  // in that layer alone, so a transition cannot join states of different layers.
  PendingTransition pending{static_cast<int>(_made._layers.size()) - 1, std::move(from), std::move(to), {}, {}};
  _transitions.push_back(std::move(pending));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::FromAny(std::string to, bool canTransitionToSelf) {
  // The empty source name is what marks the transition as from any state; Make turns it into -1.
  Transition({}, std::move(to));
  Latest().Result.CanTransitionToSelf = canTransitionToSelf;
  return *this;
}

// The reference points into _transitions and is good only until the next transition is added.
// Starting a layer does not reset it, so a setting given right after Layer still changes the
// previous layer's last transition.
AnimatorControllerBuilder::PendingTransition& AnimatorControllerBuilder::Latest() {
  if (_transitions.empty()) throw std::logic_error("a transition's setting comes before any transition");
  return _transitions.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddCondition(std::string parameter, Condition test,
                                                                   float threshold) {
  // The 0 only fills the parameter index; Make pushes a new condition with the real index once the
  // name is resolved.
  Latest().Conditions.emplace_back(std::move(parameter), TransitionCondition{0, test, threshold});
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::When(std::string parameter) {
  return AddCondition(std::move(parameter), Condition::If, 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::WhenNot(std::string parameter) {
  return AddCondition(std::move(parameter), Condition::IfNot, 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::When(std::string parameter, Condition test, float threshold) {
  return AddCondition(std::move(parameter), test, threshold);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalizedTime) {
  Latest().Result.HasExitTime = true;
  Latest().Result.ExitTime = normalizedTime;
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Blend(float seconds) {
  Latest().Result.Duration = seconds;
  return *this;
}

// Gives each track of the state's clip an index into the controller's bindings, adding an entry
// only for a new combination of path, target and property. If one clip has tracks A and B and the
// next has B and C, they get 0, 1 and 1, 2. Sharing slot 1 is what lets playback blend B between
// the two states.
void AnimatorControllerBuilder::Bind(AnimatorController& controller, AnimatorState& state) const {
  // Playback dereferences the clip without a check, so a null one has to be stopped here.
  if (!state.Clip) throw std::invalid_argument("animator state '" + state.Name + "' has no clip");
  auto& bindings = controller._bindings;
  for (const ClipTrack& track : state.Clip->Tracks()) {
    int found = -1;
    for (std::size_t i = 0; i < bindings.size() && found < 0; ++i) {
      const AnimatorBinding& b = bindings[i];
      if (b.Path == track.Path && b.Target == track.Target && b.Property == track.Property) found = static_cast<int>(i);
    }
    if (found < 0) {
      found = static_cast<int>(bindings.size());
      bindings.push_back({track.Path, track.Target, track.Property, AnimationHash(track.Property)});
    }
    // One index is pushed per track, in track order, because SampleInto pairs TrackBindings[t]
    // with the clip's track t.
    state.TrackBindings.push_back(found);
  }
}

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Make() {
  // The work is done on a copy, so the builder's own controller never gains bindings or resolved
  // transitions and a second Make does not double them.
  auto made = std::make_shared<AnimatorController>(_made);
  auto stateIndex = [&](int layer, const std::string& name) {
    const int index = made->_layers[static_cast<std::size_t>(layer)].FindState(AnimationHash(name));
    if (index < 0) throw std::invalid_argument("no animator state '" + name + "'");
    return index;
  };
  for (std::size_t l = 0; l < made->_layers.size(); ++l) {
    AnimatorLayer& layer = made->_layers[l];
    if (!_defaults[l].empty()) layer.DefaultState = stateIndex(static_cast<int>(l), _defaults[l]);
    for (AnimatorState& state : layer.States) Bind(*made, state);
  }
  // Transitions are resolved in the order they were described, and that order becomes their
  // priority in the lists filled below.
  for (const PendingTransition& pending : _transitions) {
    AnimatorLayer& layer = made->_layers[static_cast<std::size_t>(pending.Layer)];
    AnimatorTransition transition = pending.Result;
    transition.From = pending.From.empty() ? -1 : stateIndex(pending.Layer, pending.From);
    transition.To = stateIndex(pending.Layer, pending.To);
    for (const auto& [name, condition] : pending.Conditions) {
      const int parameter = made->FindParameter(AnimationHash(name));
      if (parameter < 0) throw std::invalid_argument("no animator parameter '" + name + "'");
      transition.Conditions.push_back({parameter, condition.Test, condition.Threshold});
    }
    // Taken before the push, so it is the new element's index: the third transition of a layer
    // gets 2. States and AnyState keep indices because pointers would break when the vector grows.
    const int index = static_cast<int>(layer.Transitions.size());
    layer.Transitions.push_back(std::move(transition));
    if (layer.Transitions.back().From < 0) {
      layer.AnyState.push_back(index);
    } else {
      layer.States[static_cast<std::size_t>(layer.Transitions.back().From)].Transitions.push_back(index);
    }
  }
  return made;
}

}  // namespace Gearvolt
