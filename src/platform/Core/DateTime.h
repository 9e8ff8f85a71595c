#pragma once
/// Calendar time: a local date and time with its offset from UTC, a span of time, and the
/// injectable clock that says what now is. Both count 100-nanosecond ticks.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Gearvolt {

class World;

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : _ticks((std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds) * TicksPerSecond) {}
  static TimeSpan FromSeconds(double seconds);

  [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
  [[nodiscard]] double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  [[nodiscard]] double TotalHours() const { return TotalSeconds() / 3600.0; }
  /// The whole-unit parts, each with the sign of the span.
  [[nodiscard]] int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  [[nodiscard]] int Hours() const { return static_cast<int>(_ticks / (3600 * TicksPerSecond) % 24); }
  [[nodiscard]] int Minutes() const { return static_cast<int>(_ticks / (60 * TicksPerSecond) % 60); }
  [[nodiscard]] int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

  /// "[-][d.]hh:mm:ss[.fffffff]": "01:30:00", "1.02:00:00", "-00:00:05", "00:00:00.5000000".
  [[nodiscard]] std::string ToString() const;
  /// Reads that form (seconds and fraction optional); nothing on malformed text.
  static std::optional<TimeSpan> Parse(std::string_view text);

  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): a false finding

 private:
  std::int64_t _ticks = 0;
};

/// A local date and time (ticks since 0001-01-01T00:00 local) and its offset from UTC.
/// Comparison and subtraction go by the instant, so offsets may differ.
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Nothing when the date or time is out of range.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int offsetMinutes = 0);
  static DateTime FromTicks(std::int64_t localTicks, int offsetMinutes);
  /// Seconds since 1970-01-01 UTC, shown at the given offset.
  static DateTime FromUnixSeconds(double seconds, int offsetMinutes);

  [[nodiscard]] int Year() const;
  [[nodiscard]] int Month() const;
  /// Day of the month, from 1.
  [[nodiscard]] int Day() const;
  [[nodiscard]] int Hour() const;
  [[nodiscard]] int Minute() const;
  [[nodiscard]] int Second() const;
  [[nodiscard]] std::int64_t LocalTicks() const { return _ticks; }
  [[nodiscard]] std::int64_t UtcTicks() const {
    return _ticks - std::int64_t{_offsetMinutes} * 60 * TimeSpan::TicksPerSecond;
  }
  [[nodiscard]] int OffsetMinutes() const { return _offsetMinutes; }
  /// Days since 0001-01-01 of the local date: equal for two times on one calendar day.
  [[nodiscard]] std::int64_t LocalDayNumber() const { return _ticks / TimeSpan::TicksPerDay; }
  /// Whether `other` falls on an earlier local calendar day than this.
  [[nodiscard]] bool IsLaterDayThan(const DateTime& other) const { return LocalDayNumber() > other.LocalDayNumber(); }

  /// Round-trip form with the offset: "2026-01-20T10:00:00.0000000+01:00".
  [[nodiscard]] std::string ToString() const;
  /// Reads "yyyy-mm-ddThh:mm[:ss[.f...]]" with an optional "Z" or "+hh:mm"; without one, the
  /// time is taken at `defaultOffsetMinutes`. Nothing on malformed text.
  static std::optional<DateTime> Parse(std::string_view text, int defaultOffsetMinutes = 0);

  DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _offsetMinutes); }
  DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks(), _offsetMinutes); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }
  bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
  auto operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

 private:
  std::int64_t _ticks = 0;
  int _offsetMinutes = 0;
};

/// What the game takes as now. Set to a fixed start (by a test or `--now`), it advances with
/// the world's real time; a device may instead hand it the real clock. A static class.
class Calendar {
 public:
  Calendar() = delete;

  static DateTime Now();
  /// Now becomes `start`, then moves on only through Advance.
  static void Set(DateTime start);
  /// Now comes from `clock` (the device's real time) until the next Set.
  static void UseClock(std::function<DateTime()> clock);
  static void Advance(double realSeconds);
  /// Advances with every frame's real seconds; the returned id removes the system again.
  static int Follow(World& world);
};

}  // namespace Gearvolt
