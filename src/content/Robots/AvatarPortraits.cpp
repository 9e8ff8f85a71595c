/*
 * Keeps a fixed table of avatars and builds the small scene that shows one of them. Stage looks an
 * entry up through At, then places the head, a coloured wall behind it and a camera in front. All
 * positions are absolute, so each portrait needs a world to itself.
 */
#include "content/Robots/AvatarPortraits.h"

#include <array>

#include "platform/Graphics/MeshKit.h"

namespace Gearvolt {
namespace {

// Each head twice, in paints that differ in hue, on a backdrop that sets it off.
const std::array<AvatarPortrait, 8> Portraits{{
    {UpperBodyType::Cyclops, Paint::TuruncuMavi, Color::Hex(0x3FA9FF)},
    {UpperBodyType::BoxHead, Paint::BeyazYesil, Color::Hex(0xB66DFF)},
    {UpperBodyType::Chicken, Paint::TuruncuSari, Color::Hex(0x3DDC84)},
    {UpperBodyType::CyberCat, Paint::PembeMor, Color::Hex(0xFFC933)},
    {UpperBodyType::Cyclops, Paint::KirmiziTurkuaz, Color::Hex(0xFFC933)},
    {UpperBodyType::BoxHead, Paint::MaviMor, Color::Hex(0xFF4D5E)},
    {UpperBodyType::Chicken, Paint::BeyazGri, Color::Hex(0xFF4D5E)},
    {UpperBodyType::CyberCat, Paint::KoyuGriMor, Color::Hex(0x3DDC84)},
}};

}  // namespace

int AvatarPortraits::Count() { return static_cast<int>(Portraits.size()); }

const AvatarPortrait& AvatarPortraits::At(int index) {
  // The range is checked before the cast, since a negative index would turn into a huge unsigned
  // one. Both -1 and 8 give entry 0.
  return Portraits.at(index >= 0 && index < Count() ? static_cast<std::size_t>(index) : 0);
}

Camera& AvatarPortraits::Stage(World& world, int index) {
  const AvatarPortrait& portrait = At(index);
  SceneObject& head = RobotParts::Head(portrait.Head).Spawn(world, nullptr, portrait.Scheme);
  head.GetTransform().SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
  SceneObject& backdrop = world.Create("Backdrop");
  backdrop.GetTransform().SetLocalPosition({0.0f, 0.45f, -1.2f});
  auto& wall = backdrop.Add<MeshRenderer>(MeshAsset::Make([] {
                                            return MeshKit::RoundedBox({3.0f, 3.0f, 0.1f}, 0.04f);
                                          }),
                                          Material::Make(portrait.Backdrop));
  wall.Shadows = ShadowMode::None;
  SceneObject& eye = world.Create("AvatarCamera");
  // The camera stands on the +z side and turns 180 degrees to face the head. Its 5 degree downward
  // tilt lowers the view by about 0.23 over 2.6 units, to a height near 0.43, close to the
  // backdrop's centre at 0.45.
  eye.GetTransform().SetPositionAndRotation({0.0f, 0.66f, 2.6f}, FromEuler({5.0f, 180.0f, 0.0f}));
  return eye.Add<Camera>();
}

}  // namespace Gearvolt
