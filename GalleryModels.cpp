/*
 * Assembles props for a scene out of simple solids. Each method fills a local ModelBuilder with
 * MeshKit parts, giving each a colour and a place, then moves the builder into Build() and returns
 * the finished mesh. The methods share no state but the constant colours below, so they can be
 * called in any order. Positions are worked out by hand from the sizes of neighbouring parts, with
 * y as height, so a change to one part's size usually means moving the parts that touch it.
 */
#include "content/Scenes/GalleryModels.h"

#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

const Color Metal = Color::Hex(0x343A46);
const Color Steel = Color::Hex(0x8B95A5);
const Color Wood = Color::Hex(0xD99A52);
const Color DarkWood = Color::Hex(0x98602F);

}  // namespace

Mesh GalleryModels::Robot(Color paint, Color trim) {
  ModelBuilder robot;
  robot.AddMirrored(MeshKit::RoundedBox({0.34f, 0.46f, 1.25f}, 0.15f, 3), Metal, {.Position = {0.46f, 0.25f, 0.0f}});
  // The quarter turn about z lays each wheel's axis along x. The track's outer face is at 0.46 +
  // 0.17 = 0.63 and the wheel reaches 0.65 + 0.035 = 0.685, so it stands out by about 0.055.
  for (float z : {-0.42f, 0.0f, 0.42f}) {
    robot.AddMirrored(MeshKit::Cylinder(0.15f, 0.07f, 16, 0.02f), Steel,
                      {.Position = {0.65f, 0.25f, z}, .Rotation = {0.0f, 0.0f, 90.0f}});
  }
  robot.Add(MeshKit::RoundedBox({0.72f, 0.26f, 0.92f}, 0.08f), Metal, {.Position = {0.0f, 0.44f, 0.0f}});
  robot.Add(MeshKit::RoundedBox({0.98f, 0.62f, 0.78f}, 0.17f, 3), paint, {.Position = {0.0f, 0.88f, 0.0f}});
  // The band is 0.06 wider and deeper than the body, 0.03 on each side, which keeps its faces
  // clear of the body's.
  robot.Add(MeshKit::RoundedBox({1.04f, 0.12f, 0.84f}, 0.05f), trim, {.Position = {0.0f, 1.14f, 0.0f}});
  robot.Add(MeshKit::Cylinder(0.17f, 0.18f, 16, 0.03f), Metal, {.Position = {0.0f, 1.26f, 0.0f}});
  // The head: a dome with one great lens, and an aerial with a light.
  robot.Add(MeshKit::Cylinder(0.42f, 0.22f, 24, 0.06f), paint, {.Position = {0.0f, 1.42f, 0.0f}});
  // The dome begins where the cylinder below ends, at 1.42 + 0.11 = 1.53. Both have radius 0.42
  // and 24 segments so that their rims meet.
  robot.Add(MeshKit::Dome(0.42f, 24, 8), paint, {.Position = {0.0f, 1.53f, 0.0f}});
  robot.Add(MeshKit::Torus(0.19f, 0.05f, 20, 8), trim, {.Position = {0.0f, 1.55f, 0.37f}, .Rotation = {90.0f, 0, 0}});
  // The lens reaches z = 0.36 + 0.15 = 0.51, well past the head's radius of 0.42, so it bulges out
  // through the ring.
  robot.Add(MeshKit::Sphere(0.15f, 16, 10), Color::Hex(0x7FF8FF), {.Position = {0.0f, 1.55f, 0.36f}}, 1.2f);
  robot.Add(MeshKit::Cylinder(0.02f, 0.32f, 8), Metal, {.Position = {0.22f, 2.02f, -0.1f}});
  // The aerial's top is at 2.02 + 0.16 = 2.18, inside this ball centred at 2.2, so the tip stays
  // hidden.
  robot.Add(MeshKit::Sphere(0.065f, 12, 8), Color::Hex(0xFF4D5E), {.Position = {0.22f, 2.2f, -0.1f}}, 1.0f);
  // Stubby twin cannons with glowing muzzles.
  robot.AddMirrored(MeshKit::Cylinder(0.14f, 0.54f, 16, 0.03f), Metal,
                    {.Position = {0.62f, 0.98f, 0.26f}, .Rotation = {90.0f, 0.0f, 0.0f}});
  robot.AddMirrored(MeshKit::Cylinder(0.17f, 0.17f, 16, 0.04f), trim,
                    {.Position = {0.62f, 0.98f, 0.05f}, .Rotation = {90.0f, 0.0f, 0.0f}});
  // The barrel ends at z = 0.26 + 0.27 = 0.53. This disc is 0.02 thick and centred at 0.54, so it
  // sits right on the end; a longer barrel would swallow it.
  robot.AddMirrored(MeshKit::Cylinder(0.08f, 0.02f, 12), Color::Hex(0xFFB347),
                    {.Position = {0.62f, 0.98f, 0.54f}, .Rotation = {90.0f, 0.0f, 0.0f}}, 1.0f);
  return std::move(robot).Build();
}

