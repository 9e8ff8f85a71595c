#pragma once
/// The one core of the online services: accounts, both configurations, the matchmaker and the
/// event log. It answers at once and knows no transport, so the game embeds it and an HTTP
/// program can put it on the network unchanged. Every request but sign-in carries the sender's
/// credentials; time is handed in.

#include <string>

#include "backend/Accounts/Accounts.h"
#include "backend/Configuration/ConfigFolder.h"
#include "backend/Events/EventLog.h"
#include "backend/Matchmaking/MatchQueues.h"

namespace Gearvolt {

struct BackendSettings {
  ConfigSet Configuration = {};
  MatchmakingTiming Matchmaking = {};
  std::size_t LogCapacity = 4096;
};

class Backend {
 public:
  /// Accounts are kept in `store`; `random` seeds every id and token.
  Backend(BackendSettings settings, KeyValueStore& store, MatchServerLauncher& launcher, Random random);

  Outcome<Session> SignIn(std::string_view secret) { return _accounts.SignIn(secret); }
  Outcome<std::string> Rename(const Credentials& sender, std::string_view name);
  Outcome<Nothing> RecordEvent(const Credentials& sender, AnalyticsEvent event, double now);
  /// Needs no sign-in: the form is the game's own telemetry.
  void SubmitForm(std::string url, FormFields fields, double now);
  Outcome<std::string> CreateTicket(const Credentials& sender, const TicketRequest& request, double now);
  Outcome<TicketStatus> GetTicketStatus(const Credentials& sender, const std::string& ticketId, double now);
  /// Expires and assigns tickets; call it about once a second, and before each poll is fine.
  void Update(double now) { _matchmaking.Update(now); }

  [[nodiscard]] const ConfigValues& Balancing() const { return _configuration.Balancing; }
  [[nodiscard]] const ConfigValues& Offers() const { return _configuration.Offers; }
  [[nodiscard]] const EventLog& Log() const { return _log; }
  [[nodiscard]] EventLog& Log() { return _log; }
  [[nodiscard]] const Accounts& Players() const { return _accounts; }
  [[nodiscard]] const MatchQueues& Matchmaking() const { return _matchmaking; }

 private:
  ConfigSet _configuration;
  Accounts _accounts;
  MatchQueues _matchmaking;
  EventLog _log;
};

}  // namespace Gearvolt
