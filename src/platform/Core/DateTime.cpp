/*
 * Converts between calendar fields and tick counts, reads and prints both time types, and keeps
 * the clock behind Calendar. Dates pass through day numbers: the civil helpers count from 1970,
 * the ticks from year 1, and EpochDay bridges the two. Both parsers read through a Cursor and
 * check for failure once, at the end. The Calendar functions share one static state, in which a
 * clock, when present, wins over the start and elapsed time.
 */
#include "platform/Core/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

constexpr std::int64_t TicksPerMinute = 60 * TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;

/// Days from 1970-01-01 to a proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day comes last and January and February belong to
  // the year before. For 2024-02-29, y becomes 2023, era 5, yoe 23, doy 365 and doe 8765, which
  // gives day 19782.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted by 399 to round down and keep
  // yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // From March on, month lengths repeat in groups of five that total 153 days; the integer
  // division lands on the days before the month.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int Year;
  int Month;
  int Day;
};

// Undoes DaysFromCivil step by step: 19782 gives era 5, doe 8765, yoe 23, doy 365 and mp 11, which
// is 29 February, and the year goes back up to 2024.
constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far before dividing by 365, so the last day of a leap year
  // stays in its year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2)), static_cast<int>(m),
          static_cast<int>(d)};
}

constexpr std::int64_t EpochDay = DaysFromCivil(1, 1, 1);  // 0001-01-01 counted from 1970

// The month indexes the table, so it must be 1 to 12 already; FromParts tests that before it calls
// here. 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

/// Reads fixed-width decimal fields from text, remembering the first failure.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : _text(text) {}

  int Digits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      if (_at >= _text.size() || _text[_at] < '0' || _text[_at] > '9') return Fail();
      value = value * 10 + (_text[_at++] - '0');
    }
    return value;
  }
  /// One or more digits, at most `limit` of them.
  std::int64_t Number(int limit) {
    std::int64_t value = 0;
    int count = 0;
    // Stops at the limit without failing; a digit left over then trips whatever the caller expects
    // next.
    while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9' && count < limit) {
      value = value * 10 + (_text[_at++] - '0'), ++count;
    }
    if (count == 0) Fail();
    return value;
  }
  /// Up to seven fraction digits as ticks.
  std::int64_t Fraction() {
    std::int64_t ticks = 0;
    int count = 0;
    while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
      if (count++ >= 7) return Fail();
      ticks = ticks * 10 + (_text[_at++] - '0');
    }
    if (count == 0) return Fail();
    // Pads to seven places, so ".5" becomes 5,000,000 ticks, half a second. An eighth digit is a
    // failure, not rounded away.
    for (; count < 7; ++count) ticks *= 10;
    return ticks;
  }
  void Expect(char c) {
    if (!Take(c)) Fail();
  }
  // Consumes the character only on a match, so a caller can try an optional part and go on from
  // the same place.
  bool Take(char c) {
    if (_at < _text.size() && _text[_at] == c) return ++_at, true;
    return false;
  }
  [[nodiscard]] bool AtEnd() const { return _at == _text.size(); }
  [[nodiscard]] bool Ok() const { return !_failed; }

 private:
  // Jumps to the end so that later reads find nothing to consume. AtEnd is therefore true after a
  // failure too, and callers must ask Ok as well.
  int Fail() {
    _failed = true;
    _at = _text.size();
    return 0;
  }

  std::string_view _text;
  std::size_t _at = 0;
  bool _failed = false;
};

std::string FractionText(std::int64_t ticks) { return fmt::format(".{:07}", ticks % TimeSpan::TicksPerSecond); }

