#pragma once
/// Effects on the finished picture of a camera: bloom, saturation and depth of field.

namespace Gearvolt {

struct PostProcess {
  /// Glow around what is brighter than the threshold; needs a quality that allows bloom.
  float BloomIntensity = 0.7f;
  float BloomThreshold = 0.85f;
  /// -100 is grey, 0 unchanged, 100 twice as vivid.
  float Saturation = 0.0f;
  /// A thin lens: what is far from the focus distance blurs. A focus distance at or below the
  /// focal length blurs everything.
  bool DepthOfField = true;
  float FocusDistance = 2.3f;
  float FocalLength = 0.02f;  // metres
  float Aperture = 8.0f;      // f-number
  /// The largest blur, in pixels of a 720-pixel-high picture.
  float MaxBlur = 9.0f;

  /// The blur radius at `depth` metres, in pixels of a 720-pixel-high picture.
  [[nodiscard]] float BlurAt(float depth) const;
  /// Whether any part of the picture blurs at all.
  [[nodiscard]] bool Blurs() const;
};

}  // namespace Gearvolt
