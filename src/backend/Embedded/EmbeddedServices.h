#pragma once
/// The online services inside the game: the backend's core with no network and no set-up,
/// behind the same interfaces that a networked client gives.

#include <memory>
#include <string>

#include "backend/Embedded/EmbeddedAccounts.h"
#include "backend/Embedded/EmbeddedPlatforms.h"
#include "platform/Services/HouseAds.h"

namespace Gearvolt {

class World;

struct EmbeddedSetup {
  /// Where balancing.json and offers.json are; the folder of the source tree unless given.
  std::string ConfigDir = ConfigFolder::DefaultPath();
  /// Seeds the device secret, ids and tokens; give it real entropy outside tests.
  std::uint64_t Seed = 0;
  MatchmakingTiming Matchmaking = {};
  std::vector<AdClip> Ads = {{"house_hangar", 5.0f}, {"house_arena", 5.0f}};
};

class EmbeddedServices {
 public:
  /// Reads the configuration folder; fails with a line that names the file or key at fault.
  /// The device's secret and the accounts are kept in `device`; answers come in `world`'s
  /// Receive stage.
  static Outcome<std::unique_ptr<EmbeddedServices>> Open(const EmbeddedSetup& setup, KeyValueStore& device,
                                                         World& world);

  EmbeddedServices(const EmbeddedSetup& setup, ConfigSet configuration, KeyValueStore& device,
                   std::function<double()> clock);

  ServiceQueue Queue;
  Authentication& SignIn() { return _authentication; }
  Analytics& GameAnalytics() { return _analytics; }
  RemoteConfig& Configuration() { return _remoteConfig; }
  OffersPlatform& Offers() { return _offers; }
  Matchmaker& Matchmaking() { return _matchmaker; }
  RewardedAds& Ads() { return _ads; }
  WebRequests& Web() { return _web; }
  [[nodiscard]] const Backend& Core() const { return _core; }

 private:
  NoMatchServers _launcher;
  Backend _core;
  EmbeddedLink _link;
  EmbeddedAuthentication _authentication;
  EmbeddedAnalytics _analytics;
  EmbeddedRemoteConfig _remoteConfig;
  EmbeddedOffers _offers;
  EmbeddedMatchmaker _matchmaker;
  EmbeddedWebRequests _web;
  HouseAds _ads;
};

}  // namespace Gearvolt
