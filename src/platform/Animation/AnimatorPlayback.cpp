/*
 * Moves an animator forward by one frame. Each layer advances its current state and, during a
 * cross-fade, the next one, firing the clip events that were crossed; a layer that is not fading
 * then looks for a transition, and the pose is written last. Event handlers can halt the animator
 * or switch a layer's state, so the code checks Halted and the layer's serial after calling out
 * and gives up the step if either says so.
 */
#include <algorithm>
#include <cmath>

#include "platform/Animation/Animator.h"

namespace Gearvolt {
namespace {

/// Whether the exit time passed in [from, to]: once for a clip that stops, each pass for a loop.
bool PassedExit(const AnimatorTransition& transition, bool loop, double from, double to) {
  if (!transition.HasExitTime) return true;
  const double exit = transition.ExitTime;
  if (to < exit) return false;
  // For a loop, whole passes are counted relative to the exit time. With exit 0.75, a step from
  // 1.7 to 1.8 gives floor(0.95) = 0 and floor(1.05) = 1, so it passed; from 1.8 to 1.9 both give
  // 1. The last test covers a step that starts right on the exit time. Without a loop the answer
  // stays true after the exit time, so conditions may come true later.
  return !loop || std::floor(to - exit) != std::floor(from - exit) || from == exit;
}

}  // namespace

bool Animator::Halted() const { return IsBeingDestroyed() || !IsActiveAndEnabled(); }

void Animator::Advance(float seconds) {
  if (!_controller) return;
  if (_needsRebind) Rebind();
  // Default states are announced before any time passes, so their Enter notice comes ahead of
  // their first events.
  if (!EnterDefaults()) return;
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    AdvanceLayer(static_cast<int>(l), seconds);
    if (Halted()) return;
  }
  Pose();
}

bool Animator::EnterDefaults() {
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    if (_layers[l].Entered) continue;
    // Set before Tell, so that an advance started from the handler would not announce the state
    // twice.
    _layers[l].Entered = true;
    Tell(Notice::Enter, static_cast<int>(l), _layers[l].State, _layers[l].Time);
    if (Halted()) return false;
  }
  return true;
}

void Animator::AdvanceLayer(int layer, float seconds) {
  LayerRun& run = _layers[static_cast<std::size_t>(layer)];
  // Remembered so that FireEvents can tell when a handler has switched the layer's states; the
  // times held here would then belong to the wrong state.
  const unsigned serial = run.Serial;
  const double from = run.Time;
  run.Time += seconds * Rate(StateAt(layer, run.State));
  if (!FireEvents(layer, run.State, from, run.Time, serial)) return;
  if (run.Next >= 0) {
    const double nextFrom = run.NextTime;
    run.NextTime += seconds * Rate(StateAt(layer, run.Next));
    run.Fade += seconds;
    if (!FireEvents(layer, run.Next, nextFrom, run.NextTime, serial)) return;
    // No transition is looked for during a fade, so one fade has to finish before conditions can
    // start another.
    if (run.Fade < run.FadeDuration) return;
    // The old values are copied because run is overwritten before the Exit notice, which must
    // report the state being left. The handler already finds the layer in its new state.
    const LayerRun before = run;
    run.State = before.Next;
    run.Time = before.NextTime;
    run.Next = -1;
    ++run.Serial;
    Tell(Notice::Exit, layer, before.State, before.Time);
    return;
  }
  TakeTransition(layer, from, run.Time);
}