struct CalendarState {
  std::function<DateTime()> Clock;
  DateTime Start = *DateTime::FromParts(2026, 1, 1);
  double Elapsed = 0.0;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
CalendarState& State() {
  static CalendarState state;
  return state;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

std::string TimeSpan::ToString() const {
  // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
  const std::uint64_t magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : _ticks;
  const auto ticks = static_cast<std::int64_t>(magnitude % static_cast<std::uint64_t>(TicksPerDay));
  const auto days = magnitude / static_cast<std::uint64_t>(TicksPerDay);
  std::string text = _ticks < 0 ? "-" : "";
  if (days > 0) text += fmt::format("{}.", days);
  text +=
      fmt::format("{:02}:{:02}:{:02}", ticks / TicksPerHour, ticks / TicksPerMinute % 60, ticks / TicksPerSecond % 60);
  if (ticks % TicksPerSecond != 0) text += FractionText(ticks);
  return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Cursor in(text);
  const bool negative = in.Take('-');
  std::int64_t days = 0;
  std::int64_t hours = in.Number(8);
  // The first number is hours unless a dot follows: "1.02:00" reads 1, sees the dot, makes it the
  // days and reads 2 as the hours.
  if (in.Take('.')) days = hours, hours = in.Number(2);
  in.Expect(':');
  const int minutes = in.Digits(2);
  int seconds = 0;
  std::int64_t fraction = 0;
  if (in.Take(':')) seconds = in.Digits(2);
  if (in.Take('.')) fraction = in.Fraction();
  // Hours stop at 23 even without days, so 25 hours must be written "1.01:00".
  if (!in.Ok() || !in.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  const std::int64_t ticks =
      days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
  return TimeSpan(negative ? -ticks : ticks);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int offsetMinutes) {
  // The month is tested before DaysInMonth is reached, which relies on the tests running left to
  // right.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
  if (offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60) return {};
  // EpochDay is negative, so taking it away moves the count to start at 0 on 0001-01-01.
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - EpochDay;
  return FromTicks(
      days * TimeSpan::TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TimeSpan::TicksPerSecond,
      offsetMinutes);
}

// Takes both values as they are; range checks belong to FromParts.
DateTime DateTime::FromTicks(std::int64_t localTicks, int offsetMinutes) {
  DateTime time;
  time._ticks = localTicks;
  time._offsetMinutes = offsetMinutes;
  return time;
}

DateTime DateTime::FromUnixSeconds(double seconds, int offsetMinutes) {
  // Minus EpochDay is the number of days from year 1 to 1970. The offset is added afterwards
  // because the ticks are kept local: 0 seconds at offset 60 reads 01:00.
  const std::int64_t utc = -EpochDay * TimeSpan::TicksPerDay + TimeSpan::FromSeconds(seconds).Ticks();
  return FromTicks(utc + offsetMinutes * TicksPerMinute, offsetMinutes);
}

int DateTime::Year() const { return CivilFromDays(LocalDayNumber() + EpochDay).Year; }
int DateTime::Month() const { return CivilFromDays(LocalDayNumber() + EpochDay).Month; }
int DateTime::Day() const { return CivilFromDays(LocalDayNumber() + EpochDay).Day; }
int DateTime::Hour() const { return static_cast<int>(_ticks % TimeSpan::TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }

std::string DateTime::ToString() const {
  // The sign is printed apart from the digits: -90 gives "-01:30", where dividing -90 itself would
  // put a minus in both fields.
  const int offset = std::abs(_offsetMinutes);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second(), FractionText(_ticks), _offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, int defaultOffsetMinutes) {
  Cursor in(text);
  const int year = in.Digits(4);
  in.Expect('-');
  const int month = in.Digits(2);
  in.Expect('-');
  const int day = in.Digits(2);
  in.Expect('T');
  const int hour = in.Digits(2);
  in.Expect(':');
  const int minute = in.Digits(2);
  int second = 0;
  std::int64_t fraction = 0;
  if (in.Take(':')) second = in.Digits(2);
  if (in.Take('.')) fraction = in.Fraction();
  int offset = defaultOffsetMinutes;
  if (in.Take('Z')) {
    offset = 0;
  } else if (const bool plus = in.Take('+'); plus || in.Take('-')) {
    const int hours = in.Digits(2);
    in.Expect(':');
    // The sign covers hours and minutes together, so "-01:30" is -(60 + 30) = -90.
    offset = (hours * 60 + in.Digits(2)) * (plus ? 1 : -1);
  }
  // Only the shape of the text is settled here; a well-formed but impossible date such as 31 April
  // is turned down by FromParts.
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  auto time = FromParts(year, month, day, hour, minute, second, offset);
  // FromParts knows whole seconds only, so the fraction is added to its result.
  if (time) time->_ticks += fraction;
  return time;
}

DateTime Calendar::Now() {
  const CalendarState& state = State();
  if (state.Clock) return state.Clock();
  return state.Start + TimeSpan::FromSeconds(state.Elapsed);
}

void Calendar::Set(DateTime start) {
  CalendarState& state = State();
  // Without this Now would go on asking the old clock and ignore the new start.
  state.Clock = nullptr;
  state.Start = start;
  state.Elapsed = 0.0;
}

// Start and elapsed time are left alone, so passing an empty function makes Now fall back on them.
void Calendar::UseClock(std::function<DateTime()> clock) { State().Clock = std::move(clock); }

// Adds up in seconds and leaves rounding to ticks to Now, so rounding does not pile up frame by
// frame. It counts on while a clock is in use, though Now does not show it.
void Calendar::Advance(double realSeconds) { State().Elapsed += realSeconds; }

int Calendar::Follow(World& world) {
  // The system keeps a reference to the world, and takes the unscaled frame time from it instead
  // of the value it is passed.
  return world.AddSystem(Stage::Receive, [&world](float) { Advance(world.Time().UnscaledDeltaTime); });
}

}  // namespace Gearvolt
