#pragma once
/// A program the bench measures, run as a child: lines to its standard input, lines read back
/// from its standard output with a time limit, its standard error kept in a file. The process
/// is killed when the object goes, so no measured run outlives the bench.

#include <sys/types.h>

#include <string>
#include <vector>

namespace Gearvolt {

class ChildProcess {
 public:
  /// Starts `path` with `arguments`, with `environment` ("NAME=value") added to the bench's own.
  ChildProcess(const std::string& path, std::vector<std::string> arguments, const std::string& errorFile,
               const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] pid_t Pid() const { return _pid; }
  [[nodiscard]] bool Started() const { return _pid > 0; }
  /// The next line of its output; empty when it ended or said nothing for `seconds`.
  std::string ReadLine(double seconds);
  /// Sends one command line and reads its one answer line.
  std::string Ask(const std::string& command, double seconds = 60.0);
  /// Waits at most `seconds` for it to end, then kills it; its exit status, -1 if killed.
  int Finish(double seconds);
  [[nodiscard]] bool Ended();

 private:
  pid_t _pid = -1;
  int _status = -1;
  int _in = -1;
  int _out = -1;
  std::string _buffer;
};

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
