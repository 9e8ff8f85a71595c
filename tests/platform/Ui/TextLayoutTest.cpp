/*
 * Checks text layout by its measurable results: line counts, caret positions, quads, scale and the
 * face a glyph came from. Lay builds blocks with the shared atlas and Width measures a text at the
 * same default size, so most expected positions follow from the font instead of being constants.
 * The last test fills atlases of its own, because it needs one to run out of room at a known
 * letter.
 */
#include <gtest/gtest.h>

#include "platform/Ui/TextLayout.h"

namespace Gearvolt {
namespace {

TextBlock Lay(const char* text, TextBox box, float size = 40.0f, FontFace face = FontFace::Game) {
  return TextLayout::Build(RichText::Plain(text, TextStyle{face, size, Color{}, false}), box, GlyphAtlas::Shared());
}

float Width(const char* text) { return Lay(text, {{1e5f, 1e5f}}).Extent.x; }

TEST(TextLayout, KerningPullsPairsTogether) {
  // Set apart, "A" and "V" take their two advances; together the face kerns them closer.
  const TextBlock pair = Lay("AV", {{1e5f, 1e5f}, HorizontalAlign::Left});
  // Left alignment starts the line at x 0, so caret 1 can be read directly as the advance of A.
  const TextBlock a = Lay("A", {{1e5f, 1e5f}, HorizontalAlign::Left});
  // A's lone advance is added to the step from caret 1 to caret 2 in the pair, so the kerning has
  // to show in that second step, by more than one unit.
  EXPECT_LT(pair.Carets[2].Top.x - pair.Carets[1].Top.x + a.Carets[1].Top.x, Width("A") + Width("V") - 1.0f);
  EXPECT_LT(GlyphAtlas::Shared().Kerning(GlyphAtlas::Shared().Glyph(FontFace::Game, U'A'),
                                         GlyphAtlas::Shared().Glyph(FontFace::Game, U'V')),
            0.0f);
}

TEST(TextLayout, WrapsAtSpacesAndKeepsEveryLineInTheBox) {
  const float widest = std::max({Width("BATTLE"), Width("NOW"), Width("PLEASE")});
  const TextBox box{{widest + 4.0f, 400.0f}, HorizontalAlign::Left, VerticalAlign::Top};
  const TextBlock block = Lay("BATTLE NOW PLEASE", box);
  EXPECT_EQ(block.Lines, 3);
  for (const PlacedGlyph& glyph : block.Glyphs) EXPECT_LE(glyph.Quad.X + glyph.Quad.Width, box.Size.x + 8.0f);
  // 6 + 3 + 6 letters make 15 quads.
  EXPECT_EQ(block.Glyphs.size(), 15u);  // the spaces that broke the lines draw nothing
  EXPECT_EQ(Lay("ONE\nTWO", {{1e5f, 400.0f}}).Lines, 2);
  TextBox single = box;
  single.Wrap = false;
  EXPECT_EQ(Lay("BATTLE NOW PLEASE", single).Lines, 1);
}

TEST(TextLayout, AlignsEachLineInItsBox) {
  const float text = Width("GO GO");
  struct Case {
    HorizontalAlign Horizontal;
    VerticalAlign Vertical;
    float Left, Top;  // expected pen start of the line
  };
  const float height = Lay("GO GO", {{600, 300}, HorizontalAlign::Left, VerticalAlign::Top}).Extent.y;
  // Were the text 200 by 50, the middle case would expect (200, 125) and the last (400, 250).
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
      {HorizontalAlign::Center, VerticalAlign::Middle, (600 - text) / 2, (300 - height) / 2},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 600 - text, 300 - height},
  };
  for (const Case& c : cases) {
    const TextBlock block = Lay("GO GO", {{600, 300}, c.Horizontal, c.Vertical});
    EXPECT_NEAR(block.Carets[0].Top.x, c.Left, 0.01f);
    EXPECT_NEAR(block.Carets[0].Top.y, c.Top, 0.01f);
  }
}

