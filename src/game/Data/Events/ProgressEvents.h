#pragma once
/// The hubs of progression: quests and rewarded ads; and the empty EventManager.

#include "game/Data/Enums.h"
#include "game/Data/QuestType.h"
#include "platform/Core/Event.h"

namespace Gearvolt {

class QuestEvents {
 public:
  QuestEvents() = delete;
  /// Raised once per quest, in the order of the quests' values, when several advance.
  static inline Event<QuestType, int> OnQuestProgress;
};

class AdMobEvents {
 public:
  AdMobEvents() = delete;
  /// A rewarded ad was closed, with the type of the last ad requested.
  static inline Event<RewardAdType> OnRewardAdCompleted;
};

/// Holds no events.
class EventManager {
 public:
  EventManager() = delete;
};

}  // namespace Gearvolt
