#pragma once
/// Quality presets: Low is the first-run setting and must look good on a cheap phone; High adds a
/// shadow map, bloom, anti-aliasing and light worked out for every pixel.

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
  /// The screen's 3D picture is drawn this much smaller on each side, then stretched smoothly;
  /// the interface stays sharp at the screen's own size.
  float RenderScale = 0.625f;
  /// Light each vertex of the screen's 3D picture and finish its colour there, instead of every
  /// pixel after a separate pass: far less work a pixel, for plainer highlights.
  bool VertexLighting = true;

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
