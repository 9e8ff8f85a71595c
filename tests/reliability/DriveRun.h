#pragma once
// The drive tool as a child process that a test can feed, ask and kill outright.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace Gearvolt {

class DriveRun {
 public:
  DriveRun(std::vector<std::string> arguments, const std::string& errorFile) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    arguments.insert(arguments.begin(), GEARVOLT_DRIVE);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, GEARVOLT_DRIVE, &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    _in = fdopen(in[1], "w");
    _out = fdopen(out[0], "r");
  }
  ~DriveRun() {
    Kill();
    if (_in) std::fclose(_in);
    if (_out) std::fclose(_out);
  }
  DriveRun(const DriveRun&) = delete;
  DriveRun& operator=(const DriveRun&) = delete;

  [[nodiscard]] bool Started() const { return _pid > 0; }
  /// Queues commands without waiting for their answers.
  void Send(const std::string& commands) {
    std::fputs(commands.c_str(), _in);
    std::fflush(_in);
  }
  /// Sends one command and reads its answer line; empty once the program has ended.
  std::string Ask(const std::string& command) {
    Send(command + "\n");
    std::string line;
    for (int c = std::fgetc(_out); c != EOF && c != '\n'; c = std::fgetc(_out)) line.push_back(static_cast<char>(c));
    return line;
  }
  /// Ends it at once, as a dead battery or the system would.
  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    Wait();
  }
  /// Its exit status, or -1 when it did not exit by itself.
  int Wait() {
    if (_pid > 0) {
      int status = 0;
      waitpid(_pid, &status, 0);
      _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      _pid = -1;
    }
    return _status;
  }

 private:
  pid_t _pid = -1;
  int _status = -1;
  FILE* _in = nullptr;
  FILE* _out = nullptr;
};

}  // namespace Gearvolt