// Fires the events in [from, to), so one lying exactly on `to` waits for the next step instead of
// firing twice. Returns false when the caller must stop touching the layer.
bool Animator::FireEvents(int layer, int state, double from, double to, unsigned serial) {
  const AnimatorState& s = StateAt(layer, state);
  const AnimationClip& clip = *s.Clip;
  const float length = clip.Length();
  const auto& events = clip.Events();
  auto fire = [&](const ClipEvent& e) {
    const AnimationEvent event{e.Name, e.NameHash, e.Argument.Int, e.Argument.Float, e.Argument.String, layer, s.Hash};
    return Deliver(event) && _layers[static_cast<std::size_t>(layer)].Serial == serial;
  };
  auto at = [&](const ClipEvent& e) { return length > 0.0f ? std::min(1.0, e.Time / double(length)) : 1.0; };
  if (!clip.Loop()) {
    for (const ClipEvent& e : events) {
      const double t = at(e);
      // An event at the very end needs its own test: a step from 0.95 to 1.0 reaches the end, yet
      // 1.0 is not below `to`, and no later step would count it.
      const bool crossed = t < 1.0 ? (t >= from && t < to) : (from < 1.0 && to >= 1.0);
      if (crossed && !fire(e)) return false;
    }
    if (from < 1.0 && to >= 1.0) {
      Tell(Notice::End, layer, state, to);
      if (Halted() || _layers[static_cast<std::size_t>(layer)].Serial != serial) return false;
    }
    return true;
  }
  // A long step can cover several passes. From 0.9 to 2.2, an event at 0.5 is tried at 0.5, 1.5
  // and 2.5, and only 1.5 fires.
  for (double pass = std::floor(from); pass <= to && !events.empty(); pass += 1.0) {
    for (const ClipEvent& e : events) {
      const double t = pass + at(e);
      if (t >= from && t < to && !fire(e)) return false;
    }
  }
  return true;
}

bool Animator::Deliver(const AnimationEvent& event) {
  // Indexed with the size read again each time, because a handler may add handlers and an iterator
  // would not survive the vector growing.
  for (std::size_t i = 0; i < _handlers.size(); ++i) {
    if (_handlers[i].NameHash != event.NameHash) continue;
    _handlers[i].Call(event);
    if (Halted()) return false;
  }
  auto& components = Object().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* receiver = dynamic_cast<AnimationReceiver*>(components[i].get());
    if (!receiver || components[i]->IsBeingDestroyed()) continue;
    receiver->OnAnimationEvent(event);
    if (Halted()) return false;
  }
  return true;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  for (const TransitionCondition& c : transition.Conditions) {
    const float value = _parameters[static_cast<std::size_t>(c.Parameter)];
    bool holds = false;
    switch (c.Test) {
      case Condition::If:
        holds = value != 0.0f;
        break;
      case Condition::IfNot:
        holds = value == 0.0f;
        break;
      case Condition::Greater:
        holds = value > c.Threshold;
        break;
      case Condition::Less:
        holds = value < c.Threshold;
        break;
      case Condition::Equals:
        holds = value == c.Threshold;
        break;
      case Condition::NotEqual:
        holds = value != c.Threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::TakeTransition(int layer, double from, double to) {
  const AnimatorLayer& description = _controller->Layers()[static_cast<std::size_t>(layer)];
  const int current = _layers[static_cast<std::size_t>(layer)].State;
  const bool loop = StateAt(layer, current).Clip->Loop();
  auto tryTake = [&](int index) {
    const AnimatorTransition& t = description.Transitions[static_cast<std::size_t>(index)];
    if (t.From < 0 && t.To == current && !t.CanTransitionToSelf) return false;
    // With neither an exit time nor a condition, the transition would be taken at once, so it is
    // ignored.
    if (!t.HasExitTime && t.Conditions.empty()) return false;
    if (!PassedExit(t, loop, from, to) || !Holds(t)) return false;
    // Triggers are used up only by the transition that is taken, and before Enter, so a refused
    // transition leaves them set for others.
    for (const TransitionCondition& c : t.Conditions) {
      if (_controller->Parameters()[static_cast<std::size_t>(c.Parameter)].Type == ParameterType::Trigger)
        _parameters[static_cast<std::size_t>(c.Parameter)] = 0.0f;
    }
    Enter(layer, t.To, t.Duration, 0.0f);
    return true;
  };
  // The first transition that can be taken wins, so those from any state go ahead of the current
  // state's own.
  for (int index : description.AnyState) {
    if (tryTake(index)) return;
  }
  for (int index : StateAt(layer, current).Transitions) {
    if (tryTake(index)) return;
  }
}

}  // namespace Gearvolt
