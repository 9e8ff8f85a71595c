/*
 * Play stores a tween's state in a slot and returns a handle made of the slot's index and
 * generation. The system added to the world's Tween stage advances the states once a frame, and
 * the handles change or end them through Find. Ending a tween just marks its state; Release frees
 * marked slots later, when no loop over them is running, so callbacks may play or kill tweens in
 * the middle of one. A freed slot gets a new generation, which makes old handles find nothing.
 */
#include "platform/Tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gearvolt {

// Going through the object's Tracked base gives the same key as a target made from the object, so
// a kill by either finds these tweens.
TweenTarget::TweenTarget(const Transform& transform) : TweenTarget(static_cast<const Tracked&>(transform.Object())) {}

TweenRunner::TweenRunner(World& world)
    : _world(world), _systemId(world.AddSystem(Stage::Tween, [this](float) { Advance(); })) {}

// The system's lambda holds `this`, so it must not outlive the runner.
TweenRunner::~TweenRunner() { _world.RemoveSystem(_systemId); }

Tween TweenRunner::Play(TweenTarget target, std::unique_ptr<TweenTrack> track, float duration) {
  std::uint32_t index = 0;
  if (_free.empty()) {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  } else {
    index = _free.back();
    _free.pop_back();
  }
  Slot& slot = _slots[index];
  // States live on the heap, so a callback that plays a tween can grow `_slots` without moving the
  // state being worked on. A negative duration becomes 0 and completes on its first advance after
  // any delay.
  slot.Tween = std::make_unique<State>(State{.Track = std::move(track),
                                             .Target = target,
                                             .Duration = std::max(duration, 0.0f),
                                             .MadeInFrame = _world.Time().FrameCount});
  return {this, index, slot.Generation};
}

TweenRunner::State* TweenRunner::Find(std::uint32_t index, std::uint32_t generation) const {
  if (index >= _slots.size() || _slots[index].Generation != generation) return nullptr;
  State* state = _slots[index].Tween.get();
  // An ended tween counts as gone even while its slot waits for Release.
  return state && !state->Ended ? state : nullptr;
}

int TweenRunner::Kill(TweenTarget target, bool complete) {
  int killed = 0;
  // Holds back Release in nested kills, so no state is freed while this loop or a callback still
  // uses it.
  ++_busy;
  // The size is read afresh each time, so a tween of the same target that a completion callback
  // appends is ended too.
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    State* state = _slots[i].Tween.get();
    if (!state || state->Ended || state->Target.Key() != target.Key()) continue;
    Finish(*state, complete);
    ++killed;
  }
  --_busy;
  Release();
  return killed;
}

int TweenRunner::Count(TweenTarget target) const {
  int count = 0;
  for (const Slot& slot : _slots) {
    if (slot.Tween && !slot.Tween->Ended && slot.Tween->Target.Key() == target.Key()) ++count;
  }
  return count;
}

int TweenRunner::Count() const {
  int count = 0;
  for (const Slot& slot : _slots) count += slot.Tween && !slot.Tween->Ended ? 1 : 0;
  return count;
}

void TweenRunner::Advance() {
  const FrameTime& time = _world.Time();
  ++_busy;
  const std::size_t count = _slots.size();  // tweens made on the way start next frame
  for (std::size_t i = 0; i < count; ++i) {
    State* state = _slots[i].Tween.get();
    if (!state || state->Ended) continue;
    if (!state->Target.Alive()) {
      // Ended without touching the track, whose getters and setters may refer to the destroyed
      // target.
      state->Ended = true;
      continue;
    }
    // A tween made this frame, perhaps in a reused slot further along this loop, gets no time yet:
    // without a delay it begins and writes its start value, then moves from the next frame.
    const float seconds = state->MadeInFrame == time.FrameCount ? 0.0f
                          : state->Unscaled                     ? time.UnscaledDeltaTime
                                                                : time.DeltaTime;
    Advance(*state, seconds);
  }
  --_busy;
  Release();
}

