/*
 * A plain value type of one corner and a size: the far edges are computed as X + Width and Y +
 * Height, and operations return new values instead of changing the rectangle.
 */
#pragma once
/// Rectangles of the interface, in pixels with the origin top left and Y down.

#include <algorithm>
#include <cstdint>

#include "platform/Core/Math.h"
#include "platform/Graphics/Color.h"

namespace Gearvolt {

struct Rect {
  float X = 0.0f;
  float Y = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;

  [[nodiscard]] Vector2 Min() const { return {X, Y}; }
  [[nodiscard]] Vector2 Max() const { return {X + Width, Y + Height}; }
  [[nodiscard]] Vector2 Size() const { return {Width, Height}; }
  [[nodiscard]] Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
  // The left and top edges count and the right and bottom do not, so a point on the border of two
  // adjoining boxes belongs to one.
  [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
  [[nodiscard]] bool Inside(const Rect& outer, float slack = 0.01f) const {
    return X >= outer.X - slack && Y >= outer.Y - slack && X + Width <= outer.X + outer.Width + slack &&
           Y + Height <= outer.Y + outer.Height + slack;
  }
  // Boxes that do not overlap give a zero size, not a negative one: 0..10 against 20..30 has x0 =
  // 20, x1 = 10 and width 0.
  [[nodiscard]] Rect Intersect(const Rect& o) const {
    const float x0 = std::max(X, o.X), y0 = std::max(Y, o.Y);
    const float x1 = std::min(X + Width, o.X + o.Width), y1 = std::min(Y + Height, o.Y + o.Height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  [[nodiscard]] Rect Inset(float by) const { return {X + by, Y + by, Width - 2 * by, Height - 2 * by}; }
  [[nodiscard]] Rect Offset(Vector2 by) const { return {X + by.x, Y + by.y, Width, Height}; }
  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace Gearvolt
