#pragma once
/// Swaps an image's picture for a softly blurred copy when it starts, as for a backdrop.

#include <memory>

#include "platform/Graphics/Texture.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {

struct HandleBlurTextureDesign {
  Handle<Image> rawImage;
  int blurSize = 5;
};

class HandleBlurTexture final : public Component, public Designed<HandleBlurTextureDesign> {
 public:
  /// Each pixel the average of the (2n+1)² square around it; edge pixels repeat past the border.
  [[nodiscard]] static std::shared_ptr<Texture> Blurred(const Texture& source, int n);

 protected:
  void Start() override;
};

}  // namespace Gearvolt