void TweenRunner::Advance(State& state, float seconds) {
  if (state.Delay > 0.0f) {
    state.Delay -= seconds;
    if (state.Delay > 0.0f) return;
    // Time left over from the delay counts as play: a delay of 0.1 and a step of 0.25 leave 0.15.
    seconds = -state.Delay;
  }
  if (!state.Begun) {
    state.Begun = true;
    state.Track->Begin();
  }
  state.Elapsed += seconds;
  const float total =
      state.Loops < 0 ? std::numeric_limits<float>::infinity() : state.Duration * static_cast<float>(state.Loops);
  // A zero duration finishes here even when the loops are endless, since it has no length to
  // repeat.
  if (state.Duration <= 0.0f || state.Elapsed >= total) {
    Finish(state, true);
  } else {
    ApplyAt(state, state.Elapsed);
  }
}

void TweenRunner::ApplyAt(State& state, float elapsed) {
  // With a duration of 2, an elapsed 3.5 is cycle 1 at 0.75; yoyo turns that into 0.25.
  const int cycle = state.Duration > 0.0f ? static_cast<int>(std::floor(elapsed / state.Duration)) : 0;
  float local = state.Duration > 0.0f ? (elapsed - static_cast<float>(cycle) * state.Duration) / state.Duration : 1.0f;
  // Rounding can leave the division just short of a whole cycle; this pins the value to that
  // cycle's end.
  if (elapsed >= state.Duration * static_cast<float>(cycle + 1)) local = 1.0f;
  // Mirrored before easing, so the way back retraces the same curve.
  if (state.Loop == LoopType::Yoyo && cycle % 2 == 1) local = 1.0f - local;
  const int increments = state.Loop == LoopType::Incremental ? cycle : 0;
  state.Track->Apply(ApplyEase(state.Shape, local), local, increments);
}

void TweenRunner::Finish(State& state, bool complete) {
  if (state.Ended) return;
  // Marked before anything else runs, so a callback that kills its own tween cannot complete it
  // twice.
  state.Ended = true;
  if (!complete || !state.Target.Alive()) return;
  // A tween completed before it ever played still has to take its start values.
  if (!state.Begun) {
    state.Begun = true;
    state.Track->Begin();
  }
  // The end of the last loop: back at the start after an even number of yoyo plays.
  const int last = std::max(state.Loops, 1) - 1;
  // Two yoyo plays end back at the start, three at the end value. An endless tween counts as one
  // play here.
  const bool backwards = state.Loop == LoopType::Yoyo && last % 2 == 1;
  const int increments = state.Loop == LoopType::Incremental ? last : 0;
  state.Track->Apply(backwards ? 0.0f : 1.0f, backwards ? 0.0f : 1.0f, increments);
  if (state.Completed) {
    // Moved to a local because the callback may lead to a Release that frees `state`; nothing
    // after the call touches it.
    const std::function<void()> completed = std::move(state.Completed);
    completed();
  }
}

void TweenRunner::Release() {
  // The outermost loop calls Release again after lowering the count, so skipped slots are not
  // lost.
  if (_busy > 0) return;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = _slots[i];
    if (!slot.Tween || !slot.Tween->Ended) continue;
    slot.Tween.reset();
    ++slot.Generation;
    _free.push_back(static_cast<std::uint32_t>(i));
  }
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* state = _runner ? _runner->Find(_index, _generation) : nullptr) state->Shape = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* state = _runner ? _runner->Find(_index, _generation) : nullptr) state->Delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* state = _runner ? _runner->Find(_index, _generation) : nullptr) {
    // Any negative count means endless, and 0 still plays once.
    state->Loops = count < 0 ? -1 : std::max(count, 1);
    state->Loop = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto* state = _runner ? _runner->Find(_index, _generation) : nullptr) state->Unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* state = _runner ? _runner->Find(_index, _generation) : nullptr) state->Completed = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto* state = _runner ? _runner->Find(_index, _generation) : nullptr) {
    _runner->Finish(*state, complete);
    _runner->Release();
  }
}

bool Tween::Playing() const { return _runner && _runner->Find(_index, _generation); }

}  // namespace Gearvolt
