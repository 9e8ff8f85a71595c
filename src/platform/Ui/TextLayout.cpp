/*
 * Turns styled runs into placed glyphs and caret stops for a box. Build flattens the runs into one
 * character list, breaks it into lines held as index ranges, measures those lines and places them.
 * If the result does not fit and shrinking is allowed, the chain runs again at a smaller scale,
 * since advances and breaks depend on size. Newlines and the spaces where lines wrap stay in the
 * list, so each index keeps a caret.
 */
#include "platform/Ui/TextLayout.h"

#include <algorithm>

namespace Gearvolt {
namespace {

struct Character {
  char32_t Code;
  // Points into the caller's runs, which must outlive the list.
  const TextStyle* Style;
  GlyphInfo Glyph;  // a copy: a full atlas clears itself, and its glyphs, mid-layout
  float Size;       // pixels after shrinking
  float Advance;    // pixels, kerning with the previous one included
};

struct Line {
  std::size_t Begin = 0, End = 0;  // characters [Begin, End) are drawn
  bool Split = false;              // broke inside a word that was too long for the box
  float Width = 0.0f;
  float Ascent = 0.0f, Height = 0.0f;
};

std::vector<Character> Flatten(const std::vector<TextRun>& runs, float scale, GlyphAtlas& atlas) {
  std::vector<Character> characters;
  GlyphInfo previous;
  bool first = true;
  for (const TextRun& run : runs) {
    const float size = run.Style.Size * scale;
    for (char32_t code : run.Text) {
      const GlyphInfo& glyph = atlas.Glyph(run.Style.Face, code == U'\n' ? U' ' : code);
      const float kerning = first ? 0.0f : atlas.Kerning(previous, glyph) * size;
      const float bold = run.Style.Bold ? TextLayout::BoldSpread * size : 0.0f;
      characters.push_back({code, &run.Style, glyph, size, glyph.Advance * size + kerning + bold});
      previous = glyph;
      // There is no kerning across a newline, but the last glyph of one run does kern with the
      // first of the next.
      first = code == U'\n';
    }
  }
  return characters;
}

/// Splits at newlines and, when wrapping, at the last space that keeps a line inside `width`.
std::vector<Line> BreakLines(const std::vector<Character>& text, float width, bool wrap) {
  std::vector<Line> lines(1);
  std::size_t lastSpace = 0;
  bool haveSpace = false;
  float pen = 0.0f;
  auto finish = [&](std::size_t end, std::size_t next) {
    lines.back().End = end;
    lines.push_back(Line{next, next});
    haveSpace = false;
    pen = 0.0f;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].Code == U'\n') {
      finish(i, i + 1);
      continue;
    }
    // The last test gives a line at least one character; otherwise a box narrower than a glyph
    // would get an empty line before it.
    const bool overflow = wrap && pen + text[i].Advance > width && i > lines.back().Begin;
    if (overflow && text[i].Code != U' ') {
      if (haveSpace) {
        lines.back().End = lastSpace;
        lines.push_back(Line{lastSpace + 1, lastSpace + 1});
        haveSpace = false;
        pen = 0.0f;
        // The word in progress moves down, so its width is summed again. With advances of 20 and a
        // width of 100, "aaa bbb" overflows at index 5: the first line becomes [0, 3), the next
        // begins at 4 and pen restarts at 20.
        for (std::size_t j = lastSpace + 1; j < i; ++j) pen += text[j].Advance;
      } else {
        lines.back().Split = true;
        finish(i, i);
      }
    }
    if (text[i].Code == U' ') {
      lastSpace = i;
      haveSpace = true;
    }
    pen += text[i].Advance;
  }
  lines.back().End = text.size();
  return lines;
}

