#include "platform/Ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {
namespace {

float DistanceSquared(Vector2 p, const OutlineSegment& s) {
  const Vector2 d = s.B - s.A;
  const float length = glm::dot(d, d);
  const float t = length > 0.0f ? std::clamp(glm::dot(p - s.A, d) / length, 0.0f, 1.0f) : 0.0f;
  const Vector2 gap = p - (s.A + d * t);
  return glm::dot(gap, gap);
}

/// Non-zero winding: inside when the outline winds round the point.
bool Inside(Vector2 p, const std::vector<OutlineSegment>& outline) {
  int winding = 0;
  for (const OutlineSegment& s : outline) {
    if ((s.A.y <= p.y) == (s.B.y <= p.y)) continue;
    const float x = s.A.x + (p.y - s.A.y) / (s.B.y - s.A.y) * (s.B.x - s.A.x);
    if (x > p.x) winding += s.B.y > s.A.y ? 1 : -1;
  }
  return winding != 0;
}

}  // namespace

DistanceField DistanceField::FromOutline(const std::vector<OutlineSegment>& outline, float padding, float onEdge,
                                         float perPixel) {
  DistanceField field;
  if (outline.empty()) return field;
  Vector2 low{1e9f}, high{-1e9f};
  for (const OutlineSegment& s : outline) {
    low = glm::min(low, glm::min(s.A, s.B));
    high = glm::max(high, glm::max(s.A, s.B));
  }
  const int pad = static_cast<int>(std::ceil(padding));
  field.Left = static_cast<int>(std::floor(low.x)) - pad;
  field.Top = static_cast<int>(std::floor(low.y)) - pad;
  field.Width = static_cast<int>(std::ceil(high.x)) + pad - field.Left;
  field.Height = static_cast<int>(std::ceil(high.y)) + pad - field.Top;
  field.Values.resize(static_cast<std::size_t>(field.Width) * static_cast<std::size_t>(field.Height));
  for (int row = 0; row < field.Height; ++row) {
    for (int col = 0; col < field.Width; ++col) {
      const Vector2 p{static_cast<float>(field.Left + col) + 0.5f, static_cast<float>(field.Top + row) + 0.5f};
      float nearest = 1e18f;
      for (const OutlineSegment& s : outline) nearest = std::min(nearest, DistanceSquared(p, s));
      const float distance = std::sqrt(nearest) * (Inside(p, outline) ? 1.0f : -1.0f);
      field.Values[static_cast<std::size_t>(row * field.Width + col)] =
          static_cast<std::uint8_t>(std::clamp(onEdge + distance * perPixel + 0.5f, 0.0f, 255.0f));
    }
  }
  return field;
}

}  // namespace Gearvolt
