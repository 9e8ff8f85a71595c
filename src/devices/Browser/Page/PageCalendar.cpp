/*
 * Builds the calendar's date and time from JavaScript's Date, and registers that reader as the
 * calendar's clock when installed.
 */
#include "devices/Browser/Page/PageCalendar.h"

#include <emscripten/emscripten.h>

namespace Gearvolt {
namespace {

// clang-format off
EM_JS(double, gv_unix_milliseconds, (), { return Date.now(); });
// getTimezoneOffset counts minutes west of UTC, so the sign is turned: two hours east reads -120
// and returns 120.
EM_JS(int, gv_minutes_east, (), { return -new Date().getTimezoneOffset(); });
// clang-format on

}  // namespace

DateTime PageCalendar::Now() { return DateTime::FromUnixSeconds(gv_unix_milliseconds() / 1000.0, gv_minutes_east()); }

void PageCalendar::Install() { Calendar::UseClock(&PageCalendar::Now); }

}  // namespace Gearvolt
