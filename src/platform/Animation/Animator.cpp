/*
 * Keeps the playing state of each layer and the parameter values, and changes states on request.
 * Play and CrossFade find the layer and state by hash and end in Enter, which first updates the
 * layer's LayerRun and then reports through Tell. _layers and _parameters are sized by
 * SetController to match the controller, whose indices address them, so they must be replaced
 * together.
 */
#include "platform/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Animation/AnimatorSystem.h"

namespace Gearvolt {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Drops all running states, fades and parameter values without sending exit notices. With a null
// controller both lists stay empty, so state queries give an empty info and Play does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _layers.assign(_controller ? _controller->Layers().size() : 0, LayerRun{});
  _parameters.clear();
  if (!_controller) return;
  for (const AnimatorParameter& parameter : _controller->Parameters()) _parameters.push_back(parameter.Default);
  // Only selects the state: Entered is still false, as no receiver has heard of it.
  for (std::size_t l = 0; l < _layers.size(); ++l) _layers[l].State = _controller->Layers()[l].DefaultState;
  _needsRebind = true;
}

void Animator::Awake() { _needsRebind = true; }

// Registered only while enabled; OnDisable takes it out again.
void Animator::OnEnable() { AnimatorSystem::Of(GetWorld()).Add(*this); }

void Animator::OnDisable() { AnimatorSystem::Of(GetWorld()).Remove(*this); }

// Bools, integers and triggers share these float slots, so whole numbers are exact up to 16777216
// in size.
void Animator::SetParameter(int hash, float value) {
  if (!_controller) return;
  const int index = _controller->FindParameter(hash);
  if (index >= 0) _parameters[static_cast<std::size_t>(index)] = value;
}

float Animator::Parameter(int hash) const {
  if (!_controller) return 0.0f;
  const int index = _controller->FindParameter(hash);
  return index >= 0 ? _parameters[static_cast<std::size_t>(index)] : 0.0f;
}

// A given layer must have the state itself, with no search elsewhere. A negative one searches from
// layer 0 up, and -1 means not found.
int Animator::LayerOf(int stateHash, int layer) const {
  if (!_controller) return -1;
  const auto& layers = _controller->Layers();
  if (layer >= 0) return layer < static_cast<int>(layers.size()) && HasState(layer, stateHash) ? layer : -1;
  for (std::size_t l = 0; l < layers.size(); ++l) {
    if (layers[l].FindState(stateHash) >= 0) return static_cast<int>(l);
  }
  return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
  if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->Layers().size())) return false;
  return _controller->Layers()[static_cast<std::size_t>(layer)].FindState(stateHash) >= 0;
}

const AnimatorState& Animator::StateAt(int layer, int state) const {
  return _controller->Layers()[static_cast<std::size_t>(layer)].States[static_cast<std::size_t>(state)];
}

// Passes of the clip per second: a 0.5 s clip at speed 2 gives 4. With zero length a looping clip
// stands still instead of dividing by zero.
double Animator::Rate(const AnimatorState& state) const {
  const float length = state.Clip->Length();
  const double speed = static_cast<double>(state.Speed) * _speed;
  if (length > 0.0f) return speed / length;
  return state.Clip->Loop() ? 0.0 : speed * 1e6;  // an empty clip that stops ends on its first frame
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
  const AnimatorState& s = StateAt(layer, state);
  const float speed = s.Speed * _speed;
  const float length = s.Clip->Length();
  // Seconds for one pass, whatever the direction: 0.6 s at speed -2 reports 0.3. At speed zero the
  // clip's plain length is reported.
  return {s.Hash, static_cast<float>(time), speed != 0.0f ? length / std::fabs(speed) : length, speed, s.Clip->Loop()};
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
  const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
  return Info(layer, run.State, run.Time);
}

AnimatorStateInfo Animator::NextState(int layer) const {
  if (!IsInTransition(layer)) return {};
  const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
  return Info(layer, run.Next, run.NextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[static_cast<std::size_t>(layer)].Next >= 0;
}

// A fade of zero takes the immediate path in Enter.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  CrossFade(stateHash, 0.0f, layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float seconds, int layer, float normalizedTime) {
  const int l = LayerOf(stateHash, layer);
  if (l < 0) return;
  Enter(l, _controller->Layers()[static_cast<std::size_t>(l)].FindState(stateHash), seconds, normalizedTime);
}

void Animator::Enter(int layer, int state, float fade, float normalizedTime) {
  LayerRun& run = _layers[static_cast<std::size_t>(layer)];
  // A serial read before this call no longer matches, which shows that the layer has changed.
  ++run.Serial;
  // The notices below need the old states after `run` is overwritten. `run` is not used once Tell
  // has been called, since a receiver may call back into the animator and replace _layers.
  const LayerRun before = run;
  if (fade > 0.0f) {
    // If A is fading to B when C is asked for, B becomes State, C becomes Next and only A gets an
    // exit. Without a running fade, State plays on under the new one and gets no exit here.
    if (before.Next >= 0) {  // a fade in progress settles on its target, which fades out in turn
      run.State = before.Next;
      run.Time = before.NextTime;
    }
    run.Next = state;
    run.NextTime = normalizedTime;
    run.Fade = 0.0f;
    run.FadeDuration = fade;
    run.Entered = true;
    if (before.Next >= 0) Tell(Notice::Exit, layer, before.State, before.Time);
    Tell(Notice::Enter, layer, state, normalizedTime);
    return;
  }
  run.State = state;
  run.Time = normalizedTime;
  run.Next = -1;
  run.Entered = true;
  // A cut ends both sides of a fade: with A fading to B, a Play of C reports exit B, exit A, enter
  // C.
  if (before.Next >= 0) Tell(Notice::Exit, layer, before.Next, before.NextTime);
  // A state that was never announced, such as a default one just set by SetController, gets no
  // exit.
  if (before.Entered) Tell(Notice::Exit, layer, before.State, before.Time);
  Tell(Notice::Enter, layer, state, normalizedTime);
}

void Animator::Tell(Notice notice, int layer, int state, double time) {
  // Taken once, so every listener gets the same values even if an earlier one changes the speed or
  // state.
  const AnimatorStateInfo info = Info(layer, state, time);
  auto& components = Object().Components();
  // Goes by index and reads the size each round, because a receiver may add components while it is
  // being told.
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* receiver = dynamic_cast<AnimationReceiver*>(components[i].get());
    if (!receiver || components[i]->IsBeingDestroyed()) continue;
    if (notice == Notice::Enter) receiver->OnStateEnter(layer, info);
    if (notice == Notice::End) receiver->OnStateEnd(layer, info);
    if (notice == Notice::Exit) receiver->OnStateExit(layer, info);
  }
  Event<int, const AnimatorStateInfo&>& event =
      notice == Notice::Enter ? StateEntered : (notice == Notice::End ? StateEnded : StateExited);
  event.Raise(layer, info);
}

// Handlers add up: a second one for the same name does not replace the first.
void Animator::On(std::string_view eventName, std::function<void(const AnimationEvent&)> handler) {
  _handlers.push_back({Hash(eventName), std::move(handler)});
}

// The binding takes part only after the next rebind, which the flag asks for.
void Animator::BindFloat(std::string path, std::string property, std::function<void(float)> setter, float rest) {
  _floatBindings.push_back({std::move(path), std::move(property), std::move(setter), rest});
  _needsRebind = true;
}

}  // namespace Gearvolt
