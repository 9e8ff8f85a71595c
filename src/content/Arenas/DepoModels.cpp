/*
 * Assembles each prop from simple solids and hands it out as a shared mesh asset. The Make
 * functions do the modelling, and the DepoModels methods wrap them, most through Cached(), which
 * keeps one asset for each variant so that repeated props share a mesh. Parts are sunk slightly
 * into each other, so no gaps show and no faces coincide. Overall sizes have to stay close to the
 * collider sizes in DepoLayout, which are written separately and do not follow a change made here.
 */
#include "content/Arenas/DepoModels.h"

#include <array>
#include <cmath>

#include "content/Arenas/DepoPalette.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

using Kit = MeshKit;

// Built round a body from y = 0.05 to 2.55, with the frame carrying it to the full 2.6. The doors
// are at +Z, so the yaw of a placed container decides which way they face.
Mesh MakeContainer(Color paint) {
  ModelBuilder box;
  box.Add(Kit::RoundedBox({2.4f, 2.5f, 6.0f}, 0.05f), paint, {.Position = {0.0f, 1.3f, 0.0f}});
  // Fourteen ribs, from -2.6 to 2.6. The extra 0.01 in the bound keeps the last one when the added
  // steps drift. Each is centred on the body's side, so half of its 0.1 stands out.
  for (float z = -2.6f; z <= 2.61f; z += 0.4f) {  // corrugated sides
    box.AddMirrored(Kit::RoundedBox({0.1f, 2.2f, 0.18f}, 0.03f), paint.Scaled(0.84f), {.Position = {1.2f, 1.3f, z}});
  }
  for (float x = -0.9f; x <= 0.91f; x += 0.45f) {  // ribs on the roof
    box.Add(Kit::RoundedBox({0.22f, 0.08f, 5.6f}, 0.03f), paint.Scaled(0.9f), {.Position = {x, 2.56f, 0.0f}});
  }
  for (float side : {-1.0f, 1.0f}) {  // the doors at one end, their bars and handles
    // Each leaf covers 0.02 to 1.14 from the middle, leaving a seam of 0.04 between the two.
    box.Add(Kit::RoundedBox({1.12f, 2.3f, 0.06f}, 0.02f), paint.Scaled(0.92f),
            {.Position = {0.58f * side, 1.3f, 3.02f}});
    for (float x : {0.25f, 0.85f}) {
      box.Add(Kit::Cylinder(0.035f, 2.3f, 8), DepoPalette::Steel, {.Position = {x * side, 1.3f, 3.08f}});
    }
  }
  for (float y : {0.1f, 2.5f}) {  // the frame and its corner castings
    for (float z : {-2.95f, 2.95f}) {
      box.Add(Kit::RoundedBox({2.5f, 0.2f, 0.2f}, 0.04f), DepoPalette::Metal, {.Position = {0.0f, y, z}});
      box.AddMirrored(Kit::RoundedBox({0.24f, 0.24f, 0.24f}, 0.05f), DepoPalette::Metal, {.Position = {1.14f, y, z}});
    }
  }
  // Turned a quarter so that its thin side faces X. At 1.26 it rests on the ribs, whose outer face
  // is at 1.25.
  box.AddMirrored(Kit::RoundedBox({0.9f, 0.5f, 0.02f}, 0.02f), DepoPalette::Paper,
                  {.Position = {1.26f, 1.9f, -1.5f}, .Rotation = {0.0f, 90.0f, 0.0f}});
  return std::move(box).Build();
}

Mesh MakeCrate() {
  ModelBuilder crate;
  crate.Add(Kit::RoundedBox({1.1f, 1.1f, 1.1f}, 0.04f), DepoPalette::Wood, {.Position = {0.0f, 0.6f, 0.0f}});
  // The four sign pairs each give one beam along X, one along Y and one along Z, which makes the
  // twelve edges of the cube. Heights are offset by 0.6, the crate's middle.
  for (float a : {-0.54f, 0.54f}) {
    for (float b : {-0.54f, 0.54f}) {
      crate.Add(Kit::RoundedBox({1.2f, 0.14f, 0.14f}, 0.04f), DepoPalette::DarkWood, {.Position = {0.0f, 0.6f + a, b}});
      crate.Add(Kit::RoundedBox({0.14f, 1.2f, 0.14f}, 0.04f), DepoPalette::DarkWood, {.Position = {a, 0.6f, b}});
      crate.Add(Kit::RoundedBox({0.14f, 0.14f, 1.2f}, 0.04f), DepoPalette::DarkWood, {.Position = {a, 0.6f + b, 0.0f}});
    }
  }
  // The diagonal brace: at 45 degrees, 1.3 of length spans about 0.92 both up and across, so it
  // stays between the beams.
  crate.AddMirrored(Kit::RoundedBox({0.06f, 1.3f, 0.12f}, 0.025f), DepoPalette::DarkWood,
                    {.Position = {0.57f, 0.6f, 0.0f}, .Rotation = {45.0f, 0.0f, 0.0f}});
  crate.Add(Kit::RoundedBox({0.5f, 0.02f, 0.3f}, 0.01f), DepoPalette::Paper, {.Position = {0.1f, 1.2f, -0.15f}});
  return std::move(crate).Build();
}

