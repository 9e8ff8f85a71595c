#pragma once
/// Images that materials sample: RGBA pixels in memory, painted on first use, editable per pixel.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Graphics/Color.h"

namespace Gearvolt {

class Texture {
 public:
  using Painter = std::function<Color(int x, int y)>;

  /// A texture whose pixels `paint` fills the first time they are read.
  Texture(int width, int height, Painter paint);
  Texture(int width, int height, Color fill = Color::White());
  static std::shared_ptr<Texture> Make(int width, int height, Painter paint) {
    return std::make_shared<Texture>(width, height, std::move(paint));
  }

  [[nodiscard]] int Width() const { return _width; }
  [[nodiscard]] int Height() const { return _height; }
  [[nodiscard]] Color GetPixel(int x, int y) const;
  /// Takes effect on screen after Apply.
  void SetPixel(int x, int y, Color color);
  /// Hands the edited pixels to the renderer.
  void Apply() { ++_revision; }
  /// RGBA bytes, rows from the top.
  [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const;
  /// Grows with each Apply, so the renderer knows when to upload again.
  [[nodiscard]] std::uint64_t Revision() const { return _revision; }
  /// Unique for the life of the process; the renderer keys its copies on it.
  [[nodiscard]] std::uint64_t Id() const { return _id; }

  bool Repeat = true;
  bool Smooth = true;

 private:
  void Paint() const;

  int _width;
  int _height;
  mutable Painter _painter;
  mutable std::vector<std::uint8_t> _pixels;
  std::uint64_t _revision = 1;
  std::uint64_t _id;
};

/// Textures that many materials share, each made the first time it is asked for. A static class.
class TextureKit {
 public:
  TextureKit() = delete;

  /// Bands across U: tread plates, hazard stripes.
  static std::shared_ptr<Texture> Stripes(Color a, Color b, int bands = 4);
  /// Soft value noise that tiles, grey around white: beams, energy, smoke.
  static std::shared_ptr<Texture> Noise();
  /// A round spot that fades to clear at its rim: sparks, glows, smoke puffs.
  static std::shared_ptr<Texture> SoftDot();
};

}  // namespace Gearvolt
