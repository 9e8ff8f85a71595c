/*
 * Reads the system clock and pairs it with the local UTC offset at that moment.
 */
#include "devices/Store/SystemCalendar.h"

#include <chrono>
#include <ctime>

namespace Gearvolt {

DateTime SystemCalendar::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double unix = std::chrono::duration<double>(now.time_since_epoch()).count();
  // The offset turns from seconds into minutes: 19800 becomes 330, for UTC+5:30.
  return DateTime::FromUnixSeconds(unix, static_cast<int>(local.tm_gmtoff / 60));
}

void SystemCalendar::Install() { Calendar::UseClock(&SystemCalendar::Now); }

}  // namespace Gearvolt