Mesh GalleryModels::Crate() {
  ModelBuilder crate;
  crate.Add(MeshKit::RoundedBox({1.1f, 1.1f, 1.1f}, 0.04f), Wood, {.Position = {0.0f, 0.58f, 0.0f}});
  // The four pairs of a and b each place one beam along x, y and z, which makes the twelve edges
  // of the cube. For a = 0.54 and b = -0.54 the beam along z lies at x = 0.54, y = 0.04.
  for (float a : {-0.54f, 0.54f}) {
    for (float b : {-0.54f, 0.54f}) {
      crate.Add(MeshKit::RoundedBox({1.2f, 0.14f, 0.14f}, 0.04f), DarkWood, {.Position = {0.0f, 0.58f + a, b}});
      crate.Add(MeshKit::RoundedBox({0.14f, 1.2f, 0.14f}, 0.04f), DarkWood, {.Position = {a, 0.58f, b}});
      crate.Add(MeshKit::RoundedBox({0.14f, 0.14f, 1.2f}, 0.04f), DarkWood, {.Position = {a, 0.58f + b, 0.0f}});
    }
  }
  // The diagonal brace on the side faces. It spans x from 0.53 to 0.59 while the face is at 0.55,
  // so it is sunk in a little and leaves no gap.
  crate.AddMirrored(MeshKit::RoundedBox({0.06f, 1.25f, 0.12f}, 0.025f), DarkWood,
                    {.Position = {0.56f, 0.58f, 0.0f}, .Rotation = {45.0f, 0.0f, 0.0f}});
  return std::move(crate).Build();
}

Mesh GalleryModels::Barrel() {
  // Each point is a radius and a height. The first and last have radius 0, which closes the bottom
  // and the lid.
  const std::vector<Vector2> profile{{0.0f, 0.0f},  {0.38f, 0.0f},  {0.42f, 0.05f}, {0.45f, 0.3f}, {0.47f, 0.6f},
                                     {0.45f, 0.9f}, {0.42f, 1.15f}, {0.38f, 1.2f},  {0.0f, 1.2f}};
  ModelBuilder barrel;
  barrel.Add(MeshKit::Lathe(profile, 24, 30.0f), Color::Hex(0xE8453C));
  for (float height : {0.18f, 0.6f, 1.02f}) {
    // The middle hoop follows the belly, where the profile is 0.47 wide. The comparison is exact
    // because the loop value comes from the same literal; writing one of them differently would
    // lose the match.
    barrel.Add(MeshKit::Torus(height == 0.6f ? 0.47f : 0.45f, 0.035f, 24, 6), Metal, {.Position = {0.0f, height, 0}});
  }
  barrel.Add(MeshKit::Cylinder(0.07f, 0.06f, 12, 0.02f), Color::Hex(0xFFC933), {.Position = {0.2f, 1.21f, 0.1f}});
  return std::move(barrel).Build();
}

Mesh GalleryModels::Container(Color paint) {
  ModelBuilder box;
  box.Add(MeshKit::RoundedBox({2.4f, 2.5f, 6.0f}, 0.06f), paint, {.Position = {0.0f, 1.25f, 0.0f}});
  // Thirteen ribs from -2.7 to 2.7. The bound is 2.71 because adding 0.45 repeatedly gathers
  // rounding error, and a bound of exactly 2.7 could drop the last rib.
  for (float z = -2.7f; z <= 2.71f; z += 0.45f) {
    box.AddMirrored(MeshKit::RoundedBox({0.08f, 2.3f, 0.16f}, 0.03f), paint.Scaled(0.82f),
                    {.Position = {1.22f, 1.25f, z}});
  }
  box.AddMirrored(MeshKit::RoundedBox({2.5f, 0.16f, 0.16f}, 0.04f), Metal, {.Position = {0.0f, 2.5f, 2.95f}});
  box.AddMirrored(MeshKit::RoundedBox({2.5f, 0.16f, 0.16f}, 0.04f), Metal, {.Position = {0.0f, 0.08f, 2.95f}});
  return std::move(box).Build();
}

