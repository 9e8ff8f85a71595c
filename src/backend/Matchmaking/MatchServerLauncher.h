#pragma once
/// Starts match servers for the matchmaker. A real launcher runs a server program; tests and the
/// embedded services give their own.

#include <string>
#include <vector>

#include "platform/Core/Pending.h"
#include "platform/Services/Matchmaker.h"

namespace Gearvolt {

struct MatchRequest {
  std::string Queue;
  std::vector<MatchmakingPlayer> Players;
};

struct ServerAddress {
  std::string Ip;
  int Port = 0;
};

class MatchServerLauncher {
 public:
  virtual ~MatchServerLauncher() = default;
  /// Answers once the server listens, or fails when it cannot start.
  virtual Pending<ServerAddress> Launch(const MatchRequest& request) = 0;
};

/// For services that have no match servers: every launch fails.
class NoMatchServers final : public MatchServerLauncher {
 public:
  Pending<ServerAddress> Launch(const MatchRequest&) override {
    return Pending<ServerAddress>::Failed("no match servers here");
  }
};

}  // namespace Gearvolt
