/*
 * Fills textures lazily. Constructing one only stores a painter function; the first call that
 * reads or writes a pixel runs it over the whole image and drops it, and from then on the byte
 * vector is the only source. The shared noise and dot textures take the same path and live in
 * static locals, while stripes are built anew on each call.
 */
#include "platform/Graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {
namespace {

std::uint64_t NextTextureId() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

// Sizes below 1 become 1, which keeps the clamp ranges in GetPixel valid.
Texture::Texture(int width, int height, Painter paint)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _painter(std::move(paint)), _id(NextTextureId()) {}

Texture::Texture(int width, int height, Color fill) : Texture(width, height, [fill](int, int) { return fill; }) {}

void Texture::Paint() const {
  if (!_painter) return;
  _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const std::uint32_t rgba = _painter(x, y).ToRgba();
      std::uint8_t* pixel =
          &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
      // Shifts of 24, 16, 8 and 0 store red first whatever the machine's byte order: 0x11223344
      // becomes 11 22 33 44.
      for (int c = 0; c < 4; ++c) pixel[c] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
    }
  }
  // An empty painter marks the pixels as painted, so a later call cannot overwrite edits.
  _painter = nullptr;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
  Paint();
  return _pixels;
}

Color Texture::GetPixel(int x, int y) const {
  const std::vector<std::uint8_t>& pixels = Pixels();
  // Points outside read the nearest edge pixel, whereas SetPixel ignores them.
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  const std::uint8_t* p =
      &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
  return Color::FromRgba((std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3]);
}

void Texture::SetPixel(int x, int y, Color color) {
  // Must come before the edit, or the first read would paint over it.
  Paint();
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const std::uint32_t rgba = color.ToRgba();
  std::uint8_t* p =
      &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
  for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
}

std::shared_ptr<Texture> TextureKit::Stripes(Color a, Color b, int bands) {
  const int width = 16 * std::max(bands, 1);
  // Each band is 16 pixels wide: with 4 bands the width is 64, and x = 20 falls in band 1, which
  // is odd and takes b.
  return Texture::Make(width, 4, [=](int x, int) { return (x / 16) % 2 == 0 ? a : b; });
}

std::shared_ptr<Texture> TextureKit::Noise() {
  static const std::shared_ptr<Texture> noise = Texture::Make(64, 64, [](int x, int y) {
    // Sums of sines on a whole number of periods, so the noise tiles seamlessly.
    constexpr float Tau = 6.2831853f / 64.0f;
    const float fx = static_cast<float>(x) * Tau;
    const float fy = static_cast<float>(y) * Tau;
    // The amplitudes add up to 0.42, so v stays between about 0.08 and 0.92.
    const float v = 0.5f + 0.18f * std::sin(3.0f * fx + 1.7f * std::sin(2.0f * fy)) +
                    0.14f * std::sin(5.0f * fy + 2.3f * std::sin(3.0f * fx)) + 0.1f * std::sin(7.0f * (fx + fy));
    const float value = std::clamp(v, 0.0f, 1.0f);
    return Color{value, value, value, 1.0f};
  });
  return noise;
}

std::shared_ptr<Texture> TextureKit::SoftDot() {
  static const std::shared_ptr<Texture> dot = Texture::Make(32, 32, [](int x, int y) {
    // Half a pixel is added to measure from pixel centres, so columns 0 and 31 give -0.96875 and
    // 0.96875 and the dot is symmetric.
    const float dx = (static_cast<float>(x) + 0.5f) / 16.0f - 1.0f;
    const float dy = (static_cast<float>(y) + 0.5f) / 16.0f - 1.0f;
    const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
    return Color{1.0f, 1.0f, 1.0f, fade * fade * (3.0f - 2.0f * fade)};
  });
  // Set on every call, so a caller who turns Repeat on for this shared texture loses that at the
  // next call.
  dot->Repeat = false;
  return dot;
}

}  // namespace Gearvolt
