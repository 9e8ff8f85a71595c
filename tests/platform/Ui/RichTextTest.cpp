/*
 * Checks how marked-up text becomes styled runs, how a label shows them, and how UTF-8 is
 * converted. Parse splits a string into runs of UTF-32 text with one style each, so the tests
 * encode the runs again to compare what is visible. The label test goes through a full layout,
 * since glyphs are read from the laid-out block.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/RichText.h"

namespace Gearvolt {
namespace {

TEST(RichText, ParsesItsTagsAndKeepsAnythingElseAsText) {
  struct Case {
    const char* Text;
    const char* Visible;
    int Runs;
  };
  const Case cases[] = {
      {"plain", "plain", 1},
      {"<b>Bold</b> then not", "Bold then not", 2},
      {"<color=#FF4D5E>red</color>", "red", 1},
      {"<size=150%>big</size><size=20>small</size>", "bigsmall", 2},
      {"a < b > c", "a < b > c", 1},
      {"<i>unknown</i>", "<i>unknown</i>", 1},
      {"<color=red>not a colour</color>", "<color=red>not a colour</color>", 1},
      {"<b>unclosed", "unclosed", 1},
      {"</b>stray close", "</b>stray close", 1},
      {"<b><color=#3DDC84>nested</b></color>", "nested</b>", 1},  // closes only in order
  };
  for (const Case& c : cases) {
    const auto runs = RichText::Parse(c.Text, TextStyle{});
    std::string visible;
    for (const TextRun& run : runs) visible += RichText::Encode(run.Text);
    EXPECT_EQ(visible, c.Visible) << c.Text;
    // The run count catches a split that the joined text would hide, such as a run left in two
    // pieces.
    EXPECT_EQ(static_cast<int>(runs.size()), c.Runs) << c.Text;
  }
}

TEST(RichText, TagsSetTheStyleOfTheirRun) {
  const TextStyle base{FontFace::Game, 30.0f, Color::Hex(0xFFFFFF), false};
  // The five runs are "a" plain, "b" bold, "c" bold and tinted, "d" also doubled in size, and "e"
  // back at the base style once all tags are closed. The alpha byte 0x80 is 128 of 255.
  const auto runs = RichText::Parse("a<b>b<color=#FF4D5E80>c<size=200%>d</size></color></b>e", base, 2.0f);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_FALSE(runs[0].Style.Bold);
  EXPECT_TRUE(runs[1].Style.Bold);
  EXPECT_EQ(runs[2].Style.Tint, Color::Hex(0xFF4D5E, 128.0f / 255.0f));
  EXPECT_TRUE(runs[2].Style.Bold);
  // A percentage applies to the base size, 30 * 2 = 60, and is not multiplied by the pixel scale
  // as an absolute size is.
  EXPECT_FLOAT_EQ(runs[3].Style.Size, 60.0f);
  EXPECT_EQ(runs[4].Style, base);
  EXPECT_FLOAT_EQ(RichText::Parse("<size=20>x</size>", base, 2.0f)[0].Style.Size, 40.0f);  // units to pixels
}

TEST(RichText, APlainLabelShowsTagsLiterally) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  Label& rich = UiBuild::Add<Label>(canvas, "Rich", "<b>Bob</b>");
  Label& name = UiBuild::Add<Label>(canvas, "Name", "<b>Bob</b>");
  name.RichText = false;
  for (Label* label : {&rich, &name}) label->Box().Place({0, 0}, {600, 80});
  f.ui.Layout();
  EXPECT_EQ(rich.ScriptText(), "Bob");
  EXPECT_EQ(name.ScriptText(), "<b>Bob</b>");
  EXPECT_EQ(name.Block().Glyphs.size(), 10u);  // every character drawn, brackets and slash too
  EXPECT_EQ(rich.Block().Glyphs.size(), 3u);
  EXPECT_TRUE(rich.Block().Glyphs[0].Bold);
  EXPECT_FALSE(name.Block().Glyphs[0].Bold);
}

TEST(RichText, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(RichText::Decode("Zoë 火"), U"Zoë 火");
  // 0xC3 announces a two-byte character that never arrives, and 0xFF cannot occur in UTF-8; each
  // gives one replacement character, and the "!" after the second survives.
  EXPECT_EQ(RichText::Decode("a\xC3"), U"a\uFFFD");
  EXPECT_EQ(RichText::Decode("\xFF!"), U"\uFFFD!");
  EXPECT_EQ(RichText::Encode(U"Zoë 火\U0001F600"), "Zoë 火\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace Gearvolt
