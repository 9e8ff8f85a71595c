#include <cmath>

#include "content/Robots/RobotParts.h"
#include "content/Screens/Hangar/HangarScreens.h"
#include "game/Data/ItemConversion.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {
namespace {

constexpr std::uint32_t FirstIconImage = 0x49430000;  // image ids of the item icons
constexpr int IconPixels = 256;
/// Far below the arena floor, beside the avatar portraits, out of every other camera's reach.
constexpr Vector3 StudioOrigin{0.0f, -2000.0f, 60.0f};
constexpr float StudioSpacing = 25.0f;
constexpr int PartItems = static_cast<int>(Item::Paint_BeyazGri);  // heads to equipment come first

/// Draws each icon only while some image on screen shows it.
class IconCameras final : public Component {
 public:
  std::vector<Handle<Camera>> Cameras;
  Handle<SceneObject> Canvas;

 protected:
  void LateUpdate() override {
    std::vector<bool> shown(Cameras.size(), false);
    for (Image* image : Canvas->GetAllInChildren<Image>()) {
      const std::uint32_t index = image->Texture.Id - FirstIconImage;
      if (image->Texture.Source == TextureRef::Kind::Image && index < shown.size() && image->Box().Shown()) {
        shown[index] = true;
      }
    }
    for (std::size_t i = 0; i < Cameras.size(); ++i) {
      if (Cameras[i]) Cameras[i]->SetEnabled(shown[i]);
    }
  }
};

const PartModel& ModelOf(Item item) {
  if (auto head = ItemConversion::ToUpperBody(item)) return RobotParts::Head(*head);
  if (auto body = ItemConversion::ToLowerBody(item)) return RobotParts::LowerBody(*body);
  if (auto weapon = ItemConversion::ToWeapon(item)) return RobotParts::Weapon(*weapon);
  return RobotParts::Backpack(ItemConversion::ToEquipment(item).value_or(EquipmentType::Healer));
}

struct Framing {
  Vector3 Target;
  float Distance;
  float Pitch;
  float PartYaw;
  Color Backdrop;
};

/// Where the camera looks for each kind of part, from how far and how high, and how the part
/// turns to show its best side.
Framing FramingOf(Item item) {
  switch (ItemConversion::KindOf(item).value_or(Item_Type::Weapon)) {
    case Item_Type::Head:
      return {{0.0f, 0.3f, 0.0f}, 1.9f, 10.0f, 30.0f, Color::Hex(0x2B4C8C)};
    case Item_Type::LowerBody:
      return {{0.0f, 0.45f, 0.0f}, 3.3f, 20.0f, 35.0f, Color::Hex(0x2B5C6E)};
    case Item_Type::Weapon:
      return {{0.0f, 0.1f, 0.3f}, 2.3f, 16.0f, 58.0f, Color::Hex(0x5A3B7A)};
    default:
      return {{0.0f, 0.15f, 0.0f}, 1.9f, 12.0f, 215.0f, Color::Hex(0x3A5A3A)};
  }
}

Camera& StageIcon(World& world, Transform& studio, Item item) {
  const int index = static_cast<int>(item);
  SceneObject& booth = world.Create("IconBooth_" + std::to_string(index), &studio);
  booth.GetTransform().SetLocalPosition({StudioSpacing * static_cast<float>(index), 0.0f, 0.0f});
  const Framing framing = FramingOf(item);
  SceneObject& part = ModelOf(item).Spawn(world, &booth.GetTransform(), Paint::BeyazGri);
  part.GetTransform().SetLocalEulerAngles({0.0f, framing.PartYaw, 0.0f});
  SceneObject& backdrop = world.Create("IconBackdrop", &booth.GetTransform());
  backdrop.GetTransform().SetLocalPosition(framing.Target + Vector3{0.0f, 0.0f, -2.0f});
  auto& wall = backdrop.Add<MeshRenderer>(MeshAsset::Make([] {
                                            return MeshKit::RoundedBox({5.0f, 5.0f, 0.1f}, 0.04f);
                                          }),
                                          Material::Make(framing.Backdrop));
  wall.Shadows = ShadowMode::None;
  SceneObject& eye = world.Create("IconCamera", &booth.GetTransform());
  const float pitch = framing.Pitch * 3.14159265f / 180.0f;
  eye.GetTransform().SetLocalPosition(framing.Target +
                                      Vector3{0.0f, std::sin(pitch), std::cos(pitch)} * framing.Distance);
  eye.GetTransform().SetLocalEulerAngles({framing.Pitch, 180.0f, 0.0f});
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 32.0f;
  camera.Target = std::make_shared<RenderTexture>(
      RenderTexture{IconPixels, IconPixels, FirstIconImage + static_cast<std::uint32_t>(index)});
  camera.Post.DepthOfField = false;
  return camera;
}

}  // namespace

TextureRef HangarScreens::IconOf(Item item) {
  if (static_cast<int>(item) >= PartItems) return {};
  return {TextureRef::Kind::Image, FirstIconImage + static_cast<std::uint32_t>(item)};
}

void HangarScreens::ItemStudio(World& world, SceneObject& canvas) {
  SceneObject& studio = world.Create("ItemStudio");
  studio.GetTransform().SetLocalPosition(StudioOrigin);
  auto& cameras = studio.Add<IconCameras>();
  cameras.Canvas = &canvas;
  for (int i = 0; i < PartItems; ++i)
    cameras.Cameras.emplace_back(&StageIcon(world, studio.GetTransform(), static_cast<Item>(i)));
}

}  // namespace Gearvolt
