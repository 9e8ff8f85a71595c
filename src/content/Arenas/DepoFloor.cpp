/*
 * Models the yard's floor and the ground around it as two meshes of thin coloured solids, with y =
 * 0 as the surface that is walked on. Floor() passes one ModelBuilder through the slabs, the paint
 * and the wear, and Outskirts() fills a builder of its own. What covers what is decided by height
 * steps of a few millimetres, not by the order of the calls, so a change to one thickness or
 * offset has to be checked against its neighbours. Spawn and pad rings are read from DepoLayout
 * and follow it when it changes.
 */
#include <cmath>

#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/DepoPalette.h"
#include "content/Arenas/DepoScenery.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

using Kit = MeshKit;
// This lifts the centre of a marking. Markings are 0.01 thick, so they span y = 0.001 to 0.011 and
// no face lies level with the slab tops.
constexpr float Paint = 0.006f;  // markings sit this far above the slab

// A 12 by 12 grid over the floor and half a unit more on each side, which reaches under the walls:
// 36.5 / 12 gives cells of about 3.04. Each slab is 0.06 smaller than its cell, and that leaves
// the joints.
void Slabs(ModelBuilder& floor) {
  const float half = DepoLayout::HalfSize + 0.5f;
  const int count = 12;
  const float size = 2.0f * half / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      const float x = -half + (static_cast<float>(i) + 0.5f) * size;
      const float z = -half + (static_cast<float>(j) + 0.5f) * size;
      // The sum divides by 5 just when i and j leave the same remainder by 5, so the light slabs
      // form diagonals: i = 1, j = 6 gives 7 + 18 = 25, which is light.
      const Color tone = (i * 7 + j * 3) % 5 == 0 ? DepoPalette::SlabLight : DepoPalette::Slab;
      floor.Add(Kit::Box({size - 0.06f, 0.3f, size - 0.06f}), tone, {.Position = {x, -0.15f, z}});
    }
  }
  // One sheet under all the slabs shows through the gaps. Its top is at -0.16 + 0.145 = -0.015, so
  // the joints look sunken.
  floor.Add(Kit::Box({2.0f * half, 0.29f, 2.0f * half}), DepoPalette::Joint, {.Position = {0.0f, -0.16f, 0.0f}});
}

// Both ends are given at floor height, since the lift is added here. The box is long in Z, and
// atan2(x, z) is the yaw that turns +Z towards the far end.
void Line(ModelBuilder& floor, Vector3 from, Vector3 to, float width, Color color) {
  const Vector3 along = to - from;
  const float yaw = glm::degrees(std::atan2(along.x, along.z));
  floor.Add(Kit::Box({width, 0.01f, glm::length(along)}), color,
            {.Position = (from + to) * 0.5f + Vector3{0.0f, Paint, 0.0f}, .Rotation = {0.0f, yaw, 0.0f}});
}

// Draws the circle as straight chords. With dashes, the circle is cut into twice as many steps and
// every second one is skipped: 14 dashes make 28 steps, 14 of them drawn. With 0 it is closed, in
// 40 chords of 9 degrees.
void Ring(ModelBuilder& floor, Vector3 at, float radius, float width, Color color, int dashes = 0) {
  const int steps = dashes > 0 ? dashes * 2 : 40;
  for (int i = 0; i<steps; i += dashes> 0 ? 2 : 1) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
    const float b = glm::two_pi<float>() * static_cast<float>(i + 1) / static_cast<float>(steps);
    Line(floor, at + radius * Vector3{std::sin(a), 0, std::cos(a)}, at + radius * Vector3{std::sin(b), 0, std::cos(b)},
         width, color);
  }
}

/// Diagonal stripes filling a rectangle, as painted round loading bays.
void Hatch(ModelBuilder& floor, Vector3 centre, Vector2 size, Color color) {
  for (float x = -size.x * 0.5f + 0.4f; x < size.x * 0.5f; x += 0.9f) {
    // Dividing by the cosine gives the length at which a stripe turned by 35 degrees spans the
    // depth; the 0.9 shortens it because its square corners reach further than its centre line.
    floor.Add(Kit::Box({0.35f, 0.01f, size.y / std::cos(glm::radians(35.0f)) * 0.9f}), color,
              {.Position = centre + Vector3{x, Paint, 0.0f}, .Rotation = {0.0f, 35.0f, 0.0f}});
  }
  // Only the two edges along X get a line; the short ends stay open.
  const Vector3 h{size.x * 0.5f, 0, size.y * 0.5f};
  Line(floor, centre - h, centre + Vector3{h.x, 0, -h.z}, 0.12f, color);
  Line(floor, centre + Vector3{-h.x, 0, h.z}, centre + h, 0.12f, color);
}

