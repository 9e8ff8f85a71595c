#pragma once
/// A program of the game run as a child process: lines to its standard input, answers read from
/// its standard output, its standard error kept in a file.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json/JsonValue.h"

extern char** environ;

namespace Gearvolt {

class ChildProcess {
 public:
  ChildProcess(const std::string& program, std::vector<std::string> arguments, std::string errorFile)
      : _errorFile(std::move(errorFile)) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    _in = fdopen(in[1], "w");
    _out = fdopen(out[0], "r");
  }
  ~ChildProcess() {
    CloseInput();
    Wait();
    if (_out) std::fclose(_out);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Sends one command and reads its one answer line; empty when the program ended instead.
  std::string Ask(const std::string& command) {
    std::fprintf(_in, "%s\n", command.c_str());
    std::fflush(_in);
    return ReadLine(_out);
  }
  /// The answer as JSON; a null value when it was no JSON.
  JsonValue AskJson(const std::string& command) {
    JsonValue answer;
    std::string error;
    if (!JsonText::Parse(Ask(command), answer, error)) return {};
    return answer;
  }
  void CloseInput() {
    if (_in) std::fclose(_in);
    _in = nullptr;
  }
  /// Its exit status once it has ended, or -1 when it did not end normally.
  int Wait() {
    if (_pid > 0) {
      int status = 0;
      waitpid(_pid, &status, 0);
      _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      _pid = -1;
    }
    return _status;
  }
  /// Everything it wrote to standard output or error, once its input is closed.
  std::string AllOutput() { return ReadAll(_out); }
  std::string AllErrors() {
    CloseInput();
    Wait();
    std::ifstream file(_errorFile);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  static std::string ReadLine(FILE* from) {
    std::string line;
    for (int c = std::fgetc(from); c != EOF && c != '\n'; c = std::fgetc(from)) line.push_back(static_cast<char>(c));
    return line;
  }
  static std::string ReadAll(FILE* from) {
    std::string all;
    for (int c = std::fgetc(from); c != EOF; c = std::fgetc(from)) all.push_back(static_cast<char>(c));
    return all;
  }

  pid_t _pid = -1;
  int _status = -1;
  FILE* _in = nullptr;
  FILE* _out = nullptr;
  std::string _errorFile;
};

}  // namespace Gearvolt
