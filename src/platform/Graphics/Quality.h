#pragma once
/// Quality presets: Low is the first-run setting and must look good; High adds a shadow map,
/// bloom and anti-aliasing.

#include <cstdint>

namespace Gearvolt {

enum class QualityLevel : std::uint8_t { Low = 0, High = 1 };

struct QualitySettings {
  bool ShadowMap = false;
  int ShadowMapSize = 2048;
  /// Soft dark spots under things, where there is no shadow map.
  bool BlobShadows = true;
  bool Bloom = false;
  /// Samples a pixel for anti-aliasing; 1 is none.
  int Msaa = 1;

  static QualitySettings For(QualityLevel level);
};

/// The quality of this process. A static class.
class Quality {
 public:
  Quality() = delete;

  [[nodiscard]] static QualityLevel Level();
  /// Level 0 is Low; any other is High.
  static void SetLevel(int level);
  static void SetLevel(QualityLevel level);
  [[nodiscard]] static const QualitySettings& Current();
};

}  // namespace Gearvolt
