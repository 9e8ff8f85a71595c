#pragma once
/// One of the game's programs run as a child, for the bench and the tests: lines to its standard
/// input, lines read back from its standard output with a time limit, its standard error kept in
/// a file. The process is killed when the object goes, so no run outlives its owner.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/Json/JsonValue.h"

namespace Gearvolt {

class ChildProcess {
 public:
  /// Starts `path` with `arguments`, with `environment` ("NAME=value") added to this process's own.
  ChildProcess(const std::string& path, std::vector<std::string> arguments, std::string errorFile,
               const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] pid_t Pid() const { return _pid; }
  [[nodiscard]] bool Started() const { return _pid > 0; }

  /// Writes `text` as it stands, without waiting for any answer.
  void Send(const std::string& text);
  /// The next line of its output; empty when it ended or said nothing for `seconds`.
  std::string ReadLine(double seconds = 60.0);
  /// Sends one command line and reads its one answer line.
  std::string Ask(const std::string& command, double seconds = 600.0);
  /// The answer as JSON; a null value when it was none.
  JsonValue AskJson(const std::string& command, double seconds = 600.0);
  /// Ends its standard input, which the drive tool takes as a quit.
  void CloseInput();
  /// All that is left on its standard output, up to the end of it or `seconds`.
  std::string AllOutput(double seconds = 600.0);
  /// What it has written to standard error so far.
  [[nodiscard]] std::string Errors() const;

  void Signal(int signal) const;
  /// Ends it at once, as a dead battery or the system would.
  void Kill();
  /// Waits for it to end; its exit status, -1 when a signal ended it.
  int Wait();
  /// Closes its input, waits at most `seconds` for it to end, then kills it; as Wait().
  int Finish(double seconds);
  /// Whether it has ended by now, without waiting.
  [[nodiscard]] bool Ended();

 private:
  /// Reads what is there within `seconds`; false at the end of its output or the time.
  bool ReadMore(double seconds);
  void Reap(int options);

  pid_t _pid = -1;
  int _status = -1;
  int _in = -1;
  int _out = -1;
  std::string _buffer;
  std::string _errorFile;
};

}  // namespace Gearvolt
