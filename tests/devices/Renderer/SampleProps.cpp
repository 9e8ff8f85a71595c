/*
 * Composes the sample meshes from simple solids and puts them, and a camera, into a world. Each
 * mesh function fills a `ModelBuilder` with coloured parts at fixed offsets and builds one mesh
 * from it, with the origin at ground level so that a position of y = 0 stands the prop on the
 * floor. `Place` wraps such a mesh in a scene object, and `Look` works out a camera pose from the
 * point it should show. Tests sample pixels at positions that follow from these sizes, so changing
 * a dimension or colour here can move or break their checks.
 */
#include "SampleProps.h"

#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

const Color Wood = Color::Hex(0xE09A48);
const Color DarkWood = Color::Hex(0x9A5B2A);
const Color Metal = Color::Hex(0x3A3F4B);
const Color Steel = Color::Hex(0x8B95A5);

}  // namespace

// The crate is about 1.2 high, so a second one placed at y = 1.2 rests on the first.
Mesh SampleProps::Crate() {
  ModelBuilder crate;
  crate.Add(MeshKit::RoundedBox({1.1f, 1.1f, 1.1f}, 0.04f), Wood, {.Position = {0.0f, 0.6f, 0.0f}});
  // A beam along every edge, standing proud of the faces.
  for (float a : {-0.54f, 0.54f}) {
    // Each pair (a, b) places one beam along every axis, so four pairs give the twelve edges. For
    // a = -0.54 and b = 0.54 the beam along x lies at y = 0.06, z = 0.54.
    for (float b : {-0.54f, 0.54f}) {
      crate.Add(MeshKit::RoundedBox({1.2f, 0.14f, 0.14f}, 0.04f), DarkWood, {.Position = {0.0f, 0.6f + a, b}});
      crate.Add(MeshKit::RoundedBox({0.14f, 1.2f, 0.14f}, 0.04f), DarkWood, {.Position = {a, 0.6f, b}});
      crate.Add(MeshKit::RoundedBox({0.14f, 0.14f, 1.2f}, 0.04f), DarkWood, {.Position = {a, 0.6f + b, 0.0f}});
    }
  }
  // A brace across each side.
  for (float side : {-0.56f, 0.56f}) {
    // An upright bar turned by 45 degrees: its 1.25 length covers about 0.88 across and 0.88 up,
    // close to the 0.94 free between the beams. Its outer side is at 0.59, proud of the face at
    // 0.55 but behind the beams at 0.61.
    crate.Add(MeshKit::RoundedBox({0.12f, 1.25f, 0.06f}, 0.025f), DarkWood,
              {.Position = {0.0f, 0.6f, side}, .Rotation = {0.0f, 0.0f, 45.0f}});
    crate.Add(MeshKit::RoundedBox({0.06f, 1.25f, 0.12f}, 0.025f), DarkWood,
              {.Position = {side, 0.6f, 0.0f}, .Rotation = {45.0f, 0.0f, 0.0f}});
  }
  // `Build` is called on the moved builder, which must not be used afterwards; the other props end
  // the same way.
  return std::move(crate).Build();
}

Mesh SampleProps::Barrel() {
  // Pairs of radius and height, turned around the upright axis. The first and last radius are
  // zero, which closes the bottom and the top.
  const std::vector<Vector2> profile{{0.0f, 0.0f},  {0.38f, 0.0f},  {0.42f, 0.05f}, {0.45f, 0.3f}, {0.47f, 0.6f},
                                     {0.45f, 0.9f}, {0.42f, 1.15f}, {0.38f, 1.2f},  {0.0f, 1.2f}};
  ModelBuilder barrel;
  barrel.Add(MeshKit::Lathe(profile, 24, 30.0f), Color::Hex(0xE8453C));
  for (float height : {0.18f, 0.6f, 1.02f}) {
    // The exact comparison holds because `height` is a copy of the same literal. The middle hoop
    // follows the widest part of the profile, 0.47, and the others sit where the wall is narrower.
    const float radius = height == 0.6f ? 0.47f : 0.45f;
    barrel.Add(MeshKit::Torus(radius, 0.035f, 24, 6), Metal, {.Position = {0.0f, height, 0.0f}});
  }
  barrel.Add(MeshKit::Cylinder(0.07f, 0.06f, 12, 0.02f), Color::Hex(0xFFC933), {.Position = {0.2f, 1.21f, 0.1f}}, 0.6f);
  return std::move(barrel).Build();
}

