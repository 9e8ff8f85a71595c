#pragma once
/// The device's real clock, in local time with its current offset from UTC.

#include "platform/Core/DateTime.h"

namespace Gearvolt {

/// A static class.
class SystemCalendar {
 public:
  SystemCalendar() = delete;

  static DateTime Now();
  /// Makes Calendar::Now follow the real clock.
  static void Install();
};

}  // namespace Gearvolt