Mesh GalleryModels::Pad(Color glow) {
  ModelBuilder pad;
  pad.Add(MeshKit::Cylinder(0.9f, 0.12f, 32, 0.04f), Metal, {.Position = {0.0f, 0.06f, 0.0f}});
  // The disc's top is at 0.12, so this ring, from 0.08 to 0.18, is partly sunk into it.
  pad.Add(MeshKit::Torus(0.82f, 0.05f, 32, 8), glow, {.Position = {0.0f, 0.13f, 0.0f}}, 1.5f);
  return std::move(pad).Build();
}

Mesh GalleryModels::HealthPickUp() {
  // A heart from two lobes and a point, extruded and bevelled.
  std::vector<Vector2> outline;
  for (int i = 0; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24.0f * 6.2831853f;
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    // The step at i = 24 is a full turn and would repeat the first point, so it is left out and
    // the outline has 24 distinct ones. The scale turns curve units into model units: the lower
    // tip, at i = 12, has y = -17 and becomes -0.476.
    if (i < 24) outline.push_back(Vector2{x, y} * 0.028f);
  }
  ModelBuilder heart;
  heart.Add(MeshKit::Extrude(outline, 0.22f, 0.05f), Color::Hex(0x3DDC84), {.Position = {0.0f, 1.0f, 0.0f}}, 0.6f);
  return std::move(heart).Build();
}

Mesh GalleryModels::PortalRing(Color glow) {
  ModelBuilder portal;
  // Turned about x, the ring stands upright. Its lowest point is 1.15 - 0.95 - 0.12 = 0.08, just
  // above the floor.
  portal.Add(MeshKit::Torus(0.95f, 0.12f, 36, 10), glow, {.Position = {0.0f, 1.15f, 0.0f}, .Rotation = {90, 0, 0}},
             1.6f);
  portal.AddMirrored(MeshKit::RoundedBox({0.3f, 0.5f, 0.4f}, 0.08f), Metal, {.Position = {0.95f, 0.25f, 0.0f}});
  return std::move(portal).Build();
}

Mesh GalleryModels::TrafficCone() {
  ModelBuilder cone;
  cone.Add(MeshKit::RoundedBox({0.6f, 0.08f, 0.6f}, 0.03f), Color::Hex(0xFF7A1A), {.Position = {0.0f, 0.04f, 0.0f}});
  cone.Add(MeshKit::Cone(0.24f, 0.8f, 20), Color::Hex(0xFF7A1A), {.Position = {0.0f, 0.08f, 0.0f}});
  // The cone is about 0.159 in radius at this height, 0.24 * (1 - 0.27 / 0.8), so a band of 0.17
  // shows around it.
  cone.Add(MeshKit::Cylinder(0.17f, 0.1f, 20), Color::Hex(0xF2F5F7), {.Position = {0.0f, 0.35f, 0.0f}});
  return std::move(cone).Build();
}

Mesh GalleryModels::Yard(float size) {
  ModelBuilder floor;
  // Half the thickness below zero puts the walking surface at y = 0.
  floor.Add(MeshKit::Box({size, 0.4f, size}), Color::Hex(0xA7B0B6), {.Position = {0.0f, -0.2f, 0.0f}});
  // Seams every 4 units, starting one step in from the edge. A size of 20 gives -6, -2, 2 and 6,
  // in both directions.
  for (float x = -size * 0.5f + 4.0f; x < size * 0.5f; x += 4.0f) {
    floor.Add(MeshKit::Box({0.06f, 0.01f, size}), Color::Hex(0x949DA4), {.Position = {x, 0.0f, 0.0f}});
    floor.Add(MeshKit::Box({size, 0.01f, 0.06f}), Color::Hex(0x949DA4), {.Position = {0.0f, 0.0f, x}});
  }
  // The stripes rise 0.006 above the floor and the seams 0.005, so the paint lies over the seams
  // where they cross. The step of 1.5 is exact in binary, so the last stripe at 3.0 is reached.
  for (float x = -3.0f; x <= 3.0f; x += 1.5f) {  // a hatched loading bay
    floor.Add(MeshKit::Box({0.5f, 0.012f, 2.2f}), Color::Hex(0xE2BE4E),
              {.Position = {x, 0.0f, -4.5f}, .Rotation = {0.0f, 35.0f, 0.0f}});
  }
  return std::move(floor).Build();
}

}  // namespace Gearvolt
