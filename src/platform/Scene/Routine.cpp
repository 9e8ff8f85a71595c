/*
 * Turns waits into data that the runner polls. The factories fill in a RoutineWait, and awaiting
 * it moves that into the suspending routine's promise.
 */
#include "platform/Scene/Routine.h"

#include <algorithm>

#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

// After this returns the coroutine goes on to its final suspend, so it counts as done and a parent
// awaiting it continues.
void Routine::promise_type::unhandled_exception() { Log::Error("a routine stopped on an exception"); }

void RoutineAwait::await_suspend(Routine::Coroutine routine) {
  auto& promise = routine.promise();
  const FrameTime& time = promise.Owner->Time();
  promise.Wait = std::move(Wait);
  promise.Wait.Frame = time.FrameCount;
  // `Until` arrives as a duration and becomes a deadline here: Seconds(2) awaited at game time
  // 10.5 ends at 12.5, however early Seconds was called.
  if (promise.Wait.What == RoutineWait::Kind::GameTime) promise.Wait.Until += time.Time;
  if (promise.Wait.What == RoutineWait::Kind::RealTime) promise.Wait.Until += time.UnscaledTime;
}

RoutineAwait Seconds(float seconds) { return {{RoutineWait::Kind::GameTime, seconds, 0, {}, {}}}; }

RoutineAwait RealSeconds(float seconds) { return {{RoutineWait::Kind::RealTime, seconds, 0, {}, {}}}; }

RoutineAwait NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0, 0, {}, {}}}; }

RoutineAwait EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0.0, 0, {}, {}}}; }

RoutineAwait Until(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Condition, 0.0, 0, std::move(condition), {}}};
}

RoutineAwait While(std::function<bool()> condition) {
  return Until([held = std::move(condition)] { return !held(); });
}

}  // namespace Gearvolt