Mesh MakeBarrier() {
  // The classic sloped profile, extruded along X, with a chevron band for the eye.
  const std::vector<Vector2> profile{{-0.37f, 0.0f}, {0.37f, 0.0f},  {0.37f, 0.12f}, {0.2f, 0.36f},
                                     {0.13f, 1.0f},  {-0.13f, 1.0f}, {-0.2f, 0.36f}, {-0.37f, 0.12f}};
  ModelBuilder barrier;
  // The profile holds thickness and height, and is drawn out along its own normal; the quarter
  // turn lays that length along X.
  barrier.Add(Kit::Extrude(profile, 2.96f, 0.03f), DepoPalette::Concrete, {.Rotation = {0.0f, 90.0f, 0.0f}});
  for (float x = -1.2f; x <= 1.21f; x += 0.6f) {
    // Rounding recovers the step number, 0 to 4, from a float that may have drifted: a quotient of
    // 0.9999 would be cut to 0 by a plain cast and break the alternation. The bands go Marking,
    // Ink, Marking, Ink, Marking.
    const Color band = static_cast<int>(std::lround((x + 1.2f) / 0.6f)) % 2 ? DepoPalette::Ink : DepoPalette::Marking;
    // At 0.4 deep the box is thicker than the concrete at this height, about 0.33, so one box
    // shows on both faces.
    barrier.Add(Kit::RoundedBox({0.3f, 0.2f, 0.4f}, 0.03f), band, {.Position = {x, 0.7f, 0.0f}});
  }
  return std::move(barrier).Build();
}

Mesh MakeBarrel(Color paint) {
  // Pairs of radius and height. Starting and ending at radius 0 closes the barrel's bottom and
  // lid.
  const std::vector<Vector2> profile{{0.0f, 0.0f},  {0.38f, 0.0f},  {0.42f, 0.05f}, {0.45f, 0.3f}, {0.47f, 0.6f},
                                     {0.45f, 0.9f}, {0.42f, 1.15f}, {0.38f, 1.2f},  {0.0f, 1.2f}};
  ModelBuilder barrel;
  barrel.Add(Kit::Lathe(profile, 24, 30.0f), paint);
  for (float height : {0.18f, 0.6f, 1.02f}) {
    // The exact comparison holds because the height comes from the same literal. The middle hoop
    // is wider to match the bulge of 0.47 there.
    barrel.Add(Kit::Torus(height == 0.6f ? 0.47f : 0.45f, 0.035f, 24, 6), DepoPalette::Metal,
               {.Position = {0.0f, height, 0.0f}});
  }
  barrel.Add(Kit::Cylinder(0.07f, 0.06f, 12, 0.02f), DepoPalette::Marking, {.Position = {0.2f, 1.21f, 0.1f}});
  return std::move(barrel).Build();
}

Mesh MakeSawHousing() {
  ModelBuilder saw;
  // Plinth, motor block and spindle are stacked with small overlaps: the block starts at 0.195
  // inside a plinth 0.2 high, and the spindle at 0.625 inside a block that ends at 0.645.
  saw.Add(Kit::Cylinder(0.95f, 0.2f, 32, 0.05f), DepoPalette::Metal, {.Position = {0.0f, 0.1f, 0.0f}});
  for (int i = 0; i < 12; ++i) {  // hazard stripes round the plinth
    const float angle = static_cast<float>(i) * 30.0f;
    const float radians = glm::radians(angle);
    // Sine for X and cosine for Z match a yaw measured from +Z, so yaw = angle would point a
    // stripe straight outwards. The extra 30 degrees slants them all the same way.
    saw.Add(Kit::RoundedBox({0.16f, 0.18f, 0.3f}, 0.02f), DepoPalette::Marking,
            {.Position = {0.9f * std::sin(radians), 0.12f, 0.9f * std::cos(radians)},
             .Rotation = {0.0f, angle + 30.0f, 0.0f}});
  }
  saw.Add(Kit::Cylinder(0.45f, 0.45f, 20, 0.08f), DepoPalette::Steel, {.Position = {0.0f, 0.42f, 0.0f}});
  saw.Add(Kit::Cylinder(0.12f, 0.25f, 12), DepoPalette::Metal, {.Position = {0.0f, 0.75f, 0.0f}});
  saw.Add(Kit::Sphere(0.07f, 10, 6), DepoPalette::Danger, {.Position = {0.32f, 0.66f, 0.32f}}, 1.2f);
  return std::move(saw).Build();
}

