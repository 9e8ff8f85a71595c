#include "apps/Bench/ChildProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace Gearvolt {

ChildProcess::ChildProcess(const std::string& path, std::vector<std::string> arguments, const std::string& errorFile,
                           const std::vector<std::string>& environment) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0) return;
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  arguments.insert(arguments.begin(), path);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(environment);
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  if (posix_spawn(&_pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  _in = in[1];
  _out = out[0];
}

ChildProcess::~ChildProcess() {
  if (_pid > 0) kill(_pid, SIGKILL);
  Finish(0.0);
  if (_in >= 0) close(_in);
  if (_out >= 0) close(_out);
}

std::string ChildProcess::ReadLine(double seconds) {
  const double end = ProcessFacts::Now() + seconds;
  for (;;) {
    if (const std::size_t at = _buffer.find('\n'); at != std::string::npos) {
      std::string line = _buffer.substr(0, at);
      _buffer.erase(0, at + 1);
      return line;
    }
    const int left = static_cast<int>((end - ProcessFacts::Now()) * 1000.0);
    pollfd wait{_out, POLLIN, 0};
    if (left <= 0 || poll(&wait, 1, left) <= 0) return {};
    char chunk[4096];
    const ssize_t n = read(_out, chunk, sizeof chunk);
    if (n <= 0) return {};
    _buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

std::string ChildProcess::Ask(const std::string& command, double seconds) {
  const std::string line = command + "\n";
  if (write(_in, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return {};
  return ReadLine(seconds);
}

int ChildProcess::Finish(double seconds) {
  if (_pid <= 0) return _status;
  if (_in >= 0) {
    close(_in);
    _in = -1;
  }
  const double end = ProcessFacts::Now() + seconds;
  while (!Ended() && ProcessFacts::Now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (_pid > 0) {
    kill(_pid, SIGKILL);
    int status = 0;
    waitpid(_pid, &status, 0);
    _status = -1;
    _pid = -1;
  }
  return _status;
}

bool ChildProcess::Ended() {
  if (_pid <= 0) return true;
  int status = 0;
  if (waitpid(_pid, &status, WNOHANG) != _pid) return false;
  _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  _pid = -1;
  return true;
}

double ProcessFacts::CpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(file, text)) return -1.0;
  // The command name may hold spaces; the fields after its closing parenthesis are fixed.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0.0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 3 && field == "Z") return -1.0;
    if (index == 14 || index == 15) ticks += std::atof(field.c_str());
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessFacts::PeakMegabytes(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1.0;
}

namespace {

/// The parent, state and command name of a process, from its status file.
struct Status {
  pid_t Parent = -1;
  char State = '?';
  std::string Name;
};

Status StatusOf(const std::string& pid) {
  Status status;
  std::ifstream file("/proc/" + pid + "/status");
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("Name:\t", 0) == 0) status.Name = line.substr(6);
    if (line.rfind("State:\t", 0) == 0) status.State = line.size() > 7 ? line[7] : '?';
    if (line.rfind("PPid:\t", 0) == 0) status.Parent = std::atoi(line.c_str() + 6);
  }
  return status;
}

template <class Visit>
void EachProcess(Visit visit) {
  DIR* folder = opendir("/proc");
  if (!folder) return;
  while (dirent* entry = readdir(folder)) {
    if (entry->d_name[0] >= '1' && entry->d_name[0] <= '9') visit(std::atoi(entry->d_name), StatusOf(entry->d_name));
  }
  closedir(folder);
}

}  // namespace

std::vector<pid_t> ProcessFacts::Children(pid_t parent, const std::string& name) {
  std::vector<pid_t> found;
  EachProcess([&](pid_t pid, const Status& status) {
    if (status.Parent == parent && status.State != 'Z' && status.Name == name.substr(0, 15)) found.push_back(pid);
  });
  return found;
}

int ProcessFacts::Zombies(pid_t parent) {
  int zombies = 0;
  EachProcess([&](pid_t, const Status& status) { zombies += status.Parent == parent && status.State == 'Z'; });
  return zombies;
}

double ProcessFacts::Load() {
  std::ifstream file("/proc/loadavg");
  double load = -1.0;
  file >> load;
  return load;
}

double ProcessFacts::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Gearvolt
