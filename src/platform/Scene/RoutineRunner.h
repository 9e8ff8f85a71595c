#pragma once
/// The world's list of running routines, each with the component that owns it.

#include <cstdint>
#include <vector>

#include "platform/Scene/Handle.h"
#include "platform/Scene/Routine.h"

namespace Gearvolt {

class Component;

class RoutineRunner {
 public:
  explicit RoutineRunner(World& world) : _world(world) {}
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  /// Runs the routine's first step at once; nothing starts on an inactive or dying owner.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle routine);
  void StopAll(const Component& owner);
  [[nodiscard]] bool IsRunning(RoutineHandle routine) const;
  [[nodiscard]] int Count(const Component& owner) const;

  /// Resumes every routine whose wait is over: end-of-frame waits, or all the others.
  void Resume(bool endOfFrame);

 private:
  struct Entry {
    std::uint64_t Id;
    const Component* Owner;
    Handle<Component> Alive;
    Routine Body;
    bool Stopped = false;
  };

  [[nodiscard]] bool Ready(const RoutineWait& wait, bool endOfFrame) const;
  [[nodiscard]] static bool OwnerCanRun(const Entry& entry);
  void Step(std::size_t index, bool endOfFrame);
  void Run(Routine::Coroutine leaf);
  void MarkStopped(Entry& entry);
  /// Frees the frames of routines that ended, once something has ended since the last time.
  void Compact();

  World& _world;
  std::vector<Entry> _entries;
  std::uint64_t _nextId = 1;
  int _busy = 0;  // inside a pass or a step: removal waits
  bool _ended = false;
};

}  // namespace Gearvolt
