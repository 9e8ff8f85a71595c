#pragma once
/// The round time of a match.

#include "game/Data/BalancingRecords.h"

namespace Gearvolt {

struct GameManager_SO {
  int RoundTimeMinute = 0;
  int RoundTimeSecond = 0;

  void SetData(const GameManagerData& data) {
    RoundTimeMinute = data.RoundTimeMinute;
    RoundTimeSecond = data.RoundTimeSecond;
  }
};

}  // namespace Gearvolt
