/*
 * Turns shapes into the vertices, indices and batches of one draw list. A drawing method ends up
 * calling Use, which sets the pen and picks a batch, and only then adds vertices and triangles,
 * since triangles are counted into the last batch. Soft edges are geometry: a rim of triangles
 * runs from the full colour to the same colour at zero alpha. Rounded shapes are outlined into the
 * shared _scratch, then filled by ConvexFill.
 */
#include "platform/Ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {
namespace {

constexpr float Pi = 3.14159265358979f;

// Lists the outline clockwise on screen, starting with the top right corner. A radius above half
// the shorter side is cut to that half, which gives a pill.
void RoundedOutline(const Rect& rect, float radius, std::vector<Vector2>& points) {
  points.clear();
  radius = std::clamp(radius, 0.0f, std::min(rect.Width, rect.Height) * 0.5f);
  // Detail grows with the square root of the radius: 16 pixels give 8 steps, or 9 points a corner,
  // and from 64 on it stays at 16 steps. Below half a pixel a corner is a single point.
  const int steps = radius < 0.5f ? 0 : std::clamp(static_cast<int>(std::sqrt(radius) * 2.0f), 2, 16);
  const Vector2 centers[4] = {{rect.X + rect.Width - radius, rect.Y + radius},
                              {rect.X + rect.Width - radius, rect.Y + rect.Height - radius},
                              {rect.X + radius, rect.Y + rect.Height - radius},
                              {rect.X + radius, rect.Y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const float angle =
          (static_cast<float>(corner) - 1.0f + (steps ? static_cast<float>(i) / steps : 0.5f)) * Pi * 0.5f;
      points.push_back(centers[corner] + radius * Vector2(std::cos(angle), std::sin(angle)));
      if (steps == 0) break;
    }
  }
}

}  // namespace

// Shading and outline travel with each vertex, so only a new clip or a second texture forces a new
// batch.
void Painter::Use(TextureRef texture, Shading2D shading, std::uint32_t outline, float outlineWidth) {
  _pen.Shading = shading;
  _pen.OutlineRgba = outline;
  _pen.OutlineWidth = outlineWidth;
  const Vector4 clip{_clip.X, _clip.Y, _clip.Width, _clip.Height};
  const bool reads = shading != Shading2D::Flat;
  if (!_list.Batches.empty()) {
    Batch2D& last = _list.Batches.back();
    const bool lastReads = last.Texture.Source != TextureRef::Kind::None;
    // A plate opens a batch without a texture, a glyph then claims it for the atlas, and a
    // following plate still joins it; an image with another texture starts a new one. Only the
    // last batch is considered, because joining an earlier one would change the drawing order.
    if (last.Clip == clip && (!reads || !lastReads || last.Texture == texture)) {
      if (reads) last.Texture = texture;  // flat shapes so far read nothing, so any texture suits them
      return;
    }
  }
  Batch2D batch;
  batch.Texture = reads ? texture : TextureRef{};
  batch.Clip = clip;
  // The batch starts empty at the end of the index list and grows as AddTriangle appends to it.
  batch.FirstIndex = static_cast<std::uint32_t>(_list.Indices.size());
  _list.Batches.push_back(batch);
}

std::uint32_t Painter::AddVertex(Vector2 position, Vector2 uv, std::uint32_t rgba) {
  Vertex2D vertex = _pen;
  vertex.Position = position;
  vertex.Uv = uv;
  vertex.Rgba = rgba;
  _list.Vertices.push_back(vertex);
  return static_cast<std::uint32_t>(_list.Vertices.size() - 1);
}

void Painter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  _list.Indices.insert(_list.Indices.end(), {a, b, c});
  _list.Batches.back().IndexCount += 3;
}

