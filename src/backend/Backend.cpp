/*
 * Puts the sign-in check in front of the event log and the matchmaker, then passes the request on.
 * Rename leaves that check to Accounts, and SubmitForm has none.
 */
#include "backend/Backend.h"

namespace Gearvolt {

// Each Split gives its part a random stream of its own, so draws for accounts do not shift those
// of the matchmaker.
Backend::Backend(BackendSettings settings, KeyValueStore& store, MatchServerLauncher& launcher, Random random)
    : _configuration(std::move(settings.Configuration)),
      _accounts(store, random.Split()),
      _matchmaking(launcher, random.Split(), settings.Matchmaking),
      _log(settings.LogCapacity) {}

Outcome<std::string> Backend::Rename(const Credentials& sender, std::string_view name) {
  return _accounts.Rename(sender, name);
}

Outcome<Nothing> Backend::RecordEvent(const Credentials& sender, AnalyticsEvent event, double now) {
  if (auto allowed = _accounts.Authorise(sender); !allowed) return allowed;
  if (event.Name.empty()) return Outcome<Nothing>::Failure("an event needs a name");
  // The logged player id is the one just authorised, not something the event says.
  _log.Add(LoggedEvent{sender.PlayerId, std::move(event), now});
  return Outcome<Nothing>::Success();
}

void Backend::SubmitForm(std::string url, FormFields fields, double now) {
  _log.Add(LoggedForm{std::move(url), std::move(fields), now});
}

Outcome<std::string> Backend::CreateTicket(const Credentials& sender, const TicketRequest& request, double now) {
  if (auto allowed = _accounts.Authorise(sender); !allowed) return Outcome<std::string>::Failure(allowed.Error());
  return _matchmaking.Create(sender.PlayerId, request, now);
}

Outcome<TicketStatus> Backend::GetTicketStatus(const Credentials& sender, const std::string& ticketId, double now) {
  if (auto allowed = _accounts.Authorise(sender); !allowed) return Outcome<TicketStatus>::Failure(allowed.Error());
  // Brings the queues up to `now` first, so the poll sees tickets already expired or assigned.
  _matchmaking.Update(now);
  return _matchmaking.Poll(sender.PlayerId, ticketId, now);
}

}  // namespace Gearvolt
