/*
 * Packs glyph distance fields into one image on demand and remembers where each went. Glyph looks
 * in the cache, then tries the fonts in turn; Rasterise flattens the outline, turns it into a
 * field, has Place find room and writes the field into the image's alpha. When no room is left the
 * whole atlas restarts, so positions handed out earlier hold only until the epoch changes.
 */
#include "platform/Ui/GlyphAtlas.h"

#include "platform/Ui/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace Gearvolt {

// Byte arrays compiled in from the font packages at build time.
extern const std::uint8_t FontBytes_game[];
extern const std::size_t FontSize_game;
extern const std::uint8_t FontBytes_names[];
extern const std::size_t FontSize_names;
extern const std::uint8_t FontBytes_icons[];
extern const std::size_t FontSize_icons;

namespace {

constexpr unsigned char OnEdge = 128;
// Chosen so that the value falls from OnEdge to 0 over the padding's width outside the outline.
constexpr float DistanceScale = OnEdge / GlyphAtlas::Padding;  // atlas value per pixel of distance

struct Face {
  stbtt_fontinfo Info{};
  float Scale = 0.0f;  // font units to atlas pixels
  FontMetrics Metrics;
  bool Ready = false;

  // A font that fails to load leaves Ready false, and lookups skip it. The font info keeps
  // pointing into `bytes`, which must therefore outlive the face.
  void Load(const std::uint8_t* bytes) {
    if (!stbtt_InitFont(&Info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) return;
    Scale = stbtt_ScaleForMappingEmToPixels(&Info, GlyphAtlas::BaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&Info, &ascent, &descent, &gap);
    // Font units per em, so the metrics become shares of the font size: an ascent of 800 in a
    // 1000-unit em gives 0.8. The descent is negative in the font and is stored positive.
    const float em = GlyphAtlas::BaseSize / Scale;
    Metrics = {static_cast<float>(ascent) / em, static_cast<float>(-descent) / em, static_cast<float>(gap) / em};
    Ready = true;
  }
};

/// A glyph's outline as straight segments in atlas pixels, Y down; curves are flattened, so
/// quadratic (TrueType) and cubic (OpenType) outlines come out alike.
std::vector<OutlineSegment> Flatten(const stbtt_fontinfo& info, int index, float scale) {
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&info, index, &vertices);
  std::vector<OutlineSegment> segments;
  Vector2 pen{0.0f}, start{0.0f};
  auto at = [scale](float x, float y) { return Vector2(x * scale, -y * scale); };
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    const Vector2 to = at(v.x, v.y);
    if (v.type == STBTT_vmove) {
      // A contour left open is closed with a straight piece, because the field's winding count
      // needs closed outlines.
      if (pen != start) segments.push_back({pen, start});
      pen = start = to;
      continue;
    }
    const int steps = v.type == STBTT_vline ? 1 : v.type == STBTT_vcurve ? 8 : 12;
    const Vector2 c0 = at(v.cx, v.cy), c1 = at(v.cx1, v.cy1);
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps), u = 1.0f - t;
      Vector2 point = to;
      if (v.type == STBTT_vcurve) point = u * u * pen + 2.0f * u * t * c0 + t * t * to;
      if (v.type == STBTT_vcubic)
        point = u * u * u * pen + 3.0f * u * u * t * c0 + 3.0f * u * t * t * c1 + t * t * t * to;
      // `pen` stays at the curve's start throughout the loop, as the formulas need it; each later
      // piece starts where the one before ended.
      segments.push_back({step == 1 ? pen : segments.back().B, point});
    }
    pen = to;
  }
  // No move follows the last contour, so it is closed here.
  if (pen != start) segments.push_back({pen, start});
  stbtt_FreeShape(&info, vertices);
  return segments;
}

