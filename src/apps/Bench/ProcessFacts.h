#pragma once
/// What the bench reads of running processes and of the machine, from /proc.

#include <sys/types.h>

#include <string>
#include <vector>

namespace Gearvolt {

/// What the kernel tells of a process; a static class.
class ProcessFacts {
 public:
  ProcessFacts() = delete;
  /// User and system processor seconds, all threads, from /proc/PID/stat; negative once gone.
  static double CpuSeconds(pid_t pid);
  /// The peak resident set (VmHWM) in megabytes; negative once gone.
  static double PeakMegabytes(pid_t pid);
  /// The living children of `parent` whose command name is `name` (zombies left out).
  static std::vector<pid_t> Children(pid_t parent, const std::string& name);
  /// Children of `parent` that have ended but were not reaped.
  static int Zombies(pid_t parent);
  /// The 1-minute load average, to tell how busy the machine was.
  static double Load();
  /// Seconds on a steady clock.
  static double Now();
};

}  // namespace Gearvolt
