#pragma once
/// How strong and how long each of the game's pulses feels.

#include "game/Feedback/Haptics.h"

namespace Gearvolt {

struct HapticFeel {
  float Strength = 0.0f;  // 0 to 1
  int Milliseconds = 0;

  static constexpr HapticFeel Of(HapticPulse pulse) {
    switch (pulse) {
      case HapticPulse::Light:
        return {0.25f, 20};
      case HapticPulse::Medium:
        return {0.5f, 35};
      case HapticPulse::Heavy:
        return {0.9f, 60};
    }
    return {};
  }
};

}  // namespace Gearvolt
