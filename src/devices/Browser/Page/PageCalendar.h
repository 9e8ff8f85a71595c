#pragma once
/// The browser's clock and time zone as the game's calendar.

#include "platform/Core/DateTime.h"

namespace Gearvolt {

/// A static class.
class PageCalendar {
 public:
  PageCalendar() = delete;

  [[nodiscard]] static DateTime Now();
  /// Makes the calendar read the browser's clock.
  static void Install();
};

}  // namespace Gearvolt
