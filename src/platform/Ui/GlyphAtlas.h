#pragma once
/// The glyphs of the embedded fonts, each rasterised once as a signed distance field into one
/// atlas that every label shares. Sizes here are in em: multiply by the font size in pixels.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Graphics/DrawList2D.h"

namespace Gearvolt {

/// The game's faces: heavy display type, a fall-back for names in any script, and icons.
enum class FontFace : std::uint8_t { Game, Names, Icons };

struct GlyphInfo {
  Vector2 Offset{0.0f};  // top left of the quad from the pen on the baseline, Y down, em
  Vector2 Size{0.0f};    // em
  Vector4 Uv{0.0f};      // u0, v0, u1, v1
  float Advance = 0.0f;  // em
  int Index = 0;         // glyph index in the face that drew it
  FontFace Face = FontFace::Game;
  bool Visible = false;  // has pixels (a space has none)
};

struct FontMetrics {
  float Ascent = 0.8f;   // em above the baseline
  float Descent = 0.2f;  // em below it, positive
  float LineGap = 0.0f;
};

class GlyphAtlas {
 public:
  static constexpr float BaseSize = 44.0f;  // em in atlas pixels
  static constexpr float Padding = 8.0f;    // atlas pixels of distance around each glyph

  /// An atlas of `width` by `height` pixels; the shared one is 1024 square.
  explicit GlyphAtlas(int width = 1024, int height = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// The atlas that labels draw from, and whose texture the renderer samples as GlyphAtlas.
  static GlyphAtlas& Shared();

  /// The glyph of `codepoint`, rasterised on first use; falls back to the names face and then to '?'.
  const GlyphInfo& Glyph(FontFace face, char32_t codepoint);
  /// Extra advance between two glyphs drawn in sequence, in em.
  [[nodiscard]] float Kerning(const GlyphInfo& left, const GlyphInfo& right) const;
  [[nodiscard]] FontMetrics Metrics(FontFace face) const;
  /// How much of the distance range (0..0.5 from the edge) one screen pixel spans at `fontSize`.
  static float DistancePerPixel(float fontSize);

  /// Distances in alpha (0.5 on the edge, more inside), white in colour.
  [[nodiscard]] const ImageData& Image() const { return _image; }
  /// Changes whenever pixels are added, so the renderer knows to upload again.
  [[nodiscard]] std::uint32_t Revision() const { return _revision; }
  /// Changes when a full atlas is cleared; glyphs taken before then are stale.
  [[nodiscard]] std::uint32_t Epoch() const { return _epoch; }

 private:
  struct Faces;
  GlyphInfo Rasterise(FontFace face, int index);
  bool Place(int width, int height, int& x, int& y);
  void Reset();

  std::unique_ptr<Faces> _faces;
  std::unordered_map<std::uint64_t, GlyphInfo> _glyphs;
  ImageData _image;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  std::uint32_t _revision = 1;
  std::uint32_t _epoch = 1;
};

}  // namespace Gearvolt
