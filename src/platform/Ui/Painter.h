#pragma once
/// Fills a draw list with interface shapes: anti-aliased convex geometry (rounded rectangles,
/// soft shadows, arcs), images and distance-field glyphs, batched by texture and clip.

#include <vector>

#include "platform/Graphics/DrawList2D.h"
#include "platform/Ui/Rect.h"

namespace Gearvolt {

class Painter {
 public:
  explicit Painter(DrawList2D& list) : _list(list) {}

  /// Everything drawn from now on is cut to `clip`.
  void SetClip(const Rect& clip) { _clip = clip; }
  [[nodiscard]] const Rect& Clip() const { return _clip; }
  /// Multiplies every colour's alpha, for fading groups.
  void SetAlpha(float alpha) { _alpha = alpha; }
  [[nodiscard]] float Alpha() const { return _alpha; }

  /// A rectangle with corners of `radius` pixels and an edge `feather` pixels soft.
  void RoundedRect(const Rect& rect, float radius, Color color, float feather = 1.0f);
  /// A soft shadow under a rounded rectangle: `blur` pixels of fall-off around it.
  void Shadow(const Rect& rect, float radius, Color color, float blur);
  /// A ring sector, angles in degrees clockwise from twelve o'clock; inner 0 gives a pie.
  void Arc(Vector2 center, float inner, float outer, float startDegrees, float sweepDegrees, Color color);
  void Image(const Rect& rect, TextureRef texture, Vector4 uv, Color color);
  /// A texture in memory; the draw list holds it until it is drawn.
  void Image(const Rect& rect, const std::shared_ptr<const Texture>& texture, Vector4 uv, Color color);
  /// A glyph quad from the atlas; `edge` is the distance per pixel, for a crisp rim.
  void Glyph(const Rect& quad, Vector4 uv, Color color, Color outline, float outlineWidth);

  /// A convex outline filled solid, with a soft rim `feather` wide centred on it.
  void ConvexFill(const std::vector<Vector2>& points, Color color, float feather);

 private:
  void Use(TextureRef texture, Shading2D shading, std::uint32_t outline = 0, float outlineWidth = 0.0f);
  std::uint32_t AddVertex(Vector2 position, Vector2 uv, std::uint32_t rgba);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  [[nodiscard]] std::uint32_t Pack(Color color) const { return color.WithAlpha(color.A * (_alpha)).ToRgba(); }

  DrawList2D& _list;
  Rect _clip{0.0f, 0.0f, 1e9f, 1e9f};
  float _alpha = 1.0f;
  std::vector<Vector2> _scratch;
  Vertex2D _pen{};  // the shading and outline that new vertices take
};

}  // namespace Gearvolt
