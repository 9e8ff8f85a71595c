/*
 * Edits a UTF-8 string at its end and draws it with a blinking caret. OnText() and OnKey() decode
 * the string to code points, change it, encode it again and raise Changed. Draw() gets its text
 * block from Laid(), which compares its inputs with those of the last build, so a Text assigned
 * directly from outside is noticed too.
 */
#include "platform/Ui/TextField.h"

#include <cmath>

#include "platform/Scene/World.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

void TextField::OnText(std::string_view text) {
  std::u32string current = RichText::Decode(Text);
  for (char32_t c : RichText::Decode(text)) {
    // The limit counts code points, not bytes. Input beyond it is dropped, and what fitted before
    // is kept.
    if (current.size() >= MaxLength) break;
    if (c >= 0x20 && c != 0x7F) current += c;  // no control characters
  }
  std::string next = RichText::Encode(current);
  if (next == Text) return;
  Text = std::move(next);
  Changed.Raise(Text);
}

void TextField::OnKey(Key key) {
  if (key == Key::Backspace && !Text.empty()) {
    std::u32string current = RichText::Decode(Text);
    // Takes off a whole code point; removing one byte from Text could leave a broken sequence.
    current.pop_back();
    Text = RichText::Encode(current);
    Changed.Raise(Text);
  } else if (key == Key::Enter) {
    Submitted.Raise(Text);
  }
}

void TextField::OnFocus(bool focused) {
  _focused = focused;
  _focusTime = static_cast<float>(GetWorld().Time().UnscaledTime);
}

const TextBlock& TextField::Laid(Vector2 area, float fontPixels) {
  const std::string& shown = Text.empty() ? Placeholder : Text;
  // Emptiness is compared separately because typed text can equal the placeholder and still needs
  // the other colour.
  if (shown == _laidText && Text.empty() == _laidEmpty && area == _laidArea && fontPixels == _laidFont) return _block;
  const TextStyle style{Face, fontPixels, Text.empty() ? PlaceholderColor : TextColor, false};
  const TextBox box{area, HorizontalAlign::Left, VerticalAlign::Middle, false, false, 1.0f, 1.0f};
  _block = TextLayout::Build(RichText::Plain(shown, style), box, GlyphAtlas::Shared());
  _laidText = shown;
  _laidEmpty = Text.empty();
  _laidArea = area;
  _laidFont = fontPixels;
  return _block;
}

void TextField::Draw(Painter& painter) {
  const RectTransform& box = Box();
  const float unit = box.UnitScale();
  Plate look = Look;
  if (_focused) {
    look.Border = FocusBorder;
    look.BorderWidth = 3.0f;
  }
  look.Draw(painter, box.ScreenRect(), unit * box.ScreenScale().y);
  const bool empty = Text.empty();
  const Rect laid = box.LayoutRect();
  // Measured in layout pixels without the local scale, so animating that scale does not rebuild
  // the block.
  const Vector2 area{laid.Width - 2.0f * Margin * unit, laid.Height};
  const TextBlock& block = Laid(area, FontSize * unit);
  // Keep the end of a long entry in view.
  const float overflow = std::max(0.0f, block.Extent.x - area.x);
  const Vector2 origin = laid.Min() + Vector2(Margin * unit - overflow, 0.0f);
  const Rect clip = painter.Clip();
  // Narrows the clip already in force, which is restored before the caret is drawn.
  painter.SetClip(clip.Intersect(box.ScreenRect().Inset(Margin * unit * 0.5f)));
  Label::DrawBlock(painter, box, block, origin, Color::Hex(0x000000, 0.0f), 0.0f, Vector2(0.0f));
  painter.SetClip(clip);
  const float since = static_cast<float>(GetWorld().Time().UnscaledTime) - _focusTime;
  // The caret shows for the first 0.6 s of each second, counted from the last focus change, so it
  // is visible as soon as the field gains focus.
  if (!_focused || std::fmod(since, 1.0f) > 0.6f) return;
  // With no text the block holds the placeholder, and its last caret stop would be behind the
  // hint, so one is made at the left edge.
  const CaretStop caret =
      empty ? CaretStop{{0.0f, (laid.Height - FontSize * unit) * 0.5f}, FontSize * unit} : block.Carets.back();
  const Vector2 top = box.ToScreen(origin + caret.Top + Vector2(2.0f * unit, caret.Height * 0.15f));
  painter.RoundedRect({top.x, top.y, 3.0f * unit, caret.Height * 0.7f * box.ScreenScale().y}, 1.0f, TextColor);
}

}  // namespace Gearvolt
