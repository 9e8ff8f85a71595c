#pragma once
/// The hub of the quests.

#include "game/Data/QuestType.h"
#include "platform/Core/Event.h"

namespace Gearvolt {

class QuestEvents {
 public:
  QuestEvents() = delete;
  /// Raised once per quest, in the order of the quests' values, when several advance.
  static inline Event<QuestType, int> OnQuestProgress;
};

}  // namespace Gearvolt
