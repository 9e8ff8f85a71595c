/*
 * Answers sign-in and analytics calls by posting work to the shared link, so nothing here takes
 * effect until the queue is next pumped. Initialize has to run before sign-in or data collection,
 * and collection before any event is recorded.
 */
#include "backend/Embedded/EmbeddedAccounts.h"

#include "platform/Services/DeviceSecret.h"

namespace Gearvolt {

EmbeddedAuthentication::EmbeddedAuthentication(EmbeddedLink& link, KeyValueStore& device, Random random)
    : _link(link), _device(device), _random(random) {}

Pending<> EmbeddedAuthentication::Initialize() {
  return _link.Answer<Nothing>([this] {
    _link.Initialized = true;
    return Outcome<Nothing>::Success();
  });
}

Pending<PlayerAccount> EmbeddedAuthentication::SignInAnonymously() {
  return _link.Answer<PlayerAccount>([this] {
    if (!_link.Initialized) return Outcome<PlayerAccount>::Failure("the services are not initialised");
    auto session = _link.Core.SignIn(DeviceSecret::Of(_device, _random));
    if (!session) return Outcome<PlayerAccount>::Failure(session.Error());
    // Sender and _player are set before SignedIn is raised, so its handlers already find the
    // player signed in.
    _link.Sender = {session.Value().Player.PlayerId, session.Value().Token};
    _player = session.Value().Player;
    SignedIn.Raise(_player);
    return Outcome<PlayerAccount>::Success(_player);
  });
}

Pending<std::string> EmbeddedAuthentication::UpdatePlayerName(std::string name) {
  // The name is moved into the work, which runs after this call has returned.
  return _link.Answer<std::string>([this, name = std::move(name)] {
    auto stored = _link.Core.Rename(_link.Sender, name);
    // A refused name leaves the current one as it was.
    if (stored) _player.PlayerName = stored.Value();
    return stored;
  });
}

Pending<> EmbeddedAnalytics::StartDataCollection() {
  return _link.Answer<Nothing>([this] {
    if (!_link.Initialized) return Outcome<Nothing>::Failure("the services are not initialised");
    _collecting = true;
    return Outcome<Nothing>::Success();
  });
}

Pending<> EmbeddedAnalytics::Record(AnalyticsEvent event) {
  return _link.Answer<Nothing>([this, event = std::move(event)]() mutable {
    if (!_collecting) return Outcome<Nothing>::Failure("analytics data collection has not started");
    // The clock is read when the work runs, so the event carries that time and not the time of the
    // call.
    return _link.Core.RecordEvent(_link.Sender, std::move(event), _link.Clock());
  });
}

}  // namespace Gearvolt
