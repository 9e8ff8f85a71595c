/*
 * Runs a program with pipes on its standard input and output, and its errors going to a file. The
 * constructor makes the pipes and spawns the child; text then goes out through Send() and comes
 * back through ReadMore() into one buffer, from which whole lines are cut. The end of the child is
 * collected in Reap() alone, which stores the status and clears the process id. After that, or
 * when the start failed, signalling and waiting do nothing.
 */
#include "apps/Bench/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "apps/Bench/ProcessFacts.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace Gearvolt {
namespace {

/// Pointers to the texts, ended by a null, as exec wants them.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  // These point into the strings themselves, which must stay alive and unchanged while the list is
  // used.
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// Two pipes, or none when the second cannot be made.
bool Pipes(int in[2], int out[2]) {
  // Close-on-exec keeps the child from inheriting the parent's ends. Holding the write end of its
  // own input, it would never see that input close.
  if (pipe2(in, O_CLOEXEC) != 0) return false;
  if (pipe2(out, O_CLOEXEC) == 0) return true;
  close(in[0]);
  close(in[1]);
  return false;
}

/// Starts the program on those ends of the pipes; its process id, or -1.
pid_t Spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment, int input, int output,
            const std::string& errorFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 don't carry close-on-exec, so descriptors 0 and 1 survive while the
  // original ends close.
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The added variables come before the inherited ones, so a lookup that takes the first match
  // finds them.
  std::vector<std::string> variables(environment);
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  pid_t pid = -1;
  if (posix_spawn(&pid, arguments.front().c_str(), &actions, nullptr, Pointers(arguments).data(),
                  Pointers(variables).data()) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& path, std::vector<std::string> arguments, std::string errorFile,
                           const std::vector<std::string>& environment)
    : _errorFile(std::move(errorFile)) {
  int in[2], out[2];
  // On failure the process id and both descriptors keep their -1, and Started() is false.
  if (!Pipes(in, out)) return;
  arguments.insert(arguments.begin(), path);
  _pid = Spawn(std::move(arguments), environment, in[0], out[1], _errorFile);
  // The parent must let go of the child's ends. While it held the write end of the output, reading
  // would never report the end.
  close(in[0]);
  close(out[1]);
  _in = in[1];
  _out = out[0];
}

ChildProcess::~ChildProcess() {
  Kill();
  CloseInput();
  if (_out >= 0) close(_out);
}

void ChildProcess::Send(const std::string& text) {
  // A write may take part of the text, so it goes on from there. An interrupted write is tried
  // again; any other error drops the rest.
  for (std::size_t sent = 0; _in >= 0 && sent < text.size();) {
    const ssize_t n = write(_in, text.data() + sent, text.size() - sent);
    if (n < 0 && errno != EINTR) return;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
}

bool ChildProcess::ReadMore(double seconds) {
  // Cut to whole milliseconds, so less than one counts as time up.
  const int left = static_cast<int>(seconds * 1000.0);
  pollfd wait{_out, POLLIN, 0};
  if (left <= 0 || poll(&wait, 1, left) <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(_out, chunk, sizeof chunk);
  if (n <= 0) return false;
  _buffer.append(chunk, static_cast<std::size_t>(n));
  return true;
}

std::string ChildProcess::ReadLine(double seconds) {
  const double end = ProcessFacts::Now() + seconds;
  std::size_t at = _buffer.find('\n');
  while (at == std::string::npos) {
    // A line that is still unfinished at the timeout stays in the buffer for the next call.
    if (!ReadMore(end - ProcessFacts::Now())) return {};
    at = _buffer.find('\n');
  }
  std::string line = _buffer.substr(0, at);
  _buffer.erase(0, at + 1);
  return line;
}

std::string ChildProcess::Ask(const std::string& command, double seconds) {
  Send(command + "\n");
  return ReadLine(seconds);
}

JsonValue ChildProcess::AskJson(const std::string& command, double seconds) {
  JsonValue answer;
  std::string error;
  if (!JsonText::Parse(Ask(command, seconds), answer, error)) return {};
  return answer;
}

void ChildProcess::CloseInput() {
  if (_in >= 0) close(_in);
  _in = -1;
}

std::string ChildProcess::AllOutput(double seconds) {
  const double end = ProcessFacts::Now() + seconds;
  while (ReadMore(end - ProcessFacts::Now())) {
  }
  return std::exchange(_buffer, {});
}

std::string ChildProcess::Errors() const {
  std::ifstream file(_errorFile);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void ChildProcess::Signal(int signal) const {
  // The check matters: kill() with -1 would signal every process this user may signal.
  if (_pid > 0) kill(_pid, signal);
}

void ChildProcess::Kill() {
  Signal(SIGKILL);
  Wait();
}

int ChildProcess::Wait() {
  Reap(0);
  return _status;
}

int ChildProcess::Finish(double seconds) {
  CloseInput();
  const double end = ProcessFacts::Now() + seconds;
  while (!Ended() && ProcessFacts::Now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Reached with a live child only when the time ran out, since Ended() clears the process id.
  if (_pid > 0) Kill();
  return _status;
}

bool ChildProcess::Ended() {
  Reap(WNOHANG);
  return _pid <= 0;
}

// Collects the child once. With WNOHANG a running child makes waitpid return 0, and nothing
// changes. Clearing the id afterwards keeps later signals from reaching a new process that was
// given the same number.
void ChildProcess::Reap(int options) {
  int status = 0;
  if (_pid <= 0 || waitpid(_pid, &status, options) != _pid) return;
  _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  _pid = -1;
}

}  // namespace Gearvolt
