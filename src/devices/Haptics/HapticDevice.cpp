/*
 * Keeps the first haptic device that both opens and accepts rumble, and holds it until
 * destruction.
 */
#include "devices/Haptics/HapticDevice.h"

#include <SDL.h>

#include <algorithm>

namespace Gearvolt {

HapticDevice::HapticDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int index = 0; index < SDL_NumHaptics() && !_haptic; ++index) {
    _haptic = SDL_HapticOpen(index);
    if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
      SDL_HapticClose(_haptic);
      _haptic = nullptr;
    }
  }
}

HapticDevice::~HapticDevice() {
  if (_haptic) SDL_HapticClose(_haptic);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void HapticDevice::Pulse(float strength, int milliseconds) {
  if (!_haptic) return;
  // A negative length becomes 0 first, as the unsigned cast would turn -1 into a huge duration.
  SDL_HapticRumblePlay(_haptic, std::clamp(strength, 0.0f, 1.0f), static_cast<Uint32>(std::max(milliseconds, 0)));
}

}  // namespace Gearvolt
