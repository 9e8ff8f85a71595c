#include "platform/Core/Log.h"

#include <cstdio>

namespace Gearvolt {
namespace {

struct LogState {
  Log::Sink Sink;
  LogLevel Minimum = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::SetSink(Sink sink) { State().Sink = std::move(sink); }

void Log::SetMinimumLevel(LogLevel level) { State().Minimum = level; }

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = State();
  if (level < state.Minimum) return;
  if (state.Sink) {
    state.Sink(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void RateLimitedLog::Write(LogLevel level, double now, std::string_view line) {
  if (now - _last < _interval) {
    ++_held;
    return;
  }
  if (_held > 0) {
    Log::Write(level, fmt::format("{} ({} more like it held back)", line, _held));
  } else {
    Log::Write(level, line);
  }
  _last = now;
  _held = 0;
}

}  // namespace Gearvolt
