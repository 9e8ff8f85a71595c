/*
 * Turns a label's text into placed glyphs and paints them, repeating the layout only when
 * something it depends on has changed. Block compares the present settings and text with those of
 * the last layout and rebuilds on a difference. Draw passes the result to DrawBlock, which maps
 * each glyph from layout pixels to the screen.
 */
#include "platform/Ui/Label.h"

namespace Gearvolt {

// Fields are listed by hand: one added to Inputs must be added here too, or changing it leaves the
// old layout in place. The text is compared separately in Block.
bool Label::Inputs::operator==(const Inputs& o) const {
  return Rich == o.Rich && Style == o.Style && Box.Size == o.Box.Size && Box.Horizontal == o.Box.Horizontal &&
         Box.Vertical == o.Box.Vertical && Box.Wrap == o.Box.Wrap && Box.AutoShrink == o.Box.AutoShrink &&
         Box.MinScale == o.Box.MinScale && Box.LineSpacing == o.Box.LineSpacing && Epoch == o.Epoch;
}

std::string Label::ScriptText() const { return RichText ? RichText::Strip(Text) : Text; }

const TextBlock& Label::Block() {
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  const RectTransform& box = Box();
  const float unit = box.UnitScale();
  // The outline and drop shadow are left out because they are applied while drawing. The epoch is
  // read before the layout, so if building clears the atlas, the next call lays out again.
  Inputs key{RichText, {Face, FontSize * unit, Tint, false}, {}, atlas.Epoch()};
  // The smallest scale is a ratio: 22 / 32 gives 0.6875. It is capped at 1 so that a larger
  // MinFontSize never enlarges text, and a zero FontSize skips the division.
  key.Box = {box.LayoutRect().Size(),
             Horizontal,
             Vertical,
             Wrap,
             AutoShrink,
             FontSize > 0.0f ? std::min(1.0f, MinFontSize / FontSize) : 1.0f,
             LineSpacing};
  // The returned reference is to the member, so a later rebuild changes what the caller holds.
  if (_cached && key == _inputs && Text == _laidText) return _block;
  const auto runs = RichText ? RichText::Parse(Text, key.Style, unit) : RichText::Plain(Text, key.Style);
  _block = TextLayout::Build(runs, key.Box, atlas);
  _inputs = key;
  _laidText = Text;
  _cached = true;
  return _block;
}

void Label::Draw(Painter& painter) {
  if (Text.empty()) return;
  DrawBlock(painter, Box(), Block(), Box().LayoutRect().Min(), Outline, OutlineWidth, DropShadow);
}

void Label::DrawBlock(Painter& painter, const RectTransform& box, const TextBlock& block, Vector2 origin, Color outline,
                      float outlineWidth, Vector2 dropShadow) {
  const float unit = box.UnitScale();
  const float outlinePixels = outlineWidth * unit;
  auto pass = [&](Vector2 shift, bool shadow) {
    for (const PlacedGlyph& glyph : block.Glyphs) {
      // Converts the outline from pixels to the distance field's own units, which depend on the
      // glyph's size.
      const float width = GlyphAtlas::DistancePerPixel(glyph.Size) * outlinePixels;
      // The shadow fades with its glyph: a half-transparent letter casts a half-strength shadow.
      const Color tint = shadow ? outline.WithAlpha(outline.A * (glyph.Tint.A)) : glyph.Tint;
      const Rect laid = glyph.Quad.Offset(origin + shift);
      const Rect quad = Rect::FromMinMax(box.ToScreen(laid.Min()), box.ToScreen(laid.Max()));
      painter.Glyph(quad, glyph.Uv, tint, outline, width);
      // Bold is the same glyph drawn again slightly to the right. The quad is already in screen
      // pixels, so the shift needs the screen scale as well.
      if (glyph.Bold) {
        const Vector2 spread{TextLayout::BoldSpread * glyph.Size * box.ScreenScale().x, 0.0f};
        painter.Glyph(quad.Offset(spread), glyph.Uv, tint, outline, width);
      }
    }
  };
  // All shadows go down before any glyph, so none falls across a neighbouring letter.
  if (dropShadow != Vector2(0.0f) && outline.A > 0.0f) pass(dropShadow * unit, true);
  pass(Vector2(0.0f), false);
}

}  // namespace Gearvolt
