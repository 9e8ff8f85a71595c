#pragma once
/// The hub of the on-screen fire control.

#include "platform/Core/Event.h"

namespace Gearvolt {

/// The on-screen fire control.
class InputEvents {
 public:
  InputEvents() = delete;
  static inline Event<> OnShootFingerDown;
  static inline Event<> OnShootFingerUp;
  static inline Event<> OnShootAutoaimShoot;
};

}  // namespace Gearvolt
