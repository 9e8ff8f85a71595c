#pragma once
/// Rectangles and colours of the interface, in pixels with the origin top left and Y down.

#include <algorithm>
#include <cstdint>

#include "platform/Core/Math.h"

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
  [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
  [[nodiscard]] bool Inside(const Rect& outer, float slack = 0.01f) const {
    return X >= outer.X - slack && Y >= outer.Y - slack && X + Width <= outer.X + outer.Width + slack &&
           Y + Height <= outer.Y + outer.Height + slack;
  }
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

/// A colour with straight alpha, each channel 0..1.
struct Color {
  float R = 1.0f, G = 1.0f, B = 1.0f, A = 1.0f;

  /// From 0xRRGGBB, opaque.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  [[nodiscard]] constexpr Color Faded(float factor) const { return {R, G, B, A * factor}; }
  /// Darker (factor < 1) or lighter (factor > 1), keeping alpha.
  [[nodiscard]] Color Shade(float factor) const {
    return {std::clamp(R * factor, 0.0f, 1.0f), std::clamp(G * factor, 0.0f, 1.0f), std::clamp(B * factor, 0.0f, 1.0f),
            A};
  }
  /// As the draw list keeps it: 0xRRGGBBAA.
  [[nodiscard]] std::uint32_t Packed() const {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(R) << 24 | byte(G) << 16 | byte(B) << 8 | byte(A);
  }
  bool operator==(const Color&) const = default;
};

}  // namespace Gearvolt