Mesh MakeSawBlade() {
  // A flat disc that turns about Y, its teeth leaning along the turn, so it reads from above.
  ModelBuilder blade;
  // The disc is centred on y = 0 and on its axis, so turning the object about Y spins it in place;
  // whoever places it supplies the height.
  blade.Add(Kit::Cylinder(0.82f, 0.05f, 36), DepoPalette::Blade);
  blade.Add(Kit::Torus(0.55f, 0.03f, 32, 6), DepoPalette::Steel, {.Position = {0.0f, 0.03f, 0.0f}});
  blade.Add(Kit::Cylinder(0.2f, 0.1f, 16), DepoPalette::Danger, {.Position = {0.0f, 0.03f, 0.0f}});
  for (int i = 0; i < 18; ++i) {
    const float angle = static_cast<float>(i) * 20.0f;
    const float radians = glm::radians(angle);
    // Eighteen teeth, 20 degrees apart. Their centres at 0.86 lie just past the disc's rim of
    // 0.82, so the inner part is buried and the tip sticks out.
    blade.Add(Kit::RoundedBox({0.1f, 0.05f, 0.2f}, 0.01f), DepoPalette::Blade,
              {.Position = {0.86f * std::sin(radians), 0.0f, 0.86f * std::cos(radians)},
               .Rotation = {0.0f, angle + 35.0f, 0.0f}});
  }
  return std::move(blade).Build();
}

Mesh MakeFence(float length, bool low) {
  ModelBuilder fence;
  const float plinth = low ? 0.35f : 0.5f;
  fence.Add(Kit::RoundedBox({length, plinth, 0.5f}, 0.05f), DepoPalette::Concrete,
            {.Position = {0.0f, plinth * 0.5f, 0.0f}});
  // The number of gaps between posts, which is one less than the posts. It divides below, so the
  // length must be at least 3.
  const int posts = static_cast<int>(length / 3.0f);
  const float postHeight = low ? 0.75f : 1.9f;
  for (int i = 0; i <= posts; ++i) {
    // Spreads the posts evenly with one at each end: a length of 10 gives 3 gaps and posts at -5,
    // -1.67, 1.67 and 5. Sections laid end to end therefore have posts meeting at the joint.
    const float x = -length * 0.5f + static_cast<float>(i) * length / static_cast<float>(posts);
    fence.Add(Kit::Cylinder(0.06f, postHeight, 10), DepoPalette::Steel,
              {.Position = {x, plinth + postHeight * 0.5f, 0.0f}});
  }
  for (float y : low ? std::vector<float>{0.62f} : std::vector<float>{0.95f, 1.55f, 2.35f}) {
    // The offset cancels the plinth for the high fence, so its rails sit at the listed heights;
    // the low rail ends up at 0.35 + 0.62 - 0.25 = 0.72.
    fence.Add(Kit::RoundedBox({length, 0.07f, 0.07f}, 0.03f), low ? DepoPalette::Marking : DepoPalette::Steel,
              {.Position = {0.0f, plinth + y - (low ? 0.25f : 0.5f), 0.0f}});
  }
  if (!low) {
    for (float x = -length * 0.5f + 0.25f; x < length * 0.5f; x += 0.5f) {  // the wire mesh
      // The strands run from 0.95 to 2.35, exactly from the lowest rail to the highest.
      fence.Add(Kit::Box({0.02f, 1.4f, 0.02f}), DepoPalette::Wire, {.Position = {x, plinth + 1.15f, 0.0f}});
    }
  }
  return std::move(fence).Build();
}

