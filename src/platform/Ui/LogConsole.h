#pragma once
/// The in-game log console: a panel with the log's most recent lines, newest at the bottom,
/// coloured by level. LogHistory keeps those lines once installed in front of the log's sink.

#include <deque>

#include "platform/Core/Log.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/TextLayout.h"

namespace Gearvolt {

/// A static class.
class LogHistory {
 public:
  LogHistory() = delete;

  struct Line {
    LogLevel Level;
    std::string Text;
  };
  static constexpr std::size_t Capacity = 200;

  /// Keeps every line from now on and passes it on to `next` (none: keep only).
  static void Install(Log::Sink next);
  static void Add(LogLevel level, std::string_view text);
  static void Clear();
  [[nodiscard]] static const std::deque<Line>& Lines();
  /// Changes with every line, so a console knows to lay out again.
  [[nodiscard]] static std::uint64_t Revision();
};

class LogConsole : public Widget {
 public:
  Plate Look{Color::Hex(0x0A0F1F, 0.82f), 12.0f};
  float FontSize = 22.0f;
  float Margin = 12.0f;

  [[nodiscard]] std::string ScriptText() const override;

 protected:
  void Draw(Painter& painter) override;

 private:
  TextBlock _block;
  std::uint64_t _revision = 0;
  Vector2 _size{0.0f};
};

}  // namespace Gearvolt
