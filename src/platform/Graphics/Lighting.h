#pragma once
/// The light of a scene: one warm sun, a cool sky fill with a ground bounce, a rim light, fog.

#include "platform/Graphics/Color.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

struct Lighting {
  /// The way the sunlight travels.
  Vector3 SunDirection = glm::normalize(Vector3{0.55f, -1.0f, -0.3f});
  Color SunColor = Color::Hex(0xFFE6C4);
  float SunIntensity = 1.3f;
  /// Light from above and from the ground, blended by how a surface faces.
  Color SkyColor = Color::Hex(0xA8CCF0);
  Color GroundColor = Color::Hex(0x7A6C60);
  float AmbientIntensity = 0.5f;
  /// Edges facing away from the camera catch this light, which lifts shapes off the floor.
  Color RimColor = Color::Hex(0xCFE6FF);
  float RimIntensity = 0.45f;
  Color FogColor = Color::Hex(0xBFD8EA);
  float FogStart = 40.0f;
  float FogEnd = 120.0f;
  Color Background = Color::Hex(0x9CCBEA);
  /// Blob shadows lie on this height.
  float GroundHeight = 0.0f;
  /// How dark a shadow is, 0 to 1.
  float ShadowStrength = 0.7f;
};

/// Sets the light of the scene it is in; without one the defaults apply.
class SceneLighting final : public Component {
 public:
  Lighting Settings;

  /// The light of the newest enabled one, or the defaults.
  static const Lighting& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Gearvolt
