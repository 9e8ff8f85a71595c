#pragma once
/// Matchmaking by tickets: a ticket names a queue and its players; its status is polled until
/// the service assigns a match server or gives up.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Pending.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {

/// The queues and how many places a match of each has.
struct MatchmakingQueues {
  static constexpr const char* FreeForAll = "FFA";
  static constexpr const char* TeamDeathmatch = "TeamDeathmatch";
  static constexpr const char* Duel = "Duello";
  /// The places of `queue`, or 0 for a queue that does not exist.
  static int Places(const std::string& queue);
};

struct MatchmakingPlayer {
  std::string Id;
  /// An object of the game's own fields, such as "Platform" and "Trophie".
  JsonValue CustomData = JsonValue::Object();
};
BOOST_DESCRIBE_STRUCT(MatchmakingPlayer, (), (Id, CustomData))

struct TicketRequest {
  std::string Queue;
  std::vector<MatchmakingPlayer> Players;
};
BOOST_DESCRIBE_STRUCT(TicketRequest, (), (Queue, Players))

enum class AssignmentState { InProgress, Found, Failed, Timeout };
BOOST_DESCRIBE_ENUM(AssignmentState, InProgress, Found, Failed, Timeout)

/// Where the match of a ticket is played, once Found.
struct ServerAssignment {
  AssignmentState State = AssignmentState::InProgress;
  std::string Ip;
  int Port = 0;
  /// Why, when Failed.
  std::string Message;
};
BOOST_DESCRIBE_STRUCT(ServerAssignment, (), (State, Ip, Port, Message))

struct TicketStatus {
  /// Empty while the service has nothing to say about the ticket yet.
  std::optional<ServerAssignment> Assignment;
};
BOOST_DESCRIBE_STRUCT(TicketStatus, (), (Assignment))

class Matchmaker {
 public:
  virtual ~Matchmaker() = default;

  /// Answers the ticket's id.
  virtual Pending<std::string> CreateTicket(TicketRequest request) = 0;
  /// Polling keeps a ticket alive: one left unpolled for a while expires and fails.
  virtual Pending<TicketStatus> GetTicketStatus(std::string ticketId) = 0;
};

}  // namespace Gearvolt
