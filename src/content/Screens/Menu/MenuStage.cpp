/*
 * Builds the yard around the menu's robot: light, floor, wall, podium, containers and small props,
 * and the camera that looks at them. The meshes are put together in code by functions that Prop
 * receives, and each prop is hidden during a match. BuildStage places everything around the
 * origin, where the podium stands, and returns the camera for the showroom to use. The showroom
 * relies on the name and the height of the podium, so both must stay in step with it.
 */
#include <cmath>

#include "content/Robots/RobotPaints.h"
#include "content/Scenes/GalleryModels.h"
#include "content/Screens/Menu/MenuParts.h"
#include "game/Frontend/Widgets/HideDuringMatch.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

const Color Concrete = Color::Hex(0x9EA3A8);
const Color Seam = Color::Hex(0x8A9096);
const Color DarkMetal = Color::Hex(0x2E3344);
const Color Wall = Color::Hex(0x7E93AB);

// The material is plain white because the parts bring their own colours from the model builder.
// The mesh comes as a function, so any callable that returns a Mesh will do.
SceneObject& Prop(World& world, const char* name, std::function<Mesh()> build, Vector3 at, float yaw = 0.0f,
                  ShadowMode shadows = ShadowMode::Cast) {
  SceneObject& object = world.Create(name);
  object.GetTransform().SetPositionAndRotation(at, FromEuler({0.0f, yaw, 0.0f}));
  object.Add<MeshRenderer>(MeshAsset::Make(std::move(build)), Material::Make(Color::White())).Shadows = shadows;
  object.Add<HideDuringMatch>();  // the yard makes way for the arena, which stands where it stands
  return object;
}

Mesh Floor() {
  ModelBuilder floor;
  // The slab is 0.4 thick and centred at -0.2, so its top lies exactly at y 0, where the props
  // stand.
  floor.Add(MeshKit::Box({40.0f, 0.4f, 30.0f}), Concrete, {.Position = {0.0f, -0.2f, -5.0f}});
  for (float x = -18.0f; x <= 18.0f; x += 3.0f) {
    // A seam is 0.01 high and centred on the surface, so it rises 0.005. The painted marks below
    // are 0.012 high and rise 0.006, which keeps them just above the seams where they cross and
    // avoids flicker.
    floor.Add(MeshKit::Box({0.05f, 0.01f, 30.0f}), Seam, {.Position = {x, 0.0f, -5.0f}});
  }
  for (float z = -19.0f; z <= 9.0f; z += 3.0f) {
    floor.Add(MeshKit::Box({40.0f, 0.01f, 0.05f}), Seam, {.Position = {0.0f, 0.0f, z}});
  }
  // Yellow hatching round the podium and a painted lane behind it.
  for (int i = 0; i < 24; ++i) {
    const float angle = static_cast<float>(i) * 15.0f;
    const float rad = glm::radians(angle);
    // Bars 0.5 long centred at radius 2.05 reach from 1.8 to 2.3, clear of the podium's 1.6. The
    // yaw equals the angle on the circle, so each bar points outwards. An even number of bars is
    // needed for the two colours to alternate all the way round: bar 23 is dark beside the yellow
    // bar 0.
    floor.Add(MeshKit::Box({0.16f, 0.012f, 0.5f}), i % 2 == 0 ? Color::Hex(0xF2C230) : Color::Hex(0x30343F),
              {.Position = {std::sin(rad) * 2.05f, 0.0f, std::cos(rad) * 2.05f}, .Rotation = {0.0f, angle, 0.0f}});
  }
  floor.Add(MeshKit::Box({0.2f, 0.012f, 12.0f}), Color::Hex(0xF2F0E8), {.Position = {-3.2f, 0.0f, -8.0f}});
  floor.Add(MeshKit::Box({0.2f, 0.012f, 12.0f}), Color::Hex(0xF2F0E8), {.Position = {3.2f, 0.0f, -8.0f}});
  return std::move(floor).Build();
}

Mesh Podium() {
  // Pairs of radius and height, turned round the vertical axis. Starting and ending at radius 0
  // closes the bottom and the top. The last height, 0.46, is what PodiumTop in MenuShowroom.cpp
  // repeats.
  const std::vector<Vector2> profile{{0.0f, 0.0f},   {1.55f, 0.0f}, {1.6f, 0.05f}, {1.6f, 0.2f},   {1.5f, 0.26f},
                                     {1.34f, 0.28f}, {1.3f, 0.34f}, {1.3f, 0.42f}, {1.26f, 0.46f}, {0.0f, 0.46f}};
  ModelBuilder podium;
  podium.Add(MeshKit::Lathe(profile, 48, 30.0f), DarkMetal);
  // The ring lies on the sloping ledge: halfway between radius 1.5 and 1.34 is 1.42, where the
  // outline is 0.27 high.
  podium.Add(MeshKit::Torus(1.42f, 0.035f, 48, 6), Color::Hex(0x3DDC84), {.Position = {0.0f, 0.27f, 0.0f}}, 1.4f);
  podium.Add(MeshKit::Cylinder(1.18f, 0.02f, 48), Color::Hex(0x22305A), {.Position = {0.0f, 0.46f, 0.0f}});
  for (int i = 0; i < 8; ++i) {
    const float rad = glm::radians(static_cast<float>(i) * 45.0f + 22.5f);
    podium.Add(MeshKit::Cylinder(0.05f, 0.03f, 10), Color::Hex(0xFFC933),
               {.Position = {std::sin(rad) * 1.45f, 0.12f, std::cos(rad) * 1.45f}, .Rotation = {90.0f, 0.0f, 0.0f}},
               1.2f);
  }
  return std::move(podium).Build();
}

