/*
 * The classes share one link by reference, so it must outlive them all. The two configuration
 * classes also keep their own values: a fetch refreshes them and Values() reads them, so reading
 * never goes through the link.
 */
#pragma once
/// Matchmaking, both configurations and the form post of the embedded services.

#include "backend/Embedded/EmbeddedLink.h"
#include "platform/Services/Matchmaker.h"
#include "platform/Services/RemoteConfig.h"
#include "platform/Services/WebRequests.h"

namespace Gearvolt {

class EmbeddedMatchmaker final : public Matchmaker {
 public:
  explicit EmbeddedMatchmaker(EmbeddedLink& link) : _link(link) {}
  Pending<std::string> CreateTicket(TicketRequest request) override;
  Pending<TicketStatus> GetTicketStatus(std::string ticketId) override;

 private:
  EmbeddedLink& _link;
};

class EmbeddedRemoteConfig final : public RemoteConfig {
 public:
  explicit EmbeddedRemoteConfig(EmbeddedLink& link) : _link(link) {}
  Pending<> Fetch() override;
  [[nodiscard]] const ConfigValues& Values() const override { return _values; }

 private:
  EmbeddedLink& _link;
  // Default-constructed until the first Fetch has run. Values() hands out a reference to this
  // member, so a later Fetch changes what a held reference shows.
  ConfigValues _values;
};

class EmbeddedOffers final : public OffersPlatform {
 public:
  explicit EmbeddedOffers(EmbeddedLink& link) : _link(link) {}
  Pending<bool> CheckDependencies() override;
  Pending<> FetchAndActivate() override;
  [[nodiscard]] const ConfigValues& Values() const override { return _values; }
  Pending<> LogEvent(std::string name) override;

 private:
  EmbeddedLink& _link;
  // Filled by FetchAndActivate alone; CheckDependencies and LogEvent leave it as it is.
  ConfigValues _values;
};

/// Form posts land in the core's log; with no address set nothing is posted.
class EmbeddedWebRequests final : public WebRequests {
 public:
  explicit EmbeddedWebRequests(EmbeddedLink& link) : _link(link) {}
  Pending<WebResponse> PostForm(std::string url, FormFields fields) override;

 private:
  EmbeddedLink& _link;
};

}  // namespace Gearvolt
