#pragma once
/// Rumble pulses on the first haptic device, where the machine has one; elsewhere they do nothing.

#include <memory>

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): the library's own name, declared ahead

namespace Gearvolt {

class HapticDevice {
 public:
  HapticDevice();
  ~HapticDevice();
  HapticDevice(const HapticDevice&) = delete;
  HapticDevice& operator=(const HapticDevice&) = delete;

  [[nodiscard]] bool Available() const { return _haptic != nullptr; }
  /// Strength 0 to 1.
  void Pulse(float strength, int milliseconds);

 private:
  _SDL_Haptic* _haptic = nullptr;
};

}  // namespace Gearvolt
