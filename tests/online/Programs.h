#pragma once
// The game's programs run as child processes: lines to standard input, lines read back from
// standard output with a time limit, standard error kept in a file, and a signal when a test
// needs one to die.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json/JsonValue.h"

extern char** environ;

namespace Gearvolt {

class Program {
 public:
  Program(const std::string& path, std::vector<std::string> arguments, std::string errorFile)
      : _errorFile(std::move(errorFile)) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    arguments.insert(arguments.begin(), path);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    _in = in[1];
    _out = out[0];
  }
  ~Program() {
    if (_pid > 0) kill(_pid, SIGKILL);
    Wait();
    if (_in >= 0) close(_in);
    if (_out >= 0) close(_out);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  [[nodiscard]] pid_t Pid() const { return _pid; }

  /// The next line of its output; empty when it ended or said nothing for `seconds`.
  std::string ReadLine(double seconds = 60.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      if (const std::size_t at = _buffer.find('\n'); at != std::string::npos) {
        std::string line = _buffer.substr(0, at);
        _buffer.erase(0, at + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd wait{_out, POLLIN, 0};
      if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) return {};
      char chunk[4096];
      const ssize_t n = read(_out, chunk, sizeof chunk);
      if (n <= 0) return {};
      _buffer.append(chunk, static_cast<std::size_t>(n));
    }
  }
  /// Sends one command and reads its one answer line.
  std::string Ask(const std::string& command, double seconds = 120.0) {
    const std::string line = command + "\n";
    if (write(_in, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return {};
    return ReadLine(seconds);
  }
  /// The answer as JSON; a null value when it was none.
  JsonValue AskJson(const std::string& command) {
    JsonValue answer;
    std::string error;
    if (!JsonText::Parse(Ask(command), answer, error)) return {};
    return answer;
  }
  void Signal(int signal) const {
    if (_pid > 0) kill(_pid, signal);
  }
  /// Its exit status once it has ended (-1 when killed by a signal).
  int Wait() {
    if (_pid > 0) {
      int status = 0;
      waitpid(_pid, &status, 0);
      _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      _pid = -1;
    }
    return _status;
  }
  /// Whether it has ended by now, without waiting.
  bool Ended() {
    if (_pid <= 0) return true;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) != _pid) return false;
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    _pid = -1;
    return true;
  }
  [[nodiscard]] std::string Errors() const {
    std::ifstream file(_errorFile);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  pid_t _pid = -1;
  int _status = -1;
  int _in = -1;
  int _out = -1;
  std::string _buffer;
  std::string _errorFile;
};

}  // namespace Gearvolt
