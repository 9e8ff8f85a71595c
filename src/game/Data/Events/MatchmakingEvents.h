#pragma once
/// The hub of the search for a match.

#include "platform/Core/Event.h"

namespace Gearvolt {

class MatchmakingEvents {
 public:
  MatchmakingEvents() = delete;
  static inline Event<> OnFindingMatchBegin;
  static inline Event<> OnMatchFound;
  static inline Event<> OnFindingMatchCanceled;
};

}  // namespace Gearvolt
