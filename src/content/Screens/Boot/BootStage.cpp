/*
 * Builds the still scene behind the boot screen: light, camera, yard, two swaying robots and some
 * props. BuildStage is the single entry and its pieces do not depend on each other, so their order
 * is free. Nothing is returned or kept, and the one movement is an endless tween on each robot's
 * stand.
 */
#include "content/Robots/RobotModel.h"
#include "content/Scenes/GalleryModels.h"
#include "content/Screens/Boot/BootScreen.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

SceneObject& Prop(World& world, const char* name, Mesh mesh, Vector3 at, float yaw = 0.0f) {
  SceneObject& object = world.Create(name);
  object.GetTransform().SetPositionAndRotation(at, FromEuler({0.0f, yaw, 0.0f}));
  // Each call wraps its mesh in a new asset, so the two crates do not share one. Props cast no
  // shadows.
  object.Add<MeshRenderer>(MeshAsset::Of(std::move(mesh)), Material::Make(Color::White())).Shadows = ShadowMode::None;
  return object;
}

/// A robot on its ring that sways a little from side to side, as if sizing the other one up.
void Fighter(World& world, const char* name, const RobotLook& look, Vector3 at, float yaw, Color ring, int sides) {
  // The ring is an object of its own and not a child of the stand, so it stays still while the
  // robot sways.
  Prop(world, "Ring", GalleryModels::FloorRing(ring, sides), at, yaw);
  SceneObject& stand = world.Create(name);
  stand.GetTransform().SetPositionAndRotation(at, FromEuler({0.0f, yaw, 0.0f}));
  RobotModel::Spawn(world, &stand.GetTransform(), look);
  // Swings between the yaw and 12 degrees past it, 1.6 s each way and without end: the hero goes
  // from 200 to 212 and back. The easing slows it at both turning points.
  Tweens::RotateLocal(stand.GetTransform(), {0.0f, yaw + 12.0f, 0.0f}, 1.6f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

void Light(World& world) {
  Lighting& light = world.Create("Light").Add<SceneLighting>().Settings;
  light.SunDirection = glm::normalize(Vector3{-0.45f, -1.0f, 0.5f});
  light.SunIntensity = 1.4f;
  light.RimIntensity = 0.7f;
  light.FogStart = 18.0f;
  light.FogEnd = 55.0f;
}

void Eye(World& world) {
  SceneObject& eye = world.Create("BootCamera");
  const Quaternion rotation = FromEuler({16.0f, 0.0f, 0.0f});
  // Backs off 8.6 from the point to look at, about 2.4 up and 8.3 back at 16 degrees. To reframe
  // the shot, move the point; the pitch can change without losing it.
  eye.GetTransform().SetPositionAndRotation(Vector3{-0.7f, 0.55f, 2.2f} - rotation * Axis::Forward * 8.6f, rotation);
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 38.0f;
  camera.Post.DepthOfField = false;
  camera.Post.Saturation = 10.0f;
}

}  // namespace

void BootScreen::BuildStage(World& world) {
  Light(world);
  Eye(world);
  Prop(world, "Yard", GalleryModels::Yard(70.0f), {0.0f, 0.0f, 0.0f});
  // The last argument sets the ring's sides: 32 look round, while the rival's 3 make a triangle.
  Fighter(
      world, "Hero",
      {UpperBodyType::Cyclops, LowerBodyType::Armored, WeaponType::Cannon, EquipmentType::Shield, Paint::TuruncuSari},
      {0.5f, 0.0f, 0.4f}, 200.0f, Color::Hex(0x3DDC84), 32);
  Fighter(
      world, "Rival",
      {UpperBodyType::CyberCat, LowerBodyType::BigFoot, WeaponType::Boxer, EquipmentType::PowerUp, Paint::KoyuGriMor},
      {3.6f, 0.0f, 3.0f}, 236.0f, Color::Hex(0xFF4D5E), 3);
  Prop(world, "Container", GalleryModels::Container(Color::Hex(0x4F7FB8)), {-7.5f, 0.0f, 9.0f}, 80.0f);
  Prop(world, "Crate", GalleryModels::Crate(), {6.4f, 0.0f, 8.4f}, 20.0f);
  Prop(world, "Crate", GalleryModels::Crate(), {7.6f, 0.0f, 7.4f}, -15.0f);
  Prop(world, "Barrel", GalleryModels::Barrel(), {-5.6f, 0.0f, 6.0f});
  Prop(world, "Cone", GalleryModels::TrafficCone(), {2.3f, 0.0f, 1.2f});
}

}  // namespace Gearvolt
