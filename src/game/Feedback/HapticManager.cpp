#include "game/Feedback/HapticManager.h"

#include "game/Feedback/Settings.h"

namespace Gearvolt {

void HapticManager::Give(HapticPulse pulse) {
  // HasInstance is tested first, so Instance is never dereferenced before settings exist.
  if (Settings::HasInstance() && Settings::Instance->Data().Vibration) Haptics::Pulse(pulse);
}

}  // namespace Gearvolt
