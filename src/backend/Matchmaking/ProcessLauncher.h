#pragma once
/// Runs one match-server process per match, up to a limit, each on a free port of a range. A
/// launch answers once the process prints its "listening" line, and fails when the process
/// cannot start, exits first or takes too long. Processes that end are reaped and their ports
/// freed.

#include <map>
#include <string>
#include <vector>

#include "backend/Matchmaking/MatchServerLauncher.h"
#include "platform/Core/Random.h"

namespace Gearvolt {

struct LauncherSettings {
  /// The match server's program.
  std::string Program = "gearvolt-server";
  /// Handed to each server as --config-dir; empty hands nothing.
  std::string ConfigDir{};
  /// What the servers bind to, and the address that players are told.
  std::string BindAddress = "127.0.0.1";
  std::string PublicAddress = "127.0.0.1";
  int FirstPort = 7800;
  int LastPort = 7899;
  int MaxServers = 16;
  double StartTimeout = 10.0;
};

class ProcessLauncher final : public MatchServerLauncher, public Tracked {
 public:
  explicit ProcessLauncher(LauncherSettings settings) : _settings(std::move(settings)) {}
  ~ProcessLauncher() override;
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  Pending<ServerAddress> Launch(const MatchRequest& request) override;
  /// Reads the servers' output, answers launches, reaps servers that ended. Call it often.
  void Update(double now);
  [[nodiscard]] int Running() const { return static_cast<int>(_servers.size()); }

 private:
  struct Server {
    int Pid = -1;
    int Output = -1;  // the read end of its standard output
    int Port = 0;
    double Started = 0.0;
    bool Listening = false;
    std::string Seen;
    Pending<ServerAddress> Answer;
  };

  [[nodiscard]] int FreePort() const;
  [[nodiscard]] std::vector<std::string> Arguments(const MatchRequest& request, int port) const;
  bool Start(Server& server, const std::vector<std::string>& arguments);
  void Read(Server& server);
  void End(Server& server, const std::string& why);

  LauncherSettings _settings;
  std::map<int, Server> _servers;  // by pid
  double _now = 0.0;
};

}  // namespace Gearvolt