// Fills a fan around the centroid and adds the soft rim. The points must form a convex shape, or
// the fan would spill outside it.
void Painter::ConvexFill(const std::vector<Vector2>& points, Color color, float feather) {
  const std::size_t n = points.size();
  // Tested before Use, so an invisible shape does not leave an empty batch behind.
  if (n < 3 || color.A * _alpha <= 0.0f) return;
  Use({}, Shading2D::Flat);
  Vector2 centroid{0.0f};
  for (Vector2 p : points) centroid += p;
  centroid /= static_cast<float>(n);
  const std::uint32_t solid = Pack(color), clear = Pack(color.WithAlpha(0.0f));
  const std::uint32_t middle = AddVertex(centroid, {0, 0}, solid);
  const std::uint32_t first = static_cast<std::uint32_t>(_list.Vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p = points[i], prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
    auto outward = [&](Vector2 a, Vector2 b) {
      Vector2 d = b - a;
      // Repeated points have no direction; a zero normal avoids normalising a zero vector.
      Vector2 normal = glm::length(d) > 1e-6f ? glm::normalize(Vector2(d.y, -d.x)) : Vector2(0.0f);
      // Turned away from the centroid, so the points may run either way round.
      return glm::dot(normal, (a + b) * 0.5f - centroid) < 0.0f ? -normal : normal;
    };
    const Vector2 n1 = outward(prev, p), n2 = outward(p, next);
    // Moves the corner equally far from both edges. At a right angle the dot product is 0 and the
    // sum of the normals is used whole; on a straight run it is 1 and the sum is halved. The floor
    // of 0.2 stops very sharp corners from growing long spikes.
    const Vector2 miter = (n1 + n2) / std::max(0.2f, 1.0f + glm::dot(n1, n2));
    // Half the feather lies inside the outline and half outside, so softening does not change the
    // apparent size. The solid and clear vertices alternate, which the index arithmetic below
    // relies on.
    AddVertex(p - miter * feather * 0.5f, {0, 0}, solid);
    AddVertex(p + miter * feather * 0.5f, {0, 0}, clear);
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % static_cast<std::uint32_t>(n);
    // The modulo closes the ring: with 4 points, the last one joins vertices 6 and 7 to vertices 0
    // and 1, counted from `first`.
    const std::uint32_t in0 = first + 2 * i, out0 = in0 + 1, in1 = first + 2 * j, out1 = in1 + 1;
    AddTriangle(middle, in0, in1);
    AddTriangle(in0, out0, out1);
    AddTriangle(in0, out1, in1);
  }
}

void Painter::RoundedRect(const Rect& rect, float radius, Color color, float feather) {
  // Also drops a negative size, such as a plate's face when the plate is shorter than its lip.
  if (rect.Width <= 0.0f || rect.Height <= 0.0f) return;
  RoundedOutline(rect, radius, _scratch);
  ConvexFill(_scratch, color, feather);
}

void Painter::Shadow(const Rect& rect, float radius, Color color, float blur) {
  RoundedOutline(rect, radius + blur * 0.25f, _scratch);
  // The feather is centred on the edge, so doubling it makes the fade reach `blur` pixels
  // outwards: a blur of 10 fades over 20 pixels, 10 of them inside. At least one pixel is kept for
  // a smooth edge.
  ConvexFill(_scratch, color, std::max(1.0f, blur * 2.0f));
}

