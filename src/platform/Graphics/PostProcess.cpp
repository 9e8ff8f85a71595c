#include "platform/Graphics/PostProcess.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {

float PostProcess::BlurAt(float depth) const {
  if (!DepthOfField) return 0.0f;
  if (FocusDistance <= FocalLength) return MaxBlur;
  // Circle of confusion on a 24 mm high sensor, scaled to a 720-pixel picture.
  const float coc = FocalLength * FocalLength / (Aperture * (FocusDistance - FocalLength)) *
                    std::abs(depth - FocusDistance) / std::max(depth, 1e-3f);
  return std::min(coc / 0.024f * 720.0f, MaxBlur);
}

bool PostProcess::Blurs() const { return DepthOfField && BlurAt(1000.0f) > 0.75f; }

}  // namespace Gearvolt
