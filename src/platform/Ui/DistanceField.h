#pragma once
/// Signed distance fields of closed outlines, as the glyph atlas stores them: a byte per pixel,
/// `onEdge` on the outline, higher inside, falling by `perPixel` for each pixel of distance.

#include <cstdint>
#include <vector>

#include "platform/Core/Math.h"

namespace Gearvolt {

/// A straight piece of an outline, in pixels, Y down.
struct OutlineSegment {
  Vector2 A, B;
};

struct DistanceField {
  int Left = 0, Top = 0;  // pixel of the first value, relative to the outline's origin
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Values;  // rows from the top

  /// The field round `outline` (closed contours, non-zero winding), `padding` pixels wider on
  /// every side than the outline's bounds.
  static DistanceField FromOutline(const std::vector<OutlineSegment>& outline, float padding, float onEdge,
                                   float perPixel);
};

}  // namespace Gearvolt
