/*
 * Turns each service call into a lambda handed to the shared link, which supplies the core, the
 * sender and the clock. The lambdas own their arguments, so these stay valid after the calling
 * method returns, but they also capture this, so the service has to be alive when they run. Both
 * configurations are taken from the core into the service's own values when their fetch runs.
 */
#include "backend/Embedded/EmbeddedPlatforms.h"

namespace Gearvolt {

Pending<std::string> EmbeddedMatchmaker::CreateTicket(TicketRequest request) {
  return _link.Answer<std::string>(
      [this, request = std::move(request)] { return _link.Core.CreateTicket(_link.Sender, request, _link.Clock()); });
}

Pending<TicketStatus> EmbeddedMatchmaker::GetTicketStatus(std::string ticketId) {
  return _link.Answer<TicketStatus>([this, ticketId = std::move(ticketId)] {
    return _link.Core.GetTicketStatus(_link.Sender, ticketId, _link.Clock());
  });
}

Pending<> EmbeddedRemoteConfig::Fetch() {
  return _link.Answer<Nothing>([this] {
    // The values are replaced before the event is raised, so a listener that calls Values() reads
    // the new ones.
    _values = _link.Core.Balancing();
    FetchCompleted.Raise();
    return Outcome<Nothing>::Success();
  });
}

Pending<bool> EmbeddedOffers::CheckDependencies() {
  return _link.Answer<bool>([] { return Outcome<bool>::Success(true); });
}

Pending<> EmbeddedOffers::FetchAndActivate() {
  return _link.Answer<Nothing>([this] {
    _values = _link.Core.Offers();
    return Outcome<Nothing>::Success();
  });
}

Pending<> EmbeddedOffers::LogEvent(std::string name) {
  return _link.Answer<Nothing>([this, name = std::move(name)] {
    return _link.Core.RecordEvent(_link.Sender, AnalyticsEvent{name, {{"platform", "offers"}}}, _link.Clock());
  });
}

Pending<WebResponse> EmbeddedWebRequests::PostForm(std::string url, FormFields fields) {
  return _link.Answer<WebResponse>([this, url = std::move(url), fields = std::move(fields)]() mutable {
    // Succeeds with status 0 instead of 200, without reaching the core.
    if (url.empty()) return Outcome<WebResponse>::Success({0, {}});
    _link.Core.SubmitForm(std::move(url), std::move(fields), _link.Clock());
    return Outcome<WebResponse>::Success({200, {}});
  });
}

}  // namespace Gearvolt
