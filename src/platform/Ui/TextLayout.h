#pragma once
/// Places the glyphs of styled runs in a box: kerning, wrapping at spaces, alignment, and
/// shrinking to fit. Everything is in screen pixels relative to the box's top left.

#include <vector>

#include "platform/Ui/RichText.h"

namespace Gearvolt {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextBox {
  Vector2 Size{0.0f};  // pixels
  HorizontalAlign Horizontal = HorizontalAlign::Center;
  VerticalAlign Vertical = VerticalAlign::Middle;
  bool Wrap = true;
  bool AutoShrink = false;
  float MinScale = 0.5f;  // the smallest auto-shrink, relative to the styled size
  float LineSpacing = 1.0f;
};

struct PlacedGlyph {
  Rect Quad;
  Vector4 Uv{0.0f};
  Color Tint;
  float Size = 0.0f;  // font size in pixels, for the distance field's edge width
  bool Bold = false;
};

/// A caret stop: before character `index` of the flattened text.
struct CaretStop {
  Vector2 Top{0.0f};
  float Height = 0.0f;
};

struct TextBlock {
  std::vector<PlacedGlyph> Glyphs;
  std::vector<CaretStop> Carets;  // one more than there are characters
  Vector2 Extent{0.0f};           // width of the widest line and height of all lines
  float Scale = 1.0f;             // what auto-shrink settled on
  int Lines = 0;
  bool Fits = true;
};

/// A static class.
class TextLayout {
 public:
  TextLayout() = delete;

  static TextBlock Build(const std::vector<TextRun>& runs, const TextBox& box, GlyphAtlas& atlas);

  /// How much bold widens each glyph, in em.
  static constexpr float BoldSpread = 0.035f;
};

}  // namespace Gearvolt
