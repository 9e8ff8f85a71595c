#include "platform/Ui/GlyphAtlas.h"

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
constexpr float DistanceScale = OnEdge / GlyphAtlas::Padding;  // atlas value per pixel of distance

struct Face {
  stbtt_fontinfo Info{};
  float Scale = 0.0f;  // font units to atlas pixels
  FontMetrics Metrics;
  bool Ready = false;

  void Load(const std::uint8_t* bytes) {
    if (!stbtt_InitFont(&Info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) return;
    Scale = stbtt_ScaleForMappingEmToPixels(&Info, GlyphAtlas::BaseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&Info, &ascent, &descent, &gap);
    const float em = GlyphAtlas::BaseSize / Scale;
    Metrics = {static_cast<float>(ascent) / em, static_cast<float>(-descent) / em, static_cast<float>(gap) / em};
    Ready = true;
  }
};

struct Segment {
  Vector2 A, B;
};

/// A glyph's outline as straight segments in atlas pixels, Y down; curves are flattened, so
/// quadratic (TrueType) and cubic (OpenType) outlines come out alike.
std::vector<Segment> Flatten(const stbtt_fontinfo& info, int index, float scale) {
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&info, index, &vertices);
  std::vector<Segment> segments;
  Vector2 pen{0.0f}, start{0.0f};
  auto at = [scale](float x, float y) { return Vector2(x * scale, -y * scale); };
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    const Vector2 to = at(v.x, v.y);
    if (v.type == STBTT_vmove) {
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
      segments.push_back({step == 1 ? pen : segments.back().B, point});
    }
    pen = to;
  }
  if (pen != start) segments.push_back({pen, start});
  stbtt_FreeShape(&info, vertices);
  return segments;
}

float DistanceSquared(Vector2 p, const Segment& s) {
  const Vector2 d = s.B - s.A;
  const float length = glm::dot(d, d);
  const float t = length > 0.0f ? std::clamp(glm::dot(p - s.A, d) / length, 0.0f, 1.0f) : 0.0f;
  const Vector2 gap = p - (s.A + d * t);
  return glm::dot(gap, gap);
}

/// Non-zero winding: inside when the outline winds round the point.
bool Inside(Vector2 p, const std::vector<Segment>& segments) {
  int winding = 0;
  for (const Segment& s : segments) {
    if ((s.A.y <= p.y) == (s.B.y <= p.y)) continue;
    const float x = s.A.x + (p.y - s.A.y) / (s.B.y - s.A.y) * (s.B.x - s.A.x);
    if (x > p.x) winding += s.B.y > s.A.y ? 1 : -1;
  }
  return winding != 0;
}

struct DistanceField {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<std::uint8_t> Values;
};

DistanceField BuildField(const stbtt_fontinfo& info, int index, float scale) {
  DistanceField field;
  const std::vector<Segment> segments = Flatten(info, index, scale);
  if (segments.empty()) return field;
  Vector2 low{1e9f}, high{-1e9f};
  for (const Segment& s : segments) {
    low = glm::min(low, glm::min(s.A, s.B));
    high = glm::max(high, glm::max(s.A, s.B));
  }
  const int pad = static_cast<int>(GlyphAtlas::Padding);
  field.Left = static_cast<int>(std::floor(low.x)) - pad;
  field.Top = static_cast<int>(std::floor(low.y)) - pad;
  field.Width = static_cast<int>(std::ceil(high.x)) + pad - field.Left;
  field.Height = static_cast<int>(std::ceil(high.y)) + pad - field.Top;
  field.Values.resize(static_cast<std::size_t>(field.Width * field.Height));
  for (int row = 0; row < field.Height; ++row) {
    for (int col = 0; col < field.Width; ++col) {
      const Vector2 p{static_cast<float>(field.Left + col) + 0.5f, static_cast<float>(field.Top + row) + 0.5f};
      float nearest = 1e18f;
      for (const Segment& s : segments) nearest = std::min(nearest, DistanceSquared(p, s));
      const float distance = std::sqrt(nearest) * (Inside(p, segments) ? 1.0f : -1.0f);
      field.Values[static_cast<std::size_t>(row * field.Width + col)] =
          static_cast<std::uint8_t>(std::clamp(OnEdge + distance * DistanceScale, 0.0f, 255.0f));
    }
  }
  return field;
}

std::uint64_t KeyOf(FontFace face, char32_t codepoint) {
  return static_cast<std::uint64_t>(face) << 32 | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

struct GlyphAtlas::Faces {
  Face All[3];
  Face& operator[](FontFace face) { return All[static_cast<int>(face)]; }
  const Face& operator[](FontFace face) const { return All[static_cast<int>(face)]; }
};

GlyphAtlas::GlyphAtlas() : _faces(std::make_unique<Faces>()) {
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

void GlyphAtlas::Reset() {
  _image.Width = Width;
  _image.Height = Height;
  _image.Rgba.assign(static_cast<std::size_t>(Width) * Height * 4, 0);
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
      return _glyphs.emplace(key, Rasterise(candidate, index)).first->second;
    }
    if (face == FontFace::Icons) break;  // an icon never falls back to letters
  }
  if (codepoint != U'?') {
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
  if (stbtt_IsGlyphEmpty(&source.Info, index)) return glyph;
  DistanceField field = BuildField(source.Info, index, source.Scale);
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
      _image.Rgba[(static_cast<std::size_t>(y + row) * Width + static_cast<std::size_t>(x + col)) * 4 + 3] =
          field.Values[static_cast<std::size_t>(row * w + col)];
    }
  }
  glyph.Visible = true;
  glyph.Offset = Vector2(static_cast<float>(xoff), static_cast<float>(yoff)) / BaseSize;
  glyph.Size = Vector2(static_cast<float>(w), static_cast<float>(h)) / BaseSize;
  glyph.Uv = {static_cast<float>(x) / Width, static_cast<float>(y) / Height, static_cast<float>(x + w) / Width,
              static_cast<float>(y + h) / Height};
  ++_revision;
  return glyph;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  if (_shelfX + width + 1 > Width) {
    _shelfY += _shelfHeight + 1;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + height > Height || width > Width) return false;
  x = _shelfX;
  y = _shelfY;
  _shelfX += width + 1;
  _shelfHeight = std::max(_shelfHeight, height);
  return true;
}

float GlyphAtlas::Kerning(const GlyphInfo& left, const GlyphInfo& right) const {
  if (left.Face != right.Face) return 0.0f;
  const Face& source = (*_faces)[left.Face];
  if (!source.Ready) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&source.Info, left.Index, right.Index)) * source.Scale / BaseSize;
}

FontMetrics GlyphAtlas::Metrics(FontFace face) const { return (*_faces)[face].Metrics; }

float GlyphAtlas::DistancePerPixel(float fontSize) {
  return (BaseSize / std::max(fontSize, 1.0f)) * DistanceScale / 255.0f;
}

}  // namespace Gearvolt
