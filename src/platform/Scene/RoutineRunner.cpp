/*
 * Polls the waits of running routines and resumes those that are due. An entry holds an outermost
 * routine; while that awaits others, only the innermost is resumed, and control climbs back
 * through Parent as each one ends. Stopping merely marks an entry, and Compact frees frames once
 * no pass or step is under way, since a routine may stop itself while its own frame is executing.
 */
#include "platform/Scene/RoutineRunner.h"

#include <algorithm>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// Tolerance on time waits, so that sums of frame times such as ten frames of 0.1 s reach 1 s.
constexpr double TimeSlack = 1e-6;

}  // namespace

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (routine.Done() || owner.IsBeingDestroyed() || !owner.Object().ActiveInHierarchy()) return {};
  const Routine::Coroutine body = routine.Body();
  body.promise().Owner = &_world;
  const RoutineHandle handle{_nextId++};
  // The entry is listed before its first step, so a StopAll made within that step reaches it.
  // `body` was taken earlier because the move empties `routine`.
  _entries.push_back({handle.Id, &owner, Handle<Component>(&owner), std::move(routine)});
  Run(body);
  Compact();
  return handle;
}

void RoutineRunner::Stop(RoutineHandle routine) {
  for (Entry& entry : _entries) {
    if (entry.Id == routine.Id) MarkStopped(entry);
  }
  Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
  for (Entry& entry : _entries) {
    if (entry.Owner == &owner) MarkStopped(entry);
  }
  Compact();
}

void RoutineRunner::MarkStopped(Entry& entry) {
  _ended = _ended || !entry.Stopped;
  entry.Stopped = true;
}

bool RoutineRunner::IsRunning(RoutineHandle routine) const {
  return std::any_of(_entries.begin(), _entries.end(), [routine](const Entry& entry) {
    return entry.Id == routine.Id && !entry.Stopped && !entry.Body.Done();
  });
}

int RoutineRunner::Count(const Component& owner) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&owner](const Entry& entry) {
    return entry.Owner == &owner && !entry.Stopped && !entry.Body.Done();
  }));
}

void RoutineRunner::Resume(bool endOfFrame) {
  ++_busy;
  const std::size_t count = _entries.size();  // routines started on the way wait for the next pass
  // Indexes stay valid through the pass: `_busy` holds back Compact, so the list can only grow.
  for (std::size_t i = 0; i < count; ++i) Step(i, endOfFrame);
  --_busy;
  Compact();
}

void RoutineRunner::Step(std::size_t index, bool endOfFrame) {
  Entry& entry = _entries[index];
  if (entry.Stopped || entry.Body.Done()) return;
  if (!OwnerCanRun(entry)) {
    MarkStopped(entry);
    return;
  }
  Routine::Coroutine leaf = entry.Body.Body();
  while (leaf.promise().Wait.What == RoutineWait::Kind::Child) {
    leaf = Routine::Coroutine::from_address(leaf.promise().Wait.Child.address());
  }
  if (Ready(leaf.promise().Wait, endOfFrame)) Run(leaf);  // `entry` may move during the step
}

void RoutineRunner::Run(Routine::Coroutine leaf) {
  ++_busy;
  leaf.promise().Wait = {};
  leaf.resume();
  // A routine that ended hands on to the one awaiting it, which frees it as its await ends.
  while (leaf.done() && leaf.promise().Parent) {
    Routine::Coroutine parent = Routine::Coroutine::from_address(leaf.promise().Parent.address());
    parent.promise().Wait = {};
    // `leaf` moves up before the resume, which may free the child's frame. If A awaits B and B
    // awaits C, the end of C resumes B; A resumes only if B then ends too, otherwise the loop
    // stops at B's new wait.
    leaf = parent;
    parent.resume();
  }
  _ended = _ended || leaf.done();
  --_busy;
}

bool RoutineRunner::Ready(const RoutineWait& wait, bool endOfFrame) const {
  const FrameTime& time = _world.Time();
  using Kind = RoutineWait::Kind;
  // Splits the two passes: an end-of-frame wait is ready only in the end-of-frame pass, and other
  // waits only outside it.
  if (wait.What == Kind::EndOfFrame || endOfFrame) return wait.What == Kind::EndOfFrame && endOfFrame;
  switch (wait.What) {
    case Kind::GameTime:
      return time.Time + TimeSlack >= wait.Until;
    case Kind::RealTime:
      return time.UnscaledTime + TimeSlack >= wait.Until;
    case Kind::NextFrame:
      return time.FrameCount > wait.Frame;
    case Kind::Condition:
      // The wait lives in the coroutine's promise, not in `_entries`, so a condition that starts a
      // routine can't move it.
      return wait.Ready();
    default:
      return true;
  }
}

bool RoutineRunner::OwnerCanRun(const Entry& entry) {
  const Component* owner = entry.Alive.Get();
  return owner && !owner->IsBeingDestroyed() && owner->Object().ActiveInHierarchy();
}

void RoutineRunner::Compact() {
  if (_busy > 0 || !_ended) return;
  // Cleared before any frame is freed, so that a stop made by a local's destructor can set it
  // again and be compacted in turn.
  _ended = false;
  std::vector<Entry> finished;
  for (Entry& entry : _entries) {
    // Moving an entry out leaves its Body empty, which is how the erase below finds it.
    if (entry.Stopped || entry.Body.Done()) finished.push_back(std::move(entry));
  }
  std::erase_if(_entries, [](const Entry& entry) { return !entry.Body.Valid(); });
  finished.clear();  // destroys the frames, whose locals may in turn stop or start routines
}

}  // namespace Gearvolt
