#pragma once
/// The hub of rewarded ads.

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"

namespace Gearvolt {

class AdMobEvents {
 public:
  AdMobEvents() = delete;
  /// A rewarded ad was closed, with the type of the last ad requested.
  static inline Event<RewardAdType> OnRewardAdCompleted;
};

}  // namespace Gearvolt
