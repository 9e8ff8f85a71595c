/*
 * Keeps one log state for the whole program, shared by the static calls. A line that passes the
 * minimum level is first copied into a bounded history, then handed to the sink, or to standard
 * error when no sink is set. The rate limiter sits in front and forwards into the same path.
 */
#include "platform/Core/Log.h"

#include <cstdio>
#include <deque>

namespace Gearvolt {
namespace {

struct LogState {
  Log::Sink Sink;
  LogLevel Minimum = LogLevel::Info;
  std::deque<LogLine> History;
  std::size_t HistoryCapacity = 256;
  std::uint64_t HistoryRevision = 0;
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
  // At capacity 0 the history is empty too, so without this test pop_front would run on an empty
  // deque.
  if (state.HistoryCapacity > 0) {
    if (state.History.size() >= state.HistoryCapacity) state.History.pop_front();
    state.History.push_back({level, std::string(line)});
    ++state.HistoryRevision;
  }
  if (state.Sink) {
    state.Sink(level, line);
    return;
  }
  // A string_view need not end in a null, so the length goes along with the pointer.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

std::vector<LogLine> Log::History() {
  const LogState& state = State();
  return {state.History.begin(), state.History.end()};
}

void Log::SetHistoryCapacity(std::size_t lines) {
  LogState& state = State();
  state.HistoryCapacity = lines;
  while (state.History.size() > lines) state.History.pop_front();
}

void Log::ClearHistory() {
  State().History.clear();
  ++State().HistoryRevision;
}

std::uint64_t Log::HistoryRevision() { return State().HistoryRevision; }

// With an interval of 5, writes at 0, 1, 2 and 6 seconds let the first and last through, the last
// one noting 2 held back. Held lines do not extend the wait.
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