TEST(TextLayout, AutoShrinkFitsLongTextButNotBelowTheMinimum) {
  // Wrap is off, AutoShrink on and the smallest scale 0.5, so size 48 may shrink to 24 at the
  // least.
  TextBox box{{140, 50}, HorizontalAlign::Center, VerticalAlign::Middle, false, true, 0.5f};
  const TextBlock shrunk = Lay("VICTORY", box, 48.0f);
  EXPECT_TRUE(shrunk.Fits);
  EXPECT_LT(shrunk.Scale, 1.0f);
  EXPECT_GE(shrunk.Scale, 0.5f);
  EXPECT_LE(shrunk.Extent.x, 140.5f);
  const TextBlock floor = Lay("A VERY LONG VICTORY MESSAGE", box, 48.0f);
  EXPECT_FALSE(floor.Fits);
  EXPECT_FLOAT_EQ(floor.Scale, 0.5f);
  box.AutoShrink = false;
  EXPECT_FLOAT_EQ(Lay("VICTORY", box, 48.0f).Scale, 1.0f);
  // A wrapping box shrinks a word that is too wide rather than split it.
  box = {{140, 120}, HorizontalAlign::Center, VerticalAlign::Middle, true, true, 0.5f};
  const TextBlock word = Lay("VICTORY", box, 48.0f);
  EXPECT_EQ(word.Lines, 1);
  EXPECT_LT(word.Scale, 1.0f);
}

TEST(TextLayout, NamesFallBackToAFaceThatHasTheirLetters) {
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  const GlyphInfo& latin = atlas.Glyph(FontFace::Game, U'B');
  const GlyphInfo& cyrillic = atlas.Glyph(FontFace::Game, U'Ж');
  EXPECT_EQ(latin.Face, FontFace::Game);
  EXPECT_TRUE(cyrillic.Visible);
  EXPECT_EQ(cyrillic.Face, FontFace::Names);
  const GlyphInfo& coin = atlas.Glyph(FontFace::Icons, 0xF1B3);
  EXPECT_EQ(coin.Face, FontFace::Icons);
  EXPECT_TRUE(coin.Visible);
}

TEST(TextLayout, AnAtlasThatFillsUpMidLayoutStartsOverWithTheWholeText) {
  const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Find the first letter that no longer fits into a small atlas.
  std::size_t overflow = 0;
  {
    // The epoch leaves 1 when a glyph finds no room. If letters[20] does that, overflow ends the
    // loop at 21 and the decrement brings it back to 20. Should all the letters fit, at() throws
    // instead of looping on.
    GlyphAtlas probe(160, 160);
    while (probe.Epoch() == 1) probe.Glyph(FontFace::Game, letters.at(overflow++));
    --overflow;
  }
  ASSERT_GE(overflow, 2u);
  GlyphAtlas atlas(160, 160);
  // Same atlas size and same order as the probe, stopping one letter earlier: with overflow 20
  // this loads 0 to 18 and leaves 19 and 20 for the pair.
  for (std::size_t i = 0; i + 1 < overflow; ++i) atlas.Glyph(FontFace::Game, letters[i]);
  // The last letter that fits, then the one that does not: the atlas starts over in between.
  const std::u32string pair = letters.substr(overflow - 1, 2);
  const TextBlock block = TextLayout::Build({TextRun{pair, TextStyle{}}}, {{1000, 100}}, atlas);
  EXPECT_EQ(atlas.Epoch(), 2u);
  ASSERT_EQ(block.Glyphs.size(), 2u);
  // The first letter was placed before the restart, so coordinates kept from then would differ
  // from what the atlas gives now.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(block.Glyphs[i].Uv, atlas.Glyph(FontFace::Game, pair[i]).Uv) << i;
}

}  // namespace
}  // namespace Gearvolt