// The face fills the high 32 bits and the code point the low ones, so no two pairs share a key:
// face value 1 with code point 65 gives 4294967361.
std::uint64_t KeyOf(FontFace face, char32_t codepoint) {
  return static_cast<std::uint64_t>(face) << 32 | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

// Indexed by the enum's value, so the values of FontFace must stay within 0 to 2.
struct GlyphAtlas::Faces {
  Face All[3];
  Face& operator[](FontFace face) { return All[static_cast<int>(face)]; }
  const Face& operator[](FontFace face) const { return All[static_cast<int>(face)]; }
};

GlyphAtlas::GlyphAtlas(int width, int height) : _faces(std::make_unique<Faces>()) {
  _image.Width = width;
  _image.Height = height;
  (*_faces)[FontFace::Game].Load(FontBytes_game);
  (*_faces)[FontFace::Names].Load(FontBytes_names);
  (*_faces)[FontFace::Icons].Load(FontBytes_icons);
  Reset();
}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

// Makes every pixel white with zero alpha; glyphs later write alpha alone. Clearing the cache also
// ends every reference that Glyph has returned.
void GlyphAtlas::Reset() {
  _image.Rgba.assign(static_cast<std::size_t>(_image.Width) * static_cast<std::size_t>(_image.Height) * 4, 0);
  for (std::size_t i = 0; i < _image.Rgba.size(); i += 4) std::memset(&_image.Rgba[i], 255, 3);
  _glyphs.clear();
  _shelfX = _shelfY = _shelfHeight = 0;
  ++_revision;
}

const GlyphInfo& GlyphAtlas::Glyph(FontFace face, char32_t codepoint) {
  const std::uint64_t key = KeyOf(face, codepoint);
  if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
  FontFace chain[3] = {face, FontFace::Names, FontFace::Game};
  for (FontFace candidate : chain) {
    const Face& source = (*_faces)[candidate];
    if (!source.Ready) continue;
    if (int index = stbtt_FindGlyphIndex(&source.Info, static_cast<int>(codepoint)); index != 0) {
      // Rasterise finishes before the insertion, so a restart inside it cannot wipe the new entry.
      return _glyphs.emplace(key, Rasterise(candidate, index)).first->second;
    }
    if (face == FontFace::Icons) break;  // an icon never falls back to letters
  }
  if (codepoint != U'?') {
    // Taken as a copy, so the insertion below does not lean on a reference into the same cache.
    // Storing it under the missing code point's own key spares later calls the search. The
    // recursion stops at '?', which gets an empty glyph if no font has it.
    const GlyphInfo missing = Glyph(FontFace::Game, U'?');
    return _glyphs.emplace(key, missing).first->second;
  }
  return _glyphs.emplace(key, GlyphInfo{}).first->second;
}

GlyphInfo GlyphAtlas::Rasterise(FontFace face, int index) {
  Face& source = (*_faces)[face];
  GlyphInfo glyph;
  glyph.Face = face;
  glyph.Index = index;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&source.Info, index, &advance, &bearing);
  glyph.Advance = static_cast<float>(advance) * source.Scale / BaseSize;
  // A glyph without an outline, such as a space, takes no room in the atlas but keeps its advance.
  if (stbtt_IsGlyphEmpty(&source.Info, index)) return glyph;
  DistanceField field =
      DistanceField::FromOutline(Flatten(source.Info, index, source.Scale), Padding, OnEdge, DistanceScale);
  if (field.Width <= 0 || field.Height <= 0) return glyph;
  const int w = field.Width, h = field.Height, xoff = field.Left, yoff = field.Top;
  int x = 0, y = 0;
  if (!Place(w, h, x, y)) {
    Reset();  // full: start over; labels notice the new epoch and lay out again
    ++_epoch;
    Place(w, h, x, y);
  }
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      _image.Rgba[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(_image.Width) +
                   static_cast<std::size_t>(x + col)) *
                      4 +
                  3] =
          field.Values[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)];
    }
  }
  glyph.Visible = true;
  // Offset and size are shares of the font size, like the advance, so one atlas entry serves text
  // of any size.
  glyph.Offset = Vector2(static_cast<float>(xoff), static_cast<float>(yoff)) / BaseSize;
  glyph.Size = Vector2(static_cast<float>(w), static_cast<float>(h)) / BaseSize;
  const float width = static_cast<float>(_image.Width), height = static_cast<float>(_image.Height);
  glyph.Uv = {static_cast<float>(x) / width, static_cast<float>(y) / height, static_cast<float>(x + w) / width,
              static_cast<float>(y + h) / height};
  // The revision changes with every write to the pixels, the epoch only when a full atlas
  // restarts.
  ++_revision;
  return glyph;
}

// Fills shelves from left to right, each as tall as its tallest glyph, with a spare pixel between
// neighbours. In an image 100 wide, boxes of 40x30 go to x 0 and 41; the third would need 82 + 41,
// so it starts a new shelf at y 31. A failed call may already have moved on to a new shelf.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  if (_shelfX + width + 1 > _image.Width) {
    _shelfY += _shelfHeight + 1;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + height > _image.Height || width > _image.Width) return false;
  x = _shelfX;
  y = _shelfY;
  _shelfX += width + 1;
  _shelfHeight = std::max(_shelfHeight, height);
  return true;
}

// Glyph indices mean something only within their own font, so a pair from two faces gets no
// kerning.
float GlyphAtlas::Kerning(const GlyphInfo& left, const GlyphInfo& right) const {
  if (left.Face != right.Face) return 0.0f;
  const Face& source = (*_faces)[left.Face];
  if (!source.Ready) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&source.Info, left.Index, right.Index)) * source.Scale / BaseSize;
}

FontMetrics GlyphAtlas::Metrics(FontFace face) const { return (*_faces)[face].Metrics; }

// How much the sampled alpha, from 0 to 1, changes over one pixel of text drawn at `fontSize`.
// Halving the size doubles it, as each drawn pixel then spans twice as many atlas pixels. Sizes
// below 1 count as 1, which also avoids dividing by zero.
float GlyphAtlas::DistancePerPixel(float fontSize) {
  return (BaseSize / std::max(fontSize, 1.0f)) * DistanceScale / 255.0f;
}

}  // namespace Gearvolt
