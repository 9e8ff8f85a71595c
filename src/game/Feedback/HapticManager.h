#pragma once
/// The game's three pulses, given only while the player has vibration on.

#include "game/Feedback/Haptics.h"

namespace Gearvolt {

/// A static class.
class HapticManager {
 public:
  HapticManager() = delete;

  static void LightFeedback() { Give(HapticPulse::Light); }
  static void MediumFeedback() { Give(HapticPulse::Medium); }
  static void HeavyFeedback() { Give(HapticPulse::Heavy); }

 private:
  /// Nothing without live settings, as before the menu has loaded them.
  static void Give(HapticPulse pulse);
};

}  // namespace Gearvolt
