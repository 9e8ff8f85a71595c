#pragma once
/// Colours as the artist picks them: sRGB components 0..1 with straight alpha.

#include <cstdint>

#include "platform/Core/Math.h"

namespace Gearvolt {

struct Color {
  float R = 1.0f;
  float G = 1.0f;
  float B = 1.0f;
  float A = 1.0f;

  /// From 0xRRGGBB, the way colours are written in the style guide.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  /// The same colour, each component times `factor` (alpha kept).
  [[nodiscard]] constexpr Color Scaled(float factor) const { return {R * factor, G * factor, B * factor, A}; }
  [[nodiscard]] Vector4 ToVector() const { return {R, G, B, A}; }
  /// Packed as 0xRRGGBBAA, components clamped.
  [[nodiscard]] std::uint32_t ToRgba() const;
  static Color FromRgba(std::uint32_t rgba);
  static Color Lerp(Color a, Color b, float t);

  bool operator==(const Color&) const = default;
};

}  // namespace Gearvolt