Mesh SampleProps::Robot(Color paint, Color trim) {
  ModelBuilder robot;
  // Tank treads with their wheels.
  robot.AddMirrored(MeshKit::RoundedBox({0.32f, 0.45f, 1.2f}, 0.14f, 3), Metal, {.Position = {0.45f, 0.24f, 0.0f}});
  for (float z : {-0.4f, 0.0f, 0.4f}) {
    // A cylinder stands upright by default, so it is turned about z to point its axle along x. The
    // wheel spans 0.60 to 0.66 and so sticks out of the tread, whose side is at 0.61.
    robot.AddMirrored(MeshKit::Cylinder(0.15f, 0.06f, 16, 0.02f), Steel,
                      {.Position = {0.63f, 0.24f, z}, .Rotation = {0.0f, 0.0f, 90.0f}});
  }
  // Chassis, body and trim.
  robot.Add(MeshKit::RoundedBox({0.7f, 0.25f, 0.9f}, 0.08f), Metal, {.Position = {0.0f, 0.42f, 0.0f}});
  // The robot faces +z: the lens and the cannons below are placed on that side.
  robot.Add(MeshKit::RoundedBox({0.95f, 0.6f, 0.75f}, 0.16f, 3), paint, {.Position = {0.0f, 0.85f, 0.0f}});
  robot.Add(MeshKit::RoundedBox({1.0f, 0.12f, 0.8f}, 0.05f), trim, {.Position = {0.0f, 1.1f, 0.0f}});
  robot.Add(MeshKit::Cylinder(0.16f, 0.18f, 16, 0.03f), Metal, {.Position = {0.0f, 1.22f, 0.0f}});
  // A big domed head with one great glowing lens.
  robot.Add(MeshKit::Cylinder(0.38f, 0.2f, 24, 0.06f), paint, {.Position = {0.0f, 1.38f, 0.0f}});
  // The dome starts at 1.48, exactly where the head cylinder ends (1.38 + 0.1).
  robot.Add(MeshKit::Dome(0.38f, 24, 8), paint, {.Position = {0.0f, 1.48f, 0.0f}});
  robot.Add(MeshKit::Torus(0.17f, 0.045f, 20, 8), trim,
            {.Position = {0.0f, 1.5f, 0.33f}, .Rotation = {90.0f, 0.0f, 0.0f}});
  // Shares its centre with the ring above, which frames it. The bloom test aims beside this lens,
  // so moving it means moving that test's point too.
  robot.Add(MeshKit::Sphere(0.13f, 16, 10), Color::Hex(0x7FF8FF), {.Position = {0.0f, 1.5f, 0.33f}}, 1.0f);
  robot.Add(MeshKit::Cylinder(0.02f, 0.3f, 8), Metal, {.Position = {0.2f, 1.95f, -0.1f}});
  robot.Add(MeshKit::Sphere(0.06f, 12, 8), Color::Hex(0xFF4D5E), {.Position = {0.2f, 2.12f, -0.1f}}, 1.0f);
  // Stubby twin cannons on the shoulders.
  robot.AddMirrored(MeshKit::Cylinder(0.13f, 0.5f, 16, 0.03f), Metal,
                    {.Position = {0.6f, 0.95f, 0.25f}, .Rotation = {90.0f, 0.0f, 0.0f}});
  robot.AddMirrored(MeshKit::Cylinder(0.16f, 0.16f, 16, 0.04f), trim,
                    {.Position = {0.6f, 0.95f, 0.05f}, .Rotation = {90.0f, 0.0f, 0.0f}});
  // A thin disc just over the cannon's mouth, which ends at z = 0.25 + 0.25 = 0.5.
  robot.AddMirrored(MeshKit::Cylinder(0.07f, 0.02f, 12), Color::Hex(0xFFB347),
                    {.Position = {0.6f, 0.95f, 0.51f}, .Rotation = {90.0f, 0.0f, 0.0f}}, 1.0f);
  return std::move(robot).Build();
}

Mesh SampleProps::Floor(float size) {
  ModelBuilder floor;
  // The slab is 0.4 thick and sunk by half of that, which puts its upper face at y = 0.
  floor.Add(MeshKit::Box({size, 0.4f, size}), Color::Hex(0xA9B6C0), {.Position = {0.0f, -0.2f, 0.0f}});
  // One loop lays the lines in both directions, 4 apart and none on the rim: a size of 40 gives
  // nine each way, from -16 to 16. They stand 0.005 above the slab so that the faces do not
  // coincide.
  for (float x = -size * 0.5f + 4.0f; x < size * 0.5f; x += 4.0f) {
    floor.Add(MeshKit::Box({0.08f, 0.01f, size}), Color::Hex(0x95A2AD), {.Position = {x, 0.0f, 0.0f}});
    floor.Add(MeshKit::Box({size, 0.01f, 0.08f}), Color::Hex(0x95A2AD), {.Position = {0.0f, 0.0f, x}});
  }
  // Slightly thicker than the grid lines, so the stripe stays on top where it crosses one.
  floor.Add(MeshKit::Box({6.0f, 0.012f, 0.25f}), Color::Hex(0xE8C250), {.Position = {0.0f, 0.0f, -3.0f}});
  return std::move(floor).Build();
}

SceneObject& SampleProps::Place(World& world, Mesh mesh, Vector3 position, float yaw, ShadowMode shadows) {
  SceneObject& object = world.Create("Prop");
  object.GetTransform().SetPositionAndRotation(position, FromEuler({0.0f, yaw, 0.0f}));
  MeshRenderer& renderer = object.Add<MeshRenderer>(MeshAsset::Of(std::move(mesh)), Material::Make(Color::White()));
  renderer.Shadows = shadows;
  return object;
}

Camera& SampleProps::Look(World& world, Vector3 target, float pitch, float distance, float yaw) {
  SceneObject& object = world.Create("Camera");
  const Quaternion rotation = FromEuler({pitch, yaw, 0.0f});
  // Backs away from the target along the view direction, which keeps the target in the centre of
  // the picture. A pitch of 90 with distance 8 puts the camera 8 straight above it.
  object.GetTransform().SetPositionAndRotation(target - rotation * Axis::Forward * distance, rotation);
  return object.Add<Camera>();
}

}  // namespace Gearvolt
