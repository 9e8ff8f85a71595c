#pragma once
/// Plates and pictures: rounded rectangles drawn as geometry (crisp at any scale) with an
/// optional soft shadow and lip, textured quads, and fills that show a fraction horizontally,
/// vertically or round a dial.

#include "platform/Ui/Widget.h"

namespace Gearvolt {

/// The look of a rounded plate; lengths in canvas units.
struct Plate {
  Color Face;
  float Radius = 0.0f;
  Color Shadow{0.0f, 0.0f, 0.0f, 0.0f};
  float ShadowBlur = 0.0f;
  Vector2 ShadowOffset{0.0f, 6.0f};
  Color Lip{0.0f, 0.0f, 0.0f, 0.0f};  // a darker band under the face, as on a key
  float LipHeight = 0.0f;
  Color Border{0.0f, 0.0f, 0.0f, 0.0f};
  float BorderWidth = 0.0f;

  /// Draws in `rect` (screen pixels) at `unit` pixels per canvas unit; `sink` 0..1 presses
  /// the face down onto its lip.
  void Draw(Painter& painter, const Rect& rect, float unit, float sink = 0.0f) const;
};

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial };

class Image : public Widget {
 public:
  Plate Look;
  FillMethod Fill = FillMethod::None;
  float FillAmount = 1.0f;  // 0..1
  /// Radial fills: the ring's thickness in canvas units; 0 fills a pie.
  float RingWidth = 0.0f;
  /// An image from the renderer (an icon or avatar rendered from a model); none draws the plate.
  TextureRef Texture;
  /// A picture in memory (a tiled pattern, a blurred copy), drawn in place of `Texture`.
  std::shared_ptr<Gearvolt::Texture> Pixels;
  Vector4 Uv{0.0f, 0.0f, 1.0f, 1.0f};

  Image() = default;
  explicit Image(Plate look) : Look(look) {}

 protected:
  void Draw(Painter& painter) override;
};

}  // namespace Gearvolt