Mesh MakeBush(int variant) {
  ModelBuilder bush;
  const std::array<Vector3, 7> lumps{{{0.0f, 0.55f, 0.0f},
                                      {0.75f, 0.45f, 0.25f},
                                      {-0.7f, 0.42f, -0.2f},
                                      {0.3f, 0.4f, -0.65f},
                                      {-0.35f, 0.45f, 0.6f},
                                      {1.2f, 0.32f, -0.4f},
                                      {-1.15f, 0.32f, 0.45f}}};
  for (std::size_t i = 0; i < lumps.size(); ++i) {
    // The lumps stay where they are and the variant only shifts which gets which radius, out of
    // 0.62, 0.57 and 0.52. Lump 0 has 0.62 in variant 0 and 0.57 in variant 1.
    const float size = 0.62f - 0.05f * static_cast<float>((i + static_cast<std::size_t>(variant)) % 3);
    const Color leaf = i % 2 ? DepoPalette::Leaf : DepoPalette::DarkLeaf;
    bush.Add(Kit::Sphere(size, 12, 8), leaf, {.Position = lumps[i], .Scale = {1.0f, 0.85f, 1.0f}});
  }
  return std::move(bush).Build();
}

Mesh MakePickUpPad() {
  ModelBuilder pad;
  pad.Add(Kit::Cylinder(1.0f, 0.14f, 32, 0.04f), DepoPalette::Metal, {.Position = {0.0f, 0.07f, 0.0f}});
  // The plate's underside, at 0.135, is just inside the base's top of 0.14, and its upper face
  // stands clear at 0.165.
  pad.Add(Kit::Cylinder(0.8f, 0.03f, 32), DepoPalette::Steel, {.Position = {0.0f, 0.15f, 0.0f}});
  pad.Add(Kit::Torus(0.9f, 0.05f, 32, 8), DepoPalette::PadGlow, {.Position = {0.0f, 0.15f, 0.0f}}, 1.4f);
  for (int i = 0; i < 4; ++i) {
    pad.Add(Kit::RoundedBox({0.16f, 0.06f, 0.3f}, 0.02f), DepoPalette::PadGlow,
            {.Position = {0.0f, 0.16f, 0.0f}, .Rotation = {0.0f, 45.0f + 90.0f * static_cast<float>(i), 0.0f}}, 1.0f);
  }
  return std::move(pad).Build();
}

Mesh MakePortalBase(Color glow) {
  ModelBuilder portal;
  portal.Add(Kit::Cylinder(1.15f, 0.16f, 36, 0.05f), DepoPalette::Metal, {.Position = {0.0f, 0.08f, 0.0f}});
  // Disc, ring and side lights all take their colour from the one parameter, so a portal's two
  // looks differ in nothing else.
  portal.Add(Kit::Cylinder(0.95f, 0.03f, 36), glow.Scaled(0.6f), {.Position = {0.0f, 0.17f, 0.0f}}, 0.8f);
  portal.Add(Kit::Torus(1.0f, 0.06f, 36, 8), glow, {.Position = {0.0f, 0.18f, 0.0f}}, 1.6f);
  portal.AddMirrored(Kit::RoundedBox({0.3f, 0.55f, 0.45f}, 0.08f), DepoPalette::Metal,
                     {.Position = {1.2f, 0.28f, 0.0f}});
  portal.AddMirrored(Kit::Sphere(0.1f, 10, 6), glow, {.Position = {1.2f, 0.62f, 0.0f}}, 1.5f);
  return std::move(portal).Build();
}

Mesh MakeLampPost() {
  ModelBuilder lamp;
  lamp.Add(Kit::Cylinder(0.25f, 0.3f, 12, 0.04f), DepoPalette::Concrete, {.Position = {0.0f, 0.15f, 0.0f}});
  // The pole spans 0.2 to 6.2, starting inside the foot and ending inside the arm. The arm reaches
  // towards +Z, so the yaw of the placed post aims the light.
  lamp.Add(Kit::Cylinder(0.08f, 6.0f, 10), DepoPalette::Steel, {.Position = {0.0f, 3.2f, 0.0f}});
  lamp.Add(Kit::RoundedBox({0.3f, 0.16f, 1.1f}, 0.05f), DepoPalette::Metal, {.Position = {0.0f, 6.2f, 0.45f}});
  lamp.Add(Kit::RoundedBox({0.22f, 0.04f, 0.8f}, 0.02f), DepoPalette::Lamp, {.Position = {0.0f, 6.11f, 0.5f}}, 1.5f);
  return std::move(lamp).Build();
}