/// The warehouse's back wall with its ribbed panels and two lamps.
Mesh BackWall() {
  ModelBuilder wall;
  wall.Add(MeshKit::Box({40.0f, 9.0f, 0.4f}), Wall, {.Position = {0.0f, 4.5f, 0.0f}});
  for (float x = -19.0f; x <= 19.0f; x += 1.2f) {
    // The wall's front is at z 0.2. A rib is 0.2 deep and centred at 0.25, so it sinks 0.05 into
    // the wall and stands out by 0.15, leaving no gap behind it.
    wall.Add(MeshKit::RoundedBox({0.14f, 9.0f, 0.2f}, 0.04f), Wall.Scaled(0.88f), {.Position = {x, 4.5f, 0.25f}});
  }
  wall.Add(MeshKit::Box({40.0f, 0.5f, 0.5f}), DarkMetal, {.Position = {0.0f, 0.25f, 0.3f}});
  for (float x : {-4.5f, 4.5f}) {
    wall.Add(MeshKit::RoundedBox({1.2f, 0.25f, 0.5f}, 0.08f), DarkMetal, {.Position = {x, 5.6f, 0.55f}});
    // The housing's underside is at 5.475 and the lamp reaches down to 5.42, so a strip of it
    // shows below.
    wall.Add(MeshKit::RoundedBox({1.0f, 0.08f, 0.36f}, 0.03f), Color::Hex(0xFFE9B0), {.Position = {x, 5.46f, 0.6f}},
             2.0f);
  }
  return std::move(wall).Build();
}

}  // namespace

Camera& MenuParts::BuildStage(World& world) {
  SceneObject& sun = world.Create("MenuLight");
  sun.Add<HideDuringMatch>();
  Lighting& light = sun.Add<SceneLighting>().Settings;
  light.SunDirection = glm::normalize(Vector3{-0.45f, -1.0f, -0.55f});
  light.SunIntensity = 1.35f;
  // The middle of the back wall is less than 15 units from the camera, so the fog begins well
  // behind it.
  light.FogStart = 24.0f;
  light.FogEnd = 70.0f;
  light.FogColor = Color::Hex(0xC6D9E8);
  light.Background = Color::Hex(0xA9CDEB);

  // The floor, the wall and the podium cast no shadows; the other props keep the default and do.
  Prop(world, "MenuFloor", Floor, {0.0f, 0.0f, 0.0f}, 0.0f, ShadowMode::None);
  Prop(world, "BackWall", BackWall, {0.0f, 0.0f, -9.0f}, 0.0f, ShadowMode::None);
  Prop(world, "Podium", Podium, {0.0f, 0.0f, 0.0f}, 0.0f, ShadowMode::None);
  Prop(
      world, "ContainerLeft", [] { return GalleryModels::Container(Color::Hex(0x4F7FB8)); }, {-6.6f, 0.0f, -6.0f},
      90.0f);
  Prop(
      world, "ContainerStacked", [] { return GalleryModels::Container(Color::Hex(0xE8663C)); }, {-6.9f, 2.5f, -6.3f},
      93.0f);
  Prop(
      world, "ContainerRight", [] { return GalleryModels::Container(Color::Hex(0x3E9E6A)); }, {7.0f, 0.0f, -5.2f},
      80.0f);
  for (Vector3 at : {Vector3{-3.9f, 0.0f, -3.6f}, Vector3{-2.8f, 0.0f, -4.2f}, Vector3{-3.4f, 1.16f, -3.9f}}) {
    // The yaw is derived from the position so that the crates do not line up: x -3.9 gives -54.6
    // degrees and x -2.8 gives -39.2. The third crate rests on the other two. The barrels do the
    // same with z.
    Prop(world, "Crate", GalleryModels::Crate, at, 14.0f * at.x);
  }
  for (Vector3 at : {Vector3{3.6f, 0.0f, -3.2f}, Vector3{4.4f, 0.0f, -3.9f}, Vector3{4.0f, 0.0f, -2.4f}}) {
    Prop(world, "Barrel", GalleryModels::Barrel, at, 40.0f * at.z);
  }
  for (Vector3 at : {Vector3{-2.6f, 0.0f, 1.6f}, Vector3{2.7f, 0.0f, 1.2f}}) {
    Prop(world, "Cone", GalleryModels::TrafficCone, at);
  }

  SceneObject& eye = world.Create("MenuCamera");
  const Quaternion look = FromEuler({9.0f, 180.0f, 0.0f});
  // Steps back 5.6 units along the view direction from a point 1.2 above the origin, so that point
  // stays in the middle of the picture whatever the angles are.
  eye.GetTransform().SetPositionAndRotation(Vector3{0.0f, 1.2f, 0.0f} - look * Axis::Forward * 5.6f, look);
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 34.0f;
  camera.Post.DepthOfField = true;
  // The same 5.6 as the step back above, which keeps the robot in focus. Change both together.
  camera.Post.FocusDistance = 5.6f;
  camera.Post.FocalLength = 0.05f;
  camera.Post.Aperture = 4.0f;
  camera.Post.Saturation = 10.0f;
  return camera;
}

}  // namespace Gearvolt
