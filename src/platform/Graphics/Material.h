#pragma once
/// How a surface is shaded: colour, glow, blending, and textures that can tile and scroll.
/// Properties can also be set by name, for effects written against named shader properties.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Graphics/Texture.h"

namespace Gearvolt {

enum class BlendMode : std::uint8_t { Opaque, Transparent, Additive };
enum class ShadingModel : std::uint8_t { Lit, Unlit };

struct TextureSlot {
  std::shared_ptr<Texture> Image;
  Vector2 Scale{1.0f};
  Vector2 Offset{0.0f};
};

class Material {
 public:
  Color BaseColor = Color::White();
  /// Added on top of the lit colour; components above 1 shine into the bloom.
  Color Emission = Color::Black();
  BlendMode Blend = BlendMode::Opaque;
  ShadingModel Shading = ShadingModel::Lit;
  /// Main texture, multiplied into the colour.
  TextureSlot MainTexture;
  /// A second texture, multiplied in too: moving noise on beams and energy.
  TextureSlot Noise;
  /// Texture offset change per second of game time, for treads, belts and flowing energy.
  Vector2 ScrollSpeed{0.0f};
  Vector2 NoiseScrollSpeed{0.0f};
  bool DoubleSided = false;

  static std::shared_ptr<Material> Make(Color color) {
    auto material = std::make_shared<Material>();
    material->BaseColor = color;
    return material;
  }
  static std::shared_ptr<Material> Glowing(Color color, float strength);

  /// Named properties: "_Color" (or "_BaseColor") and "_EmissionColor".
  void SetColor(std::string_view property, Color color);
  [[nodiscard]] Color GetColor(std::string_view property) const;
  /// Named textures: "_MainTex" (or "_BaseMap") and "_Noise". Unknown names are ignored.
  void SetTextureScale(std::string_view property, Vector2 scale);
  void SetTextureOffset(std::string_view property, Vector2 offset);
  [[nodiscard]] Vector2 GetTextureScale(std::string_view property) const;
  [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

 private:
  [[nodiscard]] const TextureSlot* Slot(std::string_view property) const;
  TextureSlot* Slot(std::string_view property);
};

}  // namespace Gearvolt
