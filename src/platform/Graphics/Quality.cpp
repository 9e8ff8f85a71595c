/*
 * Holds one level and its settings for the whole process, starting at Low; both SetLevel forms end
 * in the same place, which changes the two together so that they agree.
 */
#include "platform/Graphics/Quality.h"

namespace Gearvolt {
namespace {

struct QualityState {
  QualityLevel Level = QualityLevel::Low;
  QualitySettings Settings = QualitySettings::For(QualityLevel::Low);
};

QualityState& State() {
  static QualityState state;
  return state;
}

}  // namespace

QualitySettings QualitySettings::For(QualityLevel level) {
  // Low is simply the default values of the struct, so editing a default there changes Low.
  if (level == QualityLevel::Low) return {};
  return {.ShadowMap = true,
          .ShadowMapSize = 2048,
          .BlobShadows = false,
          .Bloom = true,
          .Msaa = 4,
          .RenderScale = 1.0f,
          .VertexLighting = false};
}

QualityLevel Quality::Level() { return State().Level; }

void Quality::SetLevel(int level) { SetLevel(level == 0 ? QualityLevel::Low : QualityLevel::High); }

void Quality::SetLevel(QualityLevel level) {
  State().Level = level;
  State().Settings = QualitySettings::For(level);
}

// The reference stays valid and shows later level changes.
const QualitySettings& Quality::Current() { return State().Settings; }

}  // namespace Gearvolt
