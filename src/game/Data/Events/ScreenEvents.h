#pragma once
/// The hub of taps on the screen.

#include "platform/Core/Event.h"

namespace Gearvolt {

class IClickable;

class ScreenEvents {
 public:
  ScreenEvents() = delete;
  /// The first tappable thing under the touch, or null when there is none.
  static inline Event<IClickable*> OnScreenClick;
};

}  // namespace Gearvolt
