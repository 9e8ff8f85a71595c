#pragma once
/// The online services of one run, as the program picked them: embedded in the game, or a
/// backend reached over the network. Every pointer outlives the world that uses it.

#include "platform/Services/Analytics.h"
#include "platform/Services/Authentication.h"
#include "platform/Services/Matchmaker.h"
#include "platform/Services/RemoteConfig.h"
#include "platform/Services/RewardedAds.h"
#include "platform/Services/WebRequests.h"

namespace Gearvolt {

struct OnlineServices {
  Authentication* SignIn = nullptr;
  Analytics* GameAnalytics = nullptr;
  /// Balancing: the game-services configuration.
  RemoteConfig* Configuration = nullptr;
  /// Offers: the second configuration platform, with its own events.
  OffersPlatform* Offers = nullptr;
  Matchmaker* Matchmaking = nullptr;
  RewardedAds* Ads = nullptr;
  WebRequests* Web = nullptr;
};

}  // namespace Gearvolt
