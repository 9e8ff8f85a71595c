#include <algorithm>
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

/// How much of the picture's height and width the part may take: the rest is margin.
constexpr float Fill = 0.8f;

struct Booth {
  Handle<Camera> Eye;
  Handle<SceneObject> Part, Backdrop;
  float Pitch = 0.0f;
  bool Framed = false;
};

/// Moves the camera back along its view until every vertex of the part lies inside the middle
/// `Fill` of the picture, and centres the part; the backdrop follows behind.
void Frame(Booth& booth) {
  const float pitch = booth.Pitch * 3.14159265f / 180.0f;
  const Vector3 forward{0.0f, -std::sin(pitch), -std::cos(pitch)};
  const Vector3 up{0.0f, std::cos(pitch), -std::sin(pitch)};
  const Vector3 right{1.0f, 0.0f, 0.0f};
  std::vector<Vector3> points;  // in the camera's axes: right, up, forward
  Bounds view;
  for (const MeshRenderer* renderer : booth.Part->GetAllInChildren<MeshRenderer>()) {
    if (!renderer->MeshSource()) continue;
    const Matrix4 toWorld = renderer->GetTransform().LocalToWorld();
    for (const MeshVertex& vertex : renderer->MeshSource()->Get().Vertices) {
      const Vector3 at = Vector3(toWorld * Vector4(vertex.Position, 1.0f));
      points.push_back({glm::dot(at, right), glm::dot(at, up), glm::dot(at, forward)});
      view.Encapsulate(points.back());
    }
  }
  if (view.IsEmpty()) return;
  const Vector3 middle = view.Center();
  const float slope = std::tan(booth.Eye->FieldOfView * 0.5f * 3.14159265f / 180.0f) * Fill;
  float distance = 0.0f;  // from the middle, so that the point lies at `slope` or nearer the axis
  for (const Vector3& point : points) {
    const Vector3 off = point - middle;
    distance = std::max(distance, std::max(std::abs(off.x), std::abs(off.y)) / slope - off.z);
  }
  const float halfDepth = view.Size().z * 0.5f;
  const Vector3 centre = right * middle.x + up * middle.y + forward * middle.z;
  booth.Eye->GetTransform().SetPosition(centre - forward * distance);
  if (booth.Backdrop) booth.Backdrop->GetTransform().SetPosition(centre + Vector3{0.0f, 0.0f, -halfDepth - 1.5f});
  booth.Framed = true;
}

/// Draws each icon only while some image on screen shows it, framing it the first time.
class IconCameras final : public Component {
 public:
  std::vector<Booth> Booths;
  Handle<SceneObject> Canvas;

 protected:
  void LateUpdate() override {
    std::vector<bool> shown(Booths.size(), false);
    for (Image* image : Canvas->GetAllInChildren<Image>()) {
      const std::uint32_t index = image->Texture.Id - FirstIconImage;
      if (image->Texture.Source == TextureRef::Kind::Image && index < shown.size() && image->Box().Shown()) {
        shown[index] = true;
      }
    }
    for (std::size_t i = 0; i < Booths.size(); ++i) {
      Booth& booth = Booths[i];
      if (!booth.Eye || !booth.Part) continue;
      if (shown[i] && !booth.Framed) Frame(booth);
      booth.Eye->SetEnabled(shown[i]);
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
  float Pitch;
  float PartYaw;
  Color Backdrop;
};

/// How high the camera looks from for each kind of part, how the part turns to show its best
/// side, and the colour behind it.
Framing FramingOf(Item item) {
  switch (ItemConversion::KindOf(item).value_or(Item_Type::Weapon)) {
    case Item_Type::Head:
      return {10.0f, 30.0f, Color::Hex(0x2B4C8C)};
    case Item_Type::LowerBody:
      return {20.0f, 35.0f, Color::Hex(0x2B5C6E)};
    case Item_Type::Weapon:
      return {16.0f, 58.0f, Color::Hex(0x5A3B7A)};
    default:
      return {12.0f, 215.0f, Color::Hex(0x3A5A3A)};
  }
}

Booth StageIcon(World& world, Transform& studio, Item item) {
  const int index = static_cast<int>(item);
  SceneObject& stand = world.Create("IconBooth_" + std::to_string(index), &studio);
  stand.GetTransform().SetLocalPosition({StudioSpacing * static_cast<float>(index), 0.0f, 0.0f});
  const Framing framing = FramingOf(item);
  SceneObject& part = ModelOf(item).Spawn(world, &stand.GetTransform(), Paint::BeyazGri);
  part.GetTransform().SetLocalEulerAngles({0.0f, framing.PartYaw, 0.0f});
  SceneObject& backdrop = world.Create("IconBackdrop", &stand.GetTransform());
  backdrop.GetTransform().SetLocalPosition({0.0f, 0.0f, -2.0f});
  auto& wall = backdrop.Add<MeshRenderer>(MeshAsset::Make([] {
                                            return MeshKit::RoundedBox({9.0f, 9.0f, 0.1f}, 0.04f);
                                          }),
                                          Material::Make(framing.Backdrop));
  wall.Shadows = ShadowMode::None;
  SceneObject& eye = world.Create("IconCamera", &stand.GetTransform());
  eye.GetTransform().SetLocalEulerAngles({framing.Pitch, 180.0f, 0.0f});
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 32.0f;
  camera.Target = std::make_shared<RenderTexture>(
      RenderTexture{IconPixels, IconPixels, FirstIconImage + static_cast<std::uint32_t>(index)});
  camera.Post.DepthOfField = false;
  camera.SetEnabled(false);
  return {&camera, &part, &backdrop, framing.Pitch};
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
    cameras.Booths.push_back(StageIcon(world, studio.GetTransform(), static_cast<Item>(i)));
}

}  // namespace Gearvolt
