/*
 * Maps shader-style property names onto plain fields. The texture accessors go through Slot, which
 * gives null for an unknown name; setters then do nothing, and getters return scale 1 or offset 0.
 */
#include "platform/Graphics/Material.h"

namespace Gearvolt {

// Leaves BaseColor unscaled and puts the strength into Emission alone: a component of 0.5 at
// strength 3 emits 1.5.
std::shared_ptr<Material> Material::Glowing(Color color, float strength) {
  auto material = Make(color);
  material->Emission = color.Scaled(strength);
  material->Shading = ShadingModel::Unlit;
  return material;
}

void Material::SetColor(std::string_view property, Color color) {
  if (property == "_Color" || property == "_BaseColor") BaseColor = color;
  if (property == "_EmissionColor") Emission = color;
}

// Unlike SetColor, which ignores an unknown name, this falls back to BaseColor.
Color Material::GetColor(std::string_view property) const {
  return property == "_EmissionColor" ? Emission : BaseColor;
}

const TextureSlot* Material::Slot(std::string_view property) const {
  if (property == "_MainTex" || property == "_BaseMap") return &MainTexture;
  if (property == "_Noise") return &Noise;
  return nullptr;
}

TextureSlot* Material::Slot(std::string_view property) {
  // The cast to const selects the other overload; without it this method would call itself
  // endlessly. Dropping const again is valid because this object is not const here.
  return const_cast<TextureSlot*>(static_cast<const Material&>(*this).Slot(property));
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
  if (TextureSlot* slot = Slot(property)) slot->Scale = scale;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  if (TextureSlot* slot = Slot(property)) slot->Offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
  const TextureSlot* slot = Slot(property);
  return slot ? slot->Scale : Vector2{1.0f};
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  const TextureSlot* slot = Slot(property);
  return slot ? slot->Offset : Vector2{0.0f};
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (TextureSlot* slot = Slot(property)) slot->Image = std::move(texture);
}

}  // namespace Gearvolt
