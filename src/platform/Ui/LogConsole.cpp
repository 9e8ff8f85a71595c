/*
 * Shows the tail of the log as one block of text on a plate. Draw lays the text out again only
 * when the log's history or the inner size has changed, and otherwise reuses the block. The text
 * itself is painted by Label::DrawBlock inside a narrowed clip.
 */
#include "platform/Ui/LogConsole.h"

#include "platform/Ui/Label.h"

namespace Gearvolt {
namespace {

Color LevelColor(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return Color::Hex(0x8A93B8);
    case LogLevel::Info:
      return Color::Hex(0xFFFFFF);
    case LogLevel::Warning:
      return Color::Hex(0xFFC933);
    case LogLevel::Error:
      return Color::Hex(0xFF4D5E);
  }
  // Reached only by a value outside the four levels.
  return Color::Hex(0xFFFFFF);
}

}  // namespace

std::string LogConsole::ScriptText() const {
  const std::vector<LogLine> lines = Log::History();
  return lines.empty() ? std::string() : lines.back().Text;
}

void LogConsole::Draw(Painter& painter) {
  const RectTransform& box = Box();
  const float unit = box.UnitScale();
  Look.Draw(painter, box.ScreenRect(), unit * box.ScreenScale().y);
  const Rect laid = box.LayoutRect();
  const Vector2 inner = laid.Size() - Vector2(2.0f * Margin * unit);
  if (_revision != Log::HistoryRevision() || _size != inner) {
    // Newest at the bottom: lay out the recent lines and let the oldest run off the top.
    std::vector<TextRun> runs;
    const std::vector<LogLine> lines = Log::History();
    // The cap bounds the cost of a layout however long the log grows: of 100 lines, those from
    // index 60 on are used.
    const std::size_t shown = std::min<std::size_t>(lines.size(), 40);
    for (std::size_t i = lines.size() - shown; i < lines.size(); ++i) {
      const TextStyle style{FontFace::Names, FontSize * unit, LevelColor(lines[i].Level), false};
      // Plain runs show any tags in a message as written. The last line gets no line break, which
      // would otherwise follow the newest text at the bottom edge.
      auto run = RichText::Plain(lines[i].Text + (i + 1 < lines.size() ? "\n" : ""), style);
      runs.insert(runs.end(), run.begin(), run.end());
    }
    const TextBox area{inner, HorizontalAlign::Left, VerticalAlign::Bottom, true, false, 1.0f, 1.0f};
    _block = TextLayout::Build(runs, area, GlyphAtlas::Shared());
    _revision = Log::HistoryRevision();
    _size = inner;
  }
  const Rect clip = painter.Clip();
  // Intersecting keeps any clip already in force. The old clip is put back afterwards because the
  // painter goes on to draw other things.
  painter.SetClip(clip.Intersect(box.ScreenRect().Inset(Margin * unit * 0.5f)));
  // The transparent outline colour and zero offset make DrawBlock skip its shadow pass.
  Label::DrawBlock(painter, box, _block, laid.Min() + Vector2(Margin * unit), Color::Hex(0x000000, 0.0f), 0.0f,
                   Vector2(0.0f));
  painter.SetClip(clip);
}

}  // namespace Gearvolt
