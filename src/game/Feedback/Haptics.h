#pragma once
/// The device's haptic feedback and the program's frame-rate cap, as the game reaches them. The
/// program installs the real outputs; until it does, pulses and frame rates go nowhere.

#include <cstdint>
#include <functional>
#include <utility>

namespace Gearvolt {

enum class HapticPulse : std::uint8_t { Light, Medium, Heavy };

/// A static class.
class Haptics {
 public:
  Haptics() = delete;

  static void SetOutput(std::function<void(HapticPulse)> output) { Output() = std::move(output); }
  /// Gives the pulse whatever the settings say; the settings themselves use it.
  static void Pulse(HapticPulse pulse) {
    if (Output()) Output()(pulse);
  }

 private:
  static std::function<void(HapticPulse)>& Output() {
    static std::function<void(HapticPulse)> output;
    return output;
  }
};

/// The frame rate the program's loop aims for. A static class.
class FrameRate {
 public:
  FrameRate() = delete;

  static void SetOutput(std::function<void(int)> output) { Output() = std::move(output); }
  static void SetTarget(int framesPerSecond) {
    Target() = framesPerSecond;
    if (Output()) Output()(framesPerSecond);
  }
  /// The last target set, or 0 before any.
  [[nodiscard]] static int Current() { return Target(); }

 private:
  static std::function<void(int)>& Output() {
    static std::function<void(int)> output;
    return output;
  }
  static int& Target() {
    static int target = 0;
    return target;
  }
};

}  // namespace Gearvolt
