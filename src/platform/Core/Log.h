#pragma once
/// The log: short lines with a level, to a sink that the program chooses (standard error by default).

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Gearvolt {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel Level = LogLevel::Info;
  std::string Text;
};

/// A static class.
class Log {
 public:
  Log() = delete;

  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Replaces where lines go; an empty sink restores standard error.
  static void SetSink(Sink sink);
  static void SetMinimumLevel(LogLevel level);
  static void Write(LogLevel level, std::string_view line);

  /// The most recent lines that passed the minimum level, oldest first (for an in-game console).
  static std::vector<LogLine> History();
  /// How many lines the history keeps; older ones drop out. Zero turns it off.
  static void SetHistoryCapacity(std::size_t lines);
  static void ClearHistory();
  /// Changes with every line the history keeps or drops, so a console knows to lay out again.
  static std::uint64_t HistoryRevision();

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

/// Lets a repeated line through at most once per `intervalSeconds` of real time, and says how
/// many were held back. For faults that outside input can repeat at will.
class RateLimitedLog {
 public:
  explicit RateLimitedLog(double intervalSeconds = 5.0) : _interval(intervalSeconds) {}
  /// `now` is a monotonic time in seconds.
  void Write(LogLevel level, double now, std::string_view line);

 private:
  double _interval;
  double _last = -1e300;
  int _held = 0;
};

}  // namespace Gearvolt