/// One lazily built asset for each variant of a model, kept for the process.
template <std::size_t N, class Build>
std::shared_ptr<MeshAsset> Cached(std::array<std::shared_ptr<MeshAsset>, N>& cache, std::size_t variant, Build build) {
  // A reference into the cache, so the assignment below fills the slot itself. The remainder keeps
  // the index within the array, and the cache's own pointer keeps the asset alive after the props
  // that use it are gone.
  std::shared_ptr<MeshAsset>& asset = cache[variant % N];
  if (!asset) asset = MeshAsset::Make(build);
  return asset;
}

}  // namespace

std::shared_ptr<MeshAsset> DepoModels::Container(int variant) {
  static std::array<std::shared_ptr<MeshAsset>, 4> cache;
  // Converting to unsigned before the remainder keeps a negative variant in range: -1 picks slot
  // 3.
  const auto v = static_cast<std::size_t>(variant);
  // The colour uses the same remainder as the cache's size, so each slot has one fixed paint;
  // change both 4s together. The index is captured by value, so the builder does not depend on
  // this call's locals.
  return Cached(cache, v, [v] { return MakeContainer(DepoPalette::Containers[v % 4]); });
}

std::shared_ptr<MeshAsset> DepoModels::ContainerStack() {
  static std::array<std::shared_ptr<MeshAsset>, 1> cache;
  return Cached(cache, 0, [] {
    ModelBuilder stack;
    stack.AddModel(MakeContainer(DepoPalette::Containers[1]));
    // Raised by one container's height, 2.6, to match the doubled collider, and shifted by 0.15 so
    // that the two ends do not line up.
    stack.AddModel(MakeContainer(DepoPalette::Containers[2]), {.Position = {0.0f, 2.6f, 0.15f}});
    return std::move(stack).Build();
  });
}

std::shared_ptr<MeshAsset> DepoModels::Crate() {
  static std::array<std::shared_ptr<MeshAsset>, 1> cache;
  return Cached(cache, 0, MakeCrate);
}

std::shared_ptr<MeshAsset> DepoModels::Barrier() {
  static std::array<std::shared_ptr<MeshAsset>, 1> cache;
  return Cached(cache, 0, MakeBarrier);
}

std::shared_ptr<MeshAsset> DepoModels::Barrel(int variant) {
  static std::array<std::shared_ptr<MeshAsset>, 3> cache;
  const auto v = static_cast<std::size_t>(variant);
  // Three paints and three slots, tied together as in Container().
  return Cached(cache, v, [v] { return MakeBarrel(DepoPalette::Barrels[v % 3]); });
}

std::shared_ptr<MeshAsset> DepoModels::SawHousing() {
  static std::array<std::shared_ptr<MeshAsset>, 1> cache;
  return Cached(cache, 0, MakeSawHousing);
}

std::shared_ptr<MeshAsset> DepoModels::SawBlade() {
  static std::array<std::shared_ptr<MeshAsset>, 1> cache;
  return Cached(cache, 0, MakeSawBlade);
}

std::shared_ptr<MeshAsset> DepoModels::Fence(float length, bool low) {
  // Not cached, because the length can be any number: each call makes a new asset, so a caller
  // that repeats a section should keep the pointer.
  return MeshAsset::Make([length, low] { return MakeFence(length, low); });
}

std::shared_ptr<MeshAsset> DepoModels::Bush(int variant) {
  static std::array<std::shared_ptr<MeshAsset>, 2> cache;
  return Cached(cache, static_cast<std::size_t>(variant), [variant] { return MakeBush(variant); });
}

std::shared_ptr<MeshAsset> DepoModels::PickUpPad() {
  static std::array<std::shared_ptr<MeshAsset>, 1> cache;
  return Cached(cache, 0, MakePickUpPad);
}

std::shared_ptr<MeshAsset> DepoModels::PortalBase(int variant) {
  static std::array<std::shared_ptr<MeshAsset>, 2> cache;
  const auto v = static_cast<std::size_t>(variant);
  // Even variants are blue and odd ones orange, which fits the two slots.
  return Cached(cache, v, [v] { return MakePortalBase(v % 2 ? DepoPalette::PortalOrange : DepoPalette::PortalBlue); });
}

std::shared_ptr<MeshAsset> DepoModels::LampPost() {
  static std::array<std::shared_ptr<MeshAsset>, 1> cache;
  return Cached(cache, 0, MakeLampPost);
}

}  // namespace Gearvolt
