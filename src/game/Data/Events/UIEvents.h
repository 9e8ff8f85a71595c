#pragma once
/// The hub of the menu's interface: the chosen map, the lucky wheel, the avatar picker.

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"

namespace Gearvolt {

class Sprite;

class UIEvents {
 public:
  UIEvents() = delete;
  static inline Event<Map> OnMapChanged;
  /// Whether the lucky wheel is showing.
  static inline Event<bool> OnLuckyWheelStateChanged;
  /// Avatar index, icon.
  static inline Event<int, const Sprite*> OnAvatarHoverSelected;
};

}  // namespace Gearvolt
