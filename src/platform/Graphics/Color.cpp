/*
 * Packs float colours into 32-bit words with red in the top byte, unpacks them and blends them.
 */
#include "platform/Graphics/Color.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {

std::uint32_t Color::ToRgba() const {
  // Clamping first keeps a bright 1.3 at 255 instead of spilling into the next byte; 0.5 gives
  // 127.5, rounded to 128.
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return (byte(R) << 24) | (byte(G) << 16) | (byte(B) << 8) | byte(A);
}

Color Color::FromRgba(std::uint32_t rgba) {
  auto unit = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
  return {unit(24), unit(16), unit(8), unit(0)};
}

Color Color::Lerp(Color a, Color b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

}  // namespace Gearvolt
