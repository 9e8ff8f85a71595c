#pragma once
/// Text with a small tag set, split into runs of one style each:
///   <b>bold</b>  <color=#FFC933>yellow</color>  <size=150%>big</size>  <size=30>30 units</size>
/// A tag that is not one of these, or is not closed properly, is kept as plain text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Ui/GlyphAtlas.h"
#include "platform/Ui/Rect.h"

namespace Gearvolt {

struct TextStyle {
  FontFace Face = FontFace::Game;
  float Size = 32.0f;  // pixels per em
  Color Tint;
  bool Bold = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::u32string Text;
  TextStyle Style;
};

/// A static class.
class RichText {
 public:
  RichText() = delete;

  /// Splits `text` at its tags; sizes in tags are scaled by `unitScale` (canvas units to pixels).
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, float unitScale = 1.0f);
  /// One run with every character as written: for names and anything a player typed.
  static std::vector<TextRun> Plain(std::string_view text, const TextStyle& base);
  /// The visible characters of rich text, tags removed.
  static std::string Strip(std::string_view text);

  static std::u32string Decode(std::string_view utf8);
  static std::string Encode(std::u32string_view text);
};

}  // namespace Gearvolt
