#include "platform/Ui/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Gearvolt {
namespace {

float DistanceSquared(Vector2 p, const OutlineSegment& s) {
  const Vector2 d = s.B - s.A;
  const float length = glm::dot(d, d);
  const float t = length > 0.0f ? std::clamp(glm::dot(p - s.A, d) / length, 0.0f, 1.0f) : 0.0f;
  const Vector2 gap = p - (s.A + d * t);
  return glm::dot(gap, gap);
}

/// Where the outline crosses the row at height `y`, with the direction of each crossing, sorted
/// by x. The winding number at x is the sum of the directions of the crossings right of it.
void Crossings(float y, const std::vector<OutlineSegment>& outline, std::vector<std::pair<float, int>>& out) {
  out.clear();
  for (const OutlineSegment& s : outline) {
    if ((s.A.y <= y) == (s.B.y <= y)) continue;
    out.emplace_back(s.A.x + (y - s.A.y) / (s.B.y - s.A.y) * (s.B.x - s.A.x), s.B.y > s.A.y ? 1 : -1);
  }
  std::sort(out.begin(), out.end());
}

/// The squared distance to the nearest segment, or `limit` when none is closer than that.
float Nearest(Vector2 p, const std::vector<OutlineSegment>& outline, float limit) {
  float best = limit;
  for (const OutlineSegment& s : outline) {
    const Vector2 low = glm::min(s.A, s.B), high = glm::max(s.A, s.B);
    const Vector2 gap = glm::max(glm::max(low - p, p - high), Vector2(0.0f));
    if (glm::dot(gap, gap) >= best) continue;  // its bounds are already too far
    best = std::min(best, DistanceSquared(p, s));
  }
  return best;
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
  // Beyond this distance every value clamps, so nearer segments are all that matter.
  const float reach = std::max(onEdge, 255.0f - onEdge) / perPixel + 1.0f;
  std::vector<std::pair<float, int>> crossings;
  for (int row = 0; row < field.Height; ++row) {
    const float y = static_cast<float>(field.Top + row) + 0.5f;
    Crossings(y, outline, crossings);
    int winding = 0;
    for (const auto& crossing : crossings) winding += crossing.second;
    std::size_t passed = 0;
    for (int col = 0; col < field.Width; ++col) {
      const Vector2 p{static_cast<float>(field.Left + col) + 0.5f, y};
      while (passed < crossings.size() && crossings[passed].first <= p.x) winding -= crossings[passed++].second;
      const float distance = std::sqrt(Nearest(p, outline, reach * reach)) * (winding != 0 ? 1.0f : -1.0f);
      field.Values[static_cast<std::size_t>(row) * static_cast<std::size_t>(field.Width) +
                   static_cast<std::size_t>(col)] =
          static_cast<std::uint8_t>(std::clamp(onEdge + distance * perPixel + 0.5f, 0.0f, 255.0f));
    }
  }
  return field;
}

}  // namespace Gearvolt
