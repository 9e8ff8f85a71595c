/*
 * Forks a server for each launch and learns of its progress by polling. Launch picks a port and
 * starts the process, and the read end of its output pipe is kept in the server's record. The
 * answer stays open until Update reads the word "listening", sees the process end or finds the
 * start timeout passed. Update also sets the time that Launch stamps on new servers.
 */
#include "backend/Matchmaking/ProcessLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Core/Log.h"

namespace Gearvolt {

ProcessLauncher::~ProcessLauncher() {
  for (auto& [pid, server] : _servers) {
    ::kill(pid, SIGTERM);
    ::close(server.Output);
    ::waitpid(pid, nullptr, 0);
  }
}

int ProcessLauncher::FreePort() const {
  // Both ends of the range count, so 7800 to 7899 gives 100 ports. Just the ports of this
  // launcher's own servers are seen as taken, and 0 means that none is left.
  for (int port = _settings.FirstPort; port <= _settings.LastPort; ++port) {
    bool taken = false;
    for (const auto& [pid, server] : _servers) taken = taken || server.Port == port;
    if (!taken) return port;
  }
  return 0;
}

std::vector<std::string> ProcessLauncher::Arguments(const MatchRequest& request, int port) const {
  std::vector<std::string> arguments = {_settings.Program, "--listen",
                                        _settings.BindAddress + ":" + std::to_string(port), "--queue", request.Queue};
  std::string players;
  for (const MatchmakingPlayer& player : request.Players) players += (players.empty() ? "" : ",") + player.Id;
  arguments.insert(arguments.end(), {"--players", players});
  if (!_settings.ConfigDir.empty()) arguments.insert(arguments.end(), {"--config-dir", _settings.ConfigDir});
  return arguments;
}

Pending<ServerAddress> ProcessLauncher::Launch(const MatchRequest& request) {
  if (Running() >= _settings.MaxServers) return Pending<ServerAddress>::Failed("every match server place is taken");
  const int port = FreePort();
  if (port == 0) return Pending<ServerAddress>::Failed("no free port for a match server");
  Server server;
  server.Port = port;
  server.Started = _now;
  if (!Start(server, Arguments(request, port))) return Pending<ServerAddress>::Failed("cannot start a match server");
  // Copied out before the server is moved into the map; Read or End later settles the one kept
  // there.
  Pending<ServerAddress> answer = server.Answer;
  _servers.emplace(server.Pid, std::move(server));
  return answer;
}

bool ProcessLauncher::Start(Server& server, const std::vector<std::string>& arguments) {
  int pipe[2];
  // O_CLOEXEC closes both ends when the child runs its program, but dup2 makes a copy without that
  // flag, so the child's standard output survives.
  if (::pipe2(pipe, O_CLOEXEC) != 0) return false;
  std::vector<char*> argv;
  // The pointers borrow from the arguments, and the extra place is for the closing null. The list
  // is built before the fork, so the child has nothing to allocate.
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    return false;
  }
  if (pid == 0) {  // the child: its output goes to the pipe, then it becomes the server
    ::dup2(pipe[1], STDOUT_FILENO);
    for (int fd = STDERR_FILENO + 1; fd < 4096; ++fd) ::close(fd);  // no socket of ours lives on in it
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  ::fcntl(pipe[0], F_SETFL, O_NONBLOCK);
  server.Pid = pid;
  server.Output = pipe[0];
  // True means that the fork worked. If the program cannot be run, the child exits with 127 and
  // Update reports the failure.
  return true;
}

void ProcessLauncher::Update(double now) {
  _now = now;
  std::vector<int> ended;
  for (auto& [pid, server] : _servers) {
    // Reading first lets a server that printed its line and then ended count as one that listened.
    Read(server);
    int status = 0;
    // With WNOHANG the call returns 0 while the process runs; when it returns the pid, the process
    // has ended and is reaped.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      End(server, "the match server exited before it listened");
      ended.push_back(pid);
    } else if (!server.Listening && now - server.Started > _settings.StartTimeout) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      End(server, "the match server did not start in time");
      ended.push_back(pid);
    }
  }
  // Erased after the loop, as erasing inside it would invalidate the iterator in use.
  for (int pid : ended) _servers.erase(pid);
}

void ProcessLauncher::Read(Server& server) {
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(server.Output, buffer, sizeof buffer);
    // Stops on an empty pipe, where the non-blocking read gives -1, and on 0, when the writing end
    // is closed.
    if (n <= 0) break;
    if (server.Listening) continue;  // drain, so the server never blocks on its output
    server.Seen.append(buffer, static_cast<std::size_t>(n));
    if (server.Seen.find("listening") != std::string::npos) {
      server.Listening = true;
      server.Seen.clear();
      server.Answer.Resolve({_settings.PublicAddress, server.Port});
    } else if (server.Seen.size() > 4096) {
      // The tail is kept because the word may be split across two reads, such as "liste" and
      // "ning".
      server.Seen.erase(0, server.Seen.size() - 64);
    }
  }
}

void ProcessLauncher::End(Server& server, const std::string& why) {
  ::close(server.Output);
  // A server that listened has had its answer resolved in Read, so only the others are failed
  // here.
  if (!server.Listening) {
    server.Answer.Fail(why);
  } else {
    Log::Info("match server on port {} ended", server.Port);
  }
}

}  // namespace Gearvolt