void Markings(ModelBuilder& floor) {
  const float inset = DepoLayout::HalfSize - 0.9f;
  for (float side : {-1.0f, 1.0f}) {  // the yard's painted border
    Line(floor, {-inset, 0, side * inset}, {inset, 0, side * inset}, 0.18f, DepoPalette::Marking);
    Line(floor, {side * inset, 0, -inset}, {side * inset, 0, inset}, 0.18f, DepoPalette::Marking);
  }
  for (float z = -14.0f; z <= 14.1f; z += 2.0f) {  // a dashed lane down the middle, broken by the saw
    // Skips the dashes at -2, 0 and 2. The first one kept, at 4, starts at 3.4, just clear of the
    // red ring of radius 3 below.
    if (std::abs(z) > 3.0f) Line(floor, {0, 0, z - 0.6f}, {0, 0, z + 0.6f}, 0.14f, DepoPalette::Paint);
  }
  Ring(floor, {0, 0, 0}, 2.6f, 0.22f, DepoPalette::Marking, 14);
  Ring(floor, {0, 0, 0}, 3.0f, 0.08f, DepoPalette::Danger);
  // Both hatches lie directly in front of the containers that DepoLayout places at x = -13.6 and x
  // = 4.2, so they should move together.
  Hatch(floor, {-12.4f, 0, 13.4f}, {6.4f, 1.8f}, DepoPalette::Marking);
  Hatch(floor, {4.2f, 0, 13.4f}, {6.4f, 1.8f}, DepoPalette::Marking);
  for (const Vector3& spawn : DepoLayout::SpawnPoints()) Ring(floor, spawn, 1.1f, 0.1f, DepoPalette::Paint, 10);
  for (const Vector3& pad : DepoLayout::PickUpPlaces()) Ring(floor, pad, 1.5f, 0.12f, DepoPalette::Paint);
  for (float x : {-10.0f, -7.0f, 7.0f, 10.0f}) {  // parking bays by the south fence
    Line(floor, {x, 0, -inset}, {x, 0, -inset + 3.2f}, 0.12f, DepoPalette::Paint);
  }
}

/// Oil stains, drains and skid marks: a worked yard, not a clean one.
void Wear(ModelBuilder& floor) {
  const Color stain = DepoPalette::Slab.Scaled(0.82f);
  for (const Vector3& at : {Vector3{-9.0f, 0, -6.5f}, Vector3{10.5f, 0, 6.0f}, Vector3{-2.5f, 0, 10.0f},
                            Vector3{3.0f, 0, -10.5f}, Vector3{13.5f, 0, -12.0f}, Vector3{-13.0f, 0, 4.5f}}) {
    // The stain's top is at 0.008, below the paint's 0.011, so markings stay visible across it.
    // Taking the yaw from X turns each oval differently.
    floor.Add(Kit::Cylinder(0.8f, 0.008f, 18), stain,
              {.Position = at + Vector3{0, 0.004f, 0}, .Rotation = {0, at.x * 17.0f, 0}, .Scale = {1.4f, 1.0f, 0.8f}});
    floor.Add(Kit::Cylinder(0.35f, 0.008f, 14), stain.Scaled(0.9f),
              {.Position = at + Vector3{0.9f, 0.005f, 0.5f}, .Scale = {1.0f, 1.0f, 0.7f}});
  }
  for (const Vector3& at : {Vector3{-6.0f, 0, 16.0f}, Vector3{10.0f, 0, -16.5f}, Vector3{-16.5f, 0, -9.0f}}) {
    floor.Add(Kit::RoundedBox({0.9f, 0.02f, 0.9f}, 0.01f), DepoPalette::Metal, {.Position = at});
    // Five bars. The bound is 0.31, not 0.3, because repeated adding of 0.15 can overshoot
    // slightly and lose the last one.
    for (float x = -0.3f; x <= 0.31f; x += 0.15f) {
      floor.Add(Kit::Box({0.05f, 0.025f, 0.75f}), DepoPalette::Ink, {.Position = at + Vector3{x, 0.005f, 0}});
    }
  }
  for (float side : {-1.0f, 1.0f}) {  // a forklift's skid, curving past the middle
    for (int i = 0; i < 8; ++i) {
      const float t = static_cast<float>(i);
      // The sign flips both X and Z, so the second curve is the first turned half round the yard's
      // centre. The twin track is 0.9 further along +Z in both.
      const Vector3 from{side * (4.0f + t * 0.9f), 0, -side * (9.0f - t * 0.6f + 0.05f * t * t)};
      const Vector3 to{side * (4.9f + t * 0.9f), 0, -side * (8.4f - t * 0.6f + 0.05f * t * t)};
      Line(floor, from, to, 0.16f, stain);
      Line(floor, from + Vector3{0, 0, 0.9f}, to + Vector3{0, 0, 0.9f}, 0.16f, stain);
    }
  }
}

}  // namespace

Mesh DepoScenery::Floor() {
  ModelBuilder floor;
  Slabs(floor);
  Markings(floor);
  Wear(floor);
  return std::move(floor).Build();
}

Mesh DepoScenery::Outskirts() {
  ModelBuilder ground;
  // The asphalt also runs under the yard. Its top, at -0.02, stays 0.005 below the joint sheet, so
  // it does not show in the gaps.
  ground.Add(Kit::Box({160.0f, 0.3f, 160.0f}), DepoPalette::Asphalt, {.Position = {0.0f, -0.17f, 0.0f}});
  const float road = -DepoLayout::HalfSize - 6.0f;  // the road past the south fence
  ground.Add(Kit::Box({160.0f, 0.02f, 7.0f}), DepoPalette::Asphalt.Scaled(0.85f), {.Position = {0, -0.01f, road}});
  for (float x = -60.0f; x < 60.0f; x += 5.0f) {
    ground.Add(Kit::Box({2.4f, 0.02f, 0.18f}), DepoPalette::Paint, {.Position = {x, 0.0f, road}});
  }
  for (float side : {-1.0f, 1.0f}) {
    // Kerbs 0.4 wide at 3.7 from the road's middle have their inner face at 3.5, exactly the edge
    // of the road, which is 7 wide.
    ground.Add(Kit::RoundedBox({160.0f, 0.22f, 0.4f}, 0.05f), DepoPalette::Concrete,
               {.Position = {0, 0.05f, road + side * 3.7f}});
  }
  return std::move(ground).Build();
}

}  // namespace Gearvolt
