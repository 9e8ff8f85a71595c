#pragma once
/// The matchmaker's queues. A queue assigns its waiting tickets to one match as soon as the
/// mode's places are full, or once two or more players have waited long enough; a lone player
/// is never assigned. Time is handed in, so tests and replays decide it.

#include <map>
#include <string>
#include <vector>

#include "backend/Matchmaking/MatchServerLauncher.h"
#include "platform/Core/Outcome.h"
#include "platform/Core/Random.h"
#include "platform/Scene/Handle.h"

namespace Gearvolt {

struct MatchmakingTiming {
  /// How long two or more players wait for the places to fill.
  double FillWait = 4.0;
  /// A ticket unpolled for this long expires; a finished one is forgotten.
  double TicketLifetime = 10.0;
  /// A match server that has not answered by then has failed.
  double LaunchTimeout = 30.0;
};

class MatchQueues final : public Tracked {
 public:
  MatchQueues(MatchServerLauncher& launcher, Random random, MatchmakingTiming timing = {});

  /// A ticket of `owner`, who must be its one player; it replaces the owner's waiting ticket.
  Outcome<std::string> Create(const std::string& owner, const TicketRequest& request, double now);
  /// The ticket's status; only its owner may ask, and asking keeps it alive.
  Outcome<TicketStatus> Poll(const std::string& owner, const std::string& ticketId, double now);
  /// Expires tickets and assigns what is due.
  void Update(double now);
  [[nodiscard]] int Waiting(const std::string& queue) const;

 private:
  enum class State { Waiting, Launching, Found, Failed };
  struct Ticket {
    std::string Owner;
    std::string Queue;
    MatchmakingPlayer Player;
    double Created = 0.0;
    double Polled = 0.0;
    double Launched = 0.0;
    State Now = State::Waiting;
    ServerAssignment Assignment;
  };

  void Expire(double now);
  void Assign(const std::string& queue, double now);
  void Launch(const std::string& queue, std::vector<std::string> group, double now);
  void Finish(const std::vector<std::string>& group, const Outcome<ServerAddress>& outcome);
  void Fail(const std::string& id, std::string message);

  MatchServerLauncher& _launcher;
  Random _random;
  MatchmakingTiming _timing;
  std::map<std::string, Ticket> _tickets;
  std::map<std::string, std::vector<std::string>> _queues;  // waiting ticket ids, oldest first
};

}  // namespace Gearvolt