void Painter::Arc(Vector2 center, float inner, float outer, float startDegrees, float sweepDegrees, Color color) {
  sweepDegrees = std::clamp(sweepDegrees, 0.0f, 360.0f);
  if (sweepDegrees <= 0.0f || outer <= 0.0f || color.A * _alpha <= 0.0f) return;
  Use({}, Shading2D::Flat);
  // A full circle of radius 100 takes 42 steps and a quarter of it 12.
  const int steps = std::max(3, static_cast<int>(std::sqrt(outer) * 4.0f * sweepDegrees / 360.0f) + 2);
  const std::uint32_t solid = Pack(color), clear = Pack(color.WithAlpha(0.0f));
  // Four rims make three bands: a one-pixel fade in, the solid body and a one-pixel fade out.
  const float rims[4] = {std::max(0.0f, inner - 0.5f), inner + 0.5f, outer - 0.5f, outer + 0.5f};
  const std::uint32_t first = static_cast<std::uint32_t>(_list.Vertices.size());
  for (int i = 0; i <= steps; ++i) {
    // Subtracting 90 degrees puts zero at twelve o'clock, and with Y down the angle grows
    // clockwise.
    const float angle = (startDegrees + sweepDegrees * static_cast<float>(i) / steps - 90.0f) * Pi / 180.0f;
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    for (int r = 0; r < 4; ++r) {
      const bool faded = (r == 0 && inner > 0.0f) || r == 3;
      // For a pie the two inner rims collapse onto the centre and stay solid, so the first band
      // has no area and the second becomes a fan.
      AddVertex(center + direction * (inner <= 0.0f && r < 2 ? 0.0f : rims[r]), {0, 0}, faded ? clear : solid);
    }
  }
  for (int i = 0; i < steps; ++i) {
    for (std::uint32_t r = 0; r < 3; ++r) {
      // Each step added 4 vertices, so `b` is the same rim one step further on. A full circle
      // repeats its first direction at the end instead of wrapping.
      const std::uint32_t a = first + static_cast<std::uint32_t>(i) * 4 + r, b = a + 4;
      AddTriangle(a, b, b + 1);
      AddTriangle(a, b + 1, a + 1);
    }
  }
}

void Painter::Image(const Rect& rect, const std::shared_ptr<const Texture>& texture, Vector4 uv, Color color) {
  // Reuses the slot of a texture already listed, so repeated draws of one picture can share a
  // batch. The reference stores this index, so the list's order must not change.
  std::uint32_t place = 0;
  while (place < _list.Textures.size() && _list.Textures[place] != texture) ++place;
  if (place == _list.Textures.size()) _list.Textures.push_back(texture);
  Image(rect, {TextureRef::Kind::Pixels, place}, uv, color);
}

void Painter::Image(const Rect& rect, TextureRef texture, Vector4 uv, Color color) {
  // Without a source this is a plain rectangle in `color`.
  Use(texture, texture.Source == TextureRef::Kind::None ? Shading2D::Flat : Shading2D::Textured);
  const std::uint32_t rgba = Pack(color);
  const std::uint32_t a = AddVertex(rect.Min(), {uv.x, uv.y}, rgba);
  AddVertex({rect.X + rect.Width, rect.Y}, {uv.z, uv.y}, rgba);
  AddVertex(rect.Max(), {uv.z, uv.w}, rgba);
  AddVertex({rect.X, rect.Y + rect.Height}, {uv.x, uv.w}, rgba);
  AddTriangle(a, a + 1, a + 2);
  AddTriangle(a, a + 2, a + 3);
}

void Painter::Glyph(const Rect& quad, Vector4 uv, Color color, Color outline, float outlineWidth) {
  // The outline passes through Pack as well, so it fades with the group's alpha just as the fill
  // does.
  Use({TextureRef::Kind::GlyphAtlas, 0}, Shading2D::DistanceField, outlineWidth > 0.0f ? Pack(outline) : 0,
      outlineWidth);
  const std::uint32_t rgba = Pack(color);
  const std::uint32_t a = AddVertex(quad.Min(), {uv.x, uv.y}, rgba);
  AddVertex({quad.X + quad.Width, quad.Y}, {uv.z, uv.y}, rgba);
  AddVertex(quad.Max(), {uv.z, uv.w}, rgba);
  AddVertex({quad.X, quad.Y + quad.Height}, {uv.x, uv.w}, rgba);
  AddTriangle(a, a + 1, a + 2);
  AddTriangle(a, a + 2, a + 3);
}

}  // namespace Gearvolt
