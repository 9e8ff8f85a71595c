#include "content/Robots/RobotPaints.h"

#include <array>

namespace Gearvolt {
namespace {

// In the order of the Paint enumeration.
constexpr std::array<PaintScheme, RobotPaints::Count> Schemes{{
    {Color::Hex(0xF2F4F7), Color::Hex(0x8A93A3)},  // white and grey
    {Color::Hex(0xF4F7F2), Color::Hex(0x3DCC6A)},  // white and green
    {Color::Hex(0xE8403A), Color::Hex(0x2ED3C6)},  // red and turquoise
    {Color::Hex(0x4A4E5C), Color::Hex(0x9B5CF0)},  // dark grey and purple
    {Color::Hex(0x3479F0), Color::Hex(0x9C5CF2)},  // blue and purple
    {Color::Hex(0xFF7EB8), Color::Hex(0x8E4CE0)},  // pink and purple
    {Color::Hex(0x2CCFC0), Color::Hex(0x8A4FE8)},  // turquoise and purple
    {Color::Hex(0xFF8A2A), Color::Hex(0x2F7BEA)},  // orange and blue
    {Color::Hex(0xFF8420), Color::Hex(0xFFD23A)},  // orange and yellow
    {Color::Hex(0x45C94E), Color::Hex(0xE8383E)},  // green and red
}};

std::size_t IndexOf(Paint paint) {
  const int index = static_cast<int>(paint);
  return static_cast<std::size_t>(index >= 0 && index < RobotPaints::Count ? index : 0);
}

}  // namespace

PaintScheme RobotPaints::Scheme(Paint paint) { return Schemes.at(IndexOf(paint)); }

const std::shared_ptr<Material>& RobotPaints::MaterialOf(Paint paint, PaintSlot slot) {
  // Made on first use and shared by every robot, so a paint is one material per slot.
  static std::array<std::array<std::shared_ptr<Material>, 2>, Count> painted;
  static const std::shared_ptr<Material> fixed = Material::Make(Color::White());
  if (slot == PaintSlot::Fixed) return fixed;
  const std::size_t index = IndexOf(paint);
  const std::size_t which = slot == PaintSlot::Main ? 0 : 1;
  auto& material = painted.at(index).at(which);
  if (!material) material = Material::Make(which == 0 ? Schemes.at(index).Main : Schemes.at(index).Trim);
  return material;
}

const std::shared_ptr<Material>& RobotPaints::TreadMaterial() {
  static const std::shared_ptr<Material> tread = [] {
    auto material = Material::Make(Color::White());
    material->MainTexture = {TextureKit::Stripes(Color::White(), Color::Hex(0x8C8C8C), 2), Vector2{12.0f, 1.0f}};
    return material;
  }();
  return tread;
}

}  // namespace Gearvolt
