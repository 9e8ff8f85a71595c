#pragma once
/// The hub of the shop.

#include "platform/Core/Event.h"

namespace Gearvolt {

class ShopEvents {
 public:
  ShopEvents() = delete;
  /// The gems do not cover a price.
  static inline Event<> OnGemRequired;
};

}  // namespace Gearvolt
