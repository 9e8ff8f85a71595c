/*
 * Replaces the image's picture with a box-blurred copy built pixel by pixel on the processor,
 * leaving the source texture unchanged.
 */
#include "game/Frontend/Widgets/HandleBlurTexture.h"

#include <algorithm>

#include "platform/Core/Log.h"

namespace Gearvolt {

std::shared_ptr<Texture> HandleBlurTexture::Blurred(const Texture& source, int n) {
  const int width = source.Width(), height = source.Height();
  // A negative radius would leave the sampling loops empty and every pixel zero.
  n = std::max(n, 0);
  // The default radius of 5 gives 11 x 11 = 121 samples for each pixel; 0 gives 1, a plain copy.
  const float window = static_cast<float>((2 * n + 1) * (2 * n + 1));
  auto result = std::make_shared<Texture>(width, height);
  result->Repeat = source.Repeat;
  result->Smooth = source.Smooth;
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      Vector4 sum{0.0f};
      for (int l = -n; l <= n; ++l) {
        for (int k = -n; k <= n; ++k) {
          sum += source.GetPixel(std::clamp(i + k, 0, width - 1), std::clamp(j + l, 0, height - 1)).ToVector();
        }
      }
      sum /= window;
      result->SetPixel(i, j, {sum.x, sum.y, sum.z, sum.w});
    }
  }
  result->Apply();
  return result;
}

void HandleBlurTexture::Start() {
  if (!rawImage) return;
  if (!rawImage->Pixels) {
    Log::Warning("{}: no picture in memory to blur", Object().Name);
    return;
  }
  rawImage->Pixels = Blurred(*rawImage->Pixels, blurSize);
}

}  // namespace Gearvolt