void Measure(std::vector<Line>& lines, const std::vector<Character>& text, const TextStyle& base, float scale,
             float spacing, GlyphAtlas& atlas) {
  for (Line& line : lines) {
    const FontMetrics metrics = atlas.Metrics(FontFace::Game);
    float size = base.Size * scale;
    line.Width = 0.0f;
    for (std::size_t i = line.Begin; i < line.End; ++i) {
      // The first character replaces the base size, so small text gets a low line; an empty line
      // keeps the base size.
      size = i == line.Begin ? text[i].Size : std::max(size, text[i].Size);
      line.Width += text[i].Advance;
    }
    // A trailing space does not count towards alignment.
    if (line.End > line.Begin && text[line.End - 1].Code == U' ') line.Width -= text[line.End - 1].Advance;
    line.Ascent = metrics.Ascent * size;
    line.Height = (metrics.Ascent + metrics.Descent + metrics.LineGap) * size * spacing;
  }
}

// Both align enums run start, middle, end as 0, 1, 2. Negative free space works too: -20 centred
// gives -10, an equal spill on both sides.
float AlignOffset(float free, int align) { return align == 0 ? 0.0f : align == 1 ? free * 0.5f : free; }

TextBlock Place(const std::vector<Line>& lines, const std::vector<Character>& text, const TextBox& box) {
  TextBlock block;
  block.Lines = static_cast<int>(lines.size());
  for (const Line& line : lines) {
    block.Extent.x = std::max(block.Extent.x, line.Width);
    block.Extent.y += line.Height;
  }
  float top = AlignOffset(box.Size.y - block.Extent.y, static_cast<int>(box.Vertical));
  block.Carets.resize(text.size() + 1);
  for (const Line& line : lines) {
    float pen = AlignOffset(box.Size.x - line.Width, static_cast<int>(box.Horizontal));
    const float baseline = top + line.Ascent;
    for (std::size_t i = line.Begin; i < line.End; ++i) {
      const Character& c = text[i];
      block.Carets[i] = {{pen, top}, line.Height};
      if (c.Glyph.Visible) {
        const Vector2 origin = Vector2(pen, baseline) + c.Glyph.Offset * c.Size;
        const Vector2 size = c.Glyph.Size * c.Size;
        block.Glyphs.push_back(
            {{origin.x, origin.y, size.x, size.y}, c.Glyph.Uv, c.Style->Tint, c.Size, c.Style->Bold});
      }
      pen += c.Advance;
    }
    // Covers the newline, the wrapping space or the end of the text. After a split word the next
    // line begins at this same index and overwrites the stop.
    block.Carets[line.End] = {{pen, top}, line.Height};
    top += line.Height;
  }
  return block;
}

}  // namespace

TextBlock TextLayout::Build(const std::vector<TextRun>& runs, const TextBox& box, GlyphAtlas& atlas) {
  const TextStyle base = runs.empty() ? TextStyle{} : runs.front().Style;
  float scale = 1.0f;
  for (int attempt = 0;; ++attempt) {
    const std::uint32_t epoch = atlas.Epoch();
    std::vector<Character> text = Flatten(runs, scale, atlas);
    if (atlas.Epoch() != epoch) text = Flatten(runs, scale, atlas);  // the atlas was full and started over
    std::vector<Line> lines = BreakLines(text, box.Size.x, box.Wrap);
    Measure(lines, text, base, scale, box.LineSpacing, atlas);
    TextBlock block = Place(lines, text, box);
    block.Scale = scale;
    // Shrinking is better than splitting a word, so a split line does not count as a fit.
    const bool split = std::any_of(lines.begin(), lines.end(), [](const Line& line) { return line.Split; });
    block.Fits = block.Extent.x <= box.Size.x + 0.5f && block.Extent.y <= box.Size.y + 0.5f && !split;
    if (block.Fits || !box.AutoShrink || scale <= box.MinScale || attempt > 24) return block;
    // With a MinScale of 0.5 the ninth shrink gives about 0.52 and the tenth is held at 0.5, after
    // which the block is returned even if it does not fit. The attempt limit ends the loop for
    // very small minimums.
    scale = std::max(box.MinScale, scale * 0.93f);
  }
}

}  // namespace Gearvolt
