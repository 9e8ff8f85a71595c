#include "platform/Services/Matchmaker.h"

namespace Gearvolt {

int MatchmakingQueues::Places(const std::string& queue) {
  if (queue == FreeForAll || queue == TeamDeathmatch) return 6;
  if (queue == Duel) return 2;
  return 0;
}

}  // namespace Gearvolt
