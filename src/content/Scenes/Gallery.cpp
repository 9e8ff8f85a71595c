/*
 * Sets up a display scene of robots and props under a fixed camera. Build adds the light and
 * camera first, then the yard, nameplates, effects and screen, passing the interface and the store
 * only to the steps that take them. Place is the shared way to put a single mesh into the world,
 * and Spin keeps an object turning.
 */
#include "content/Scenes/Gallery.h"

#include "content/Scenes/GalleryModels.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

SceneObject& Gallery::Place(World& world, const char* name, Mesh mesh, Vector3 at, float yaw, ShadowMode shadows) {
  SceneObject& object = world.Create(name);
  object.GetTransform().SetPositionAndRotation(at, FromEuler({0.0f, yaw, 0.0f}));
  object.Add<MeshRenderer>(MeshAsset::Of(std::move(mesh)), Material::Make(Color::White())).Shadows = shadows;
  return object;
}

// Beyond360 is needed because a full turn ends at the rotation it began with, so the shortest way
// there would be no motion. Linear easing keeps the speed even where one loop meets the next, and
// -1 repeats without end: 6 seconds a turn gives a steady 60 degrees a second.
void Gallery::Spin(SceneObject& object, float seconds) {
  Tweens::RotateLocal(object.GetTransform(), {0.0f, 360.0f, 0.0f}, seconds, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
}

namespace {

void Look(World& world) {
  SceneObject& light = world.Create("Light");
  Lighting& sun = light.Add<SceneLighting>().Settings;
  sun.SunDirection = glm::normalize(Vector3{0.5f, -1.0f, 0.35f});
  sun.FogStart = 30.0f;
  sun.FogEnd = 80.0f;

  SceneObject& eye = world.Create("GalleryCamera");
  const Quaternion rotation = FromEuler({52.0f, 0.0f, 0.0f});
  // The camera is placed by what it looks at: from the point 1.5, 0.6, 0.2 it backs off 12.5 along
  // its own view. Pitched down 52 degrees, it ends up near y 10.4 and z -7.5. Changing the pitch
  // swings it around that point and keeps the subject centred.
  eye.GetTransform().SetPositionAndRotation(Vector3{1.5f, 0.6f, 0.2f} - rotation * Axis::Forward * 12.5f, rotation);
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 42.0f;
  camera.Post.DepthOfField = false;
  camera.Post.Saturation = 8.0f;
}

}  // namespace

void Gallery::Build(World& world, KeyValueStore& store, const UiSystem& ui) {
  Look(world);
  BuildYard(world);
  BuildNameplates(world, ui);
  BuildEffects(world);
  BuildScreen(world, store);
}

void Gallery::BuildYard(World& world) {
  Place(world, "Yard", GalleryModels::Yard(90.0f), {0.0f, 0.0f, 0.0f}, 0.0f, ShadowMode::None);
  // Yours stands on a round ring, an ally on a square one, an enemy on a triangle.
  Place(world, "RingGreen", GalleryModels::FloorRing(Color::Hex(0x3DDC84), 32), {0.0f, 0.0f, 0.0f}, 0.0f,
        ShadowMode::None);
  // Each ring repeats the position of its robot further down, so the two have to be moved
  // together. The last number given to FloorRing sets its corners: 32 passes for a circle.
  Place(world, "RingBlue", GalleryModels::FloorRing(Color::Hex(0x3FA9FF), 4), {-2.3f, 0.0f, 2.4f}, 45.0f,
        ShadowMode::None);
  Place(world, "RingRed", GalleryModels::FloorRing(Color::Hex(0xFF4D5E), 3), {2.5f, 0.0f, 2.9f}, 235.0f,
        ShadowMode::None);
  Place(world, "RobotGreen", GalleryModels::Robot(Color::Hex(0x3DDC84), Color::Hex(0xF2F5F7)), {0.0f, 0.0f, 0.0f},
        200.0f);
  Place(world, "RobotBlue", GalleryModels::Robot(Color::Hex(0x3FA9FF), Color::Hex(0xFFC933)), {-2.3f, 0.0f, 2.4f},
        160.0f);
  Place(world, "RobotRed", GalleryModels::Robot(Color::Hex(0xFF4D5E), Color::Hex(0x30343F)), {2.5f, 0.0f, 2.9f},
        215.0f);
  Place(world, "Container", GalleryModels::Container(Color::Hex(0x4F7FB8)), {1.0f, 0.0f, 6.2f}, 90.0f);
  // The third crate stands at height 1.16, above and between the other two. The yaw comes from x,
  // so the crates do not line up: -4.4 gives -52.8 degrees and -3.2 gives -38.4.
  for (Vector3 at : {Vector3{-4.4f, 0.0f, 4.2f}, Vector3{-3.2f, 0.0f, 4.7f}, Vector3{-3.9f, 1.16f, 4.4f}}) {
    Place(world, "Crate", GalleryModels::Crate(), at, 12.0f * at.x);
  }
  for (Vector3 at : {Vector3{4.4f, 0.0f, 4.6f}, Vector3{5.2f, 0.0f, 4.0f}}) {
    Place(world, "Barrel", GalleryModels::Barrel(), at);
  }
  for (Vector3 at : {Vector3{-1.6f, 0.0f, -2.2f}, Vector3{3.4f, 0.0f, -2.4f}}) {
    Place(world, "Cone", GalleryModels::TrafficCone(), at);
  }
}

}  // namespace Gearvolt
