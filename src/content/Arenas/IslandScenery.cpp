/*
 * Models what surrounds the scrapyard's pieces: fences, pads, team bases, the yard floor and the
 * shore out to sea. The Make functions each compose one mesh in a local ModelBuilder, and the
 * IslandModels methods at the end wrap them in MeshAssets. Flat layers are laid at slightly
 * different heights throughout, because surfaces at the same height would flicker through each
 * other. Nothing here has collision, which comes from IslandLayout, so the floor and fence
 * dimensions have to follow that layout.
 */
#include <array>
#include <cmath>

#include "content/Arenas/IslandModels.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

using Kit = MeshKit;

constexpr Color Post = Color::Hex(0x6B5440);
constexpr Color Sheet = Color::Hex(0x8E8A80);
constexpr Color Lane = Color::Hex(0xE8DDBE);
constexpr Color Oil = Color::Hex(0x8F8068);
constexpr Color DeepWater = Color::Hex(0x1E9DB5);
constexpr Color Foam = Color::Hex(0xE9FBF7);
constexpr Color Trunk = Color::Hex(0x8C6B48);
constexpr Color Frond = Color::Hex(0x3F9A4C);
constexpr Color Hill = Color::Hex(0x8A7F70);

Mesh MakeFence(float length, bool low) {
  ModelBuilder fence;
  // Only the look changes with `low`: the wall's collider is 3.0 high either way.
  const float height = low ? 0.7f : 1.9f;
  // This counts the gaps, and the inclusive loop sets one post more. A fence 29 long gives 11 gaps
  // and 12 posts about 2.64 apart. The minimum of 2 also keeps the division below from being by
  // zero on a short fence.
  const int posts = std::max(2, static_cast<int>(length / 2.5f));
  for (int i = 0; i <= posts; ++i) {
    const float x = -length * 0.5f + static_cast<float>(i) * length / static_cast<float>(posts);
    fence.Add(Kit::Cylinder(0.09f, height + 0.2f, 8), Post, {.Position = {x, (height + 0.2f) * 0.5f, 0.0f}});
  }
  // Odd sheets of corrugated scrap, leaning a little, some rusted through.
  for (float x = -length * 0.5f + 0.6f; x < length * 0.5f - 0.5f; x += 1.15f) {
    const int k = static_cast<int>(std::fabs(x) * 7.0f) % 5;
    const Color sheet = k == 0 ? IslandModels::Rust : (k == 3 ? Sheet.Scaled(0.8f) : Sheet);
    // Sheets 1.2 wide on a 1.15 pitch overlap by 0.05, so no slits open between upright
    // neighbours.
    fence.Add(Kit::RoundedBox({1.2f, height * (0.82f + 0.04f * static_cast<float>(k)), 0.05f}, 0.02f), sheet,
              {.Position = {x, height * 0.45f, 0.05f},
               .Rotation = {static_cast<float>(k) - 2.0f, 0, 1.5f * static_cast<float>(k - 2)}});
  }
  // A top rail along the whole length, turned by 90 degrees because cylinders stand upright by
  // default.
  if (!low)
    fence.Add(Kit::Cylinder(0.04f, length, 6), Color::Hex(0x8A919A),
              {.Position = {0, height, 0}, .Rotation = {0, 0, 90}});
  return std::move(fence).Build();
}

Mesh MakePad() {
  ModelBuilder pad;
  pad.Add(Kit::Cylinder(1.0f, 0.12f, 28, 0.04f), Color::Hex(0x4A4F57), {.Position = {0.0f, 0.06f, 0.0f}});
  // The ring and the inner plate are centred at 0.13, just above the disc's top at 0.12, so both
  // show.
  pad.Add(Kit::Torus(0.88f, 0.05f, 28, 8), Color::Hex(0x7CF0FF), {.Position = {0.0f, 0.13f, 0.0f}}, 1.4f);
  pad.Add(Kit::Cylinder(0.7f, 0.02f, 28), Color::Hex(0x2F6F78), {.Position = {0.0f, 0.13f, 0.0f}}, 0.3f);
  return std::move(pad).Build();
}

// Linear blend: t = 0 gives a, t = 1 gives b, and 0.28 takes a channel from 0.2 towards 0.8 to
// 0.368. The result is opaque whatever the inputs' alpha, and t is not clamped.
Color Mix(Color a, Color b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, 1.0f};
}

// Built with its front line on +Z, which faces the middle for the south base; the arena turns the
// north one by 180 degrees.
Mesh MakeBase(Color team) {
  ModelBuilder base;
  // Painted concrete, worn into the sand: the team's colour only tints it.
  base.Add(Kit::RoundedBox({15.0f, 0.04f, 4.2f}, 0.02f), Mix(IslandModels::Dirt, team, 0.28f),
           {.Position = {0.0f, 0.02f, 0.0f}});
  base.Add(Kit::RoundedBox({15.2f, 0.03f, 0.18f}, 0.01f), Mix(Lane, team, 0.5f), {.Position = {0.0f, 0.03f, 2.05f}});
  // Thirteen marks from -6.6 to 6.6. The bound is a little over 6.6 because repeated float steps
  // may overshoot and drop the last.
  for (float x = -6.6f; x <= 6.61f; x += 1.1f) {  // chevrons along the base line
    base.Add(Kit::RoundedBox({0.5f, 0.02f, 0.3f}, 0.01f), Mix(Lane, team, 0.45f),
             {.Position = {x, 0.045f, 1.6f}, .Rotation = {0, 35, 0}});
  }
  for (float x : {-7.8f, 7.8f}) {  // a flag pole at each corner, behind the line
    base.Add(Kit::Cylinder(0.08f, 4.2f, 8), Color::Hex(0xC8CDD4), {.Position = {x, 2.1f, -1.6f}});
    // The offset changes sign with the side, so both flags hang inwards from their poles.
    base.Add(Kit::RoundedBox({1.3f, 0.8f, 0.04f}, 0.03f), team,
             {.Position = {x + (x < 0 ? 0.7f : -0.7f), 3.7f, -1.6f}});
    base.Add(Kit::Sphere(0.14f, 10, 6), team, {.Position = {x, 4.3f, -1.6f}}, 1.8f);
  }
  return std::move(base).Build();
}

Mesh MakeFloor() {
  ModelBuilder floor;
  // Same extent as the floor collider in IslandLayout::BuildSolids, 29 by 45, with the top at y =
  // 0; change both together.
  const float w = 2.0f * IslandLayout::HalfWidth + 1.0f;
  const float l = 2.0f * IslandLayout::HalfLength + 1.0f;
  floor.Add(Kit::Box({w, 0.2f, l}), IslandModels::Dirt, {.Position = {0.0f, -0.1f, 0.0f}});
  for (float x : {-4.5f, 4.5f}) {  // dashed lane lines, worn
    for (float z = -18.0f; z <= 18.01f; z += 2.4f) {
      // Keeps the middle round the heap clear: the dashes at z = -1.2 and 1.2 are skipped, which
      // leaves 14 on each line.
      if (std::fabs(z) < 3.0f) continue;
      floor.Add(Kit::Box({0.16f, 0.01f, 1.2f}), Lane, {.Position = {x, 0.005f, z}});
    }
  }
  const std::array<Vector3, 9> stains{{{-6.0f, 0, 4.0f},
                                       {5.5f, 0, -3.0f},
                                       {-10.0f, 0, -15.0f},
                                       {9.0f, 0, 16.0f},
                                       {1.5f, 0, 11.0f},
                                       {-1.5f, 0, -11.0f},
                                       {11.0f, 0, 1.0f},
                                       {-11.0f, 0, -1.0f},
                                       {0.0f, 0, 17.0f}}};
  for (std::size_t i = 0; i < stains.size(); ++i) {
    // Tops are stepped where marks cross: tracks at 0.007, stains at 0.009, lane dashes at 0.01.
    // Stains alternate sand and oil, with radii of 0.8, 1.05 and 1.3 in turn.
    floor.Add(Kit::Cylinder(0.8f + 0.25f * static_cast<float>(i % 3), 0.01f, 16), i % 2 ? Oil : IslandModels::Sand,
              {.Position = stains[i] + Vector3{0, 0.004f, 0}, .Scale = {1.4f, 1.0f, 1.0f}});
  }
  for (float x : {-9.0f, 9.0f}) {  // the tracks the trucks left down the outer lanes
    for (float side : {-0.8f, 0.8f}) {
      floor.Add(Kit::Box({0.35f, 0.008f, 36.0f}), IslandModels::Dirt.Scaled(0.9f), {.Position = {x + side, 0.003f, 0}});
    }
  }
  return std::move(floor).Build();
}

void AddPalm(ModelBuilder& shore, Vector3 at, float lean) {
  for (int i = 0; i < 6; ++i) {
    const float y = 0.6f * static_cast<float>(i);
    // Segments 0.62 long on a 0.6 pitch overlap slightly while the trunk thins from 0.22 to 0.12.
    // The sideways shift grows with the square of the height, so the trunk curves: with a lean of
    // 1 the top segment is 0.45 off the foot.
    shore.Add(Kit::Cylinder(0.22f - 0.02f * static_cast<float>(i), 0.62f, 10), Trunk,
              {.Position = at + Vector3{lean * y * y * 0.05f, y + 0.3f, 0.0f}});
  }
  const Vector3 crown = at + Vector3{lean * 0.9f, 3.7f, 0.0f};
  for (int i = 0; i < 7; ++i) {
    // Seven fronds at 51.4 degrees make a full turn. Each is centred on the crown, so it reaches
    // out on both sides of it.
    shore.Add(Kit::RoundedBox({0.34f, 0.05f, 2.0f}, 0.03f), i % 2 ? Frond : Frond.Scaled(0.8f),
              {.Position = crown, .Rotation = {-38.0f, 51.4f * static_cast<float>(i), 0.0f}});
  }
  shore.Add(Kit::Sphere(0.3f, 10, 6), Trunk.Scaled(0.8f), {.Position = crown});
}

Mesh MakeShore() {
  ModelBuilder shore;
  // The sheets are stacked by height, each smaller than the one beneath: deep water tops out at
  // -0.65, shallows at -0.52, wet sand at -0.22 and dry sand at -0.02, just under the yard floor
  // at 0. Raising one may bury the next.
  shore.Add(Kit::Box({400.0f, 0.2f, 400.0f}), DeepWater, {.Position = {0.0f, -0.75f, 0.0f}}, 0.05f);
  shore.Add(Kit::Box({120.0f, 0.2f, 140.0f}), IslandModels::Water, {.Position = {0.0f, -0.62f, 0.0f}}, 0.1f);
  // A narrow beach at the ends, so the sea shows beyond each base; wider sides for the palms.
  shore.Add(Kit::RoundedBox({52.0f, 0.8f, 55.0f}, 0.6f), IslandModels::WetSand, {.Position = {0.0f, -0.62f, 0.0f}});
  shore.Add(Kit::RoundedBox({46.0f, 0.8f, 51.0f}, 0.6f), IslandModels::Sand, {.Position = {0.0f, -0.42f, 0.0f}});
  // Foam lies where the wet sand ends, at z = 27.5 either way, and straddles the shallows'
  // surface.
  for (float z : {-27.6f, 27.6f}) {
    shore.Add(Kit::RoundedBox({50.0f, 0.05f, 0.5f}, 0.02f), Foam, {.Position = {0.0f, -0.5f, z}}, 0.2f);
  }
  for (Vector3 at : {Vector3{-6.0f, -0.1f, -23.6f}, Vector3{7.5f, -0.1f, -23.9f}, Vector3{-13.0f, -0.1f, 23.8f},
                     Vector3{3.0f, -0.1f, 23.9f}, Vector3{-19.0f, -0.1f, -5.0f}, Vector3{19.5f, -0.1f, 6.0f}}) {
    shore.Add(Kit::Dome(0.9f, 10, 4), Color::Hex(0x8E8779), {.Position = at, .Scale = {1.3f, 0.7f, 1.0f}});
    // The log's yaw is taken from its x, so they do not lie parallel: at x = -6 it is 29 degrees.
    shore.Add(Kit::Cylinder(0.1f, 2.2f, 6), Color::Hex(0x9C7B58),
              {.Position = at + Vector3{1.8f, 0.05f, 0.3f}, .Rotation = {0, 35.0f + at.x, 90}});
  }
  for (Vector3 at : {Vector3{-18.5f, -0.1f, -12.0f}, Vector3{18.0f, -0.1f, -19.0f}, Vector3{-19.0f, -0.1f, 18.0f},
                     Vector3{18.5f, -0.1f, 10.0f}, Vector3{-17.5f, -0.1f, 2.0f}, Vector3{17.5f, -0.1f, -2.0f},
                     Vector3{-12.0f, -0.1f, -23.8f}, Vector3{12.0f, -0.1f, 23.8f}}) {
    // Palms lean away from the middle on X, which keeps the crowns from hanging over the yard.
    AddPalm(shore, at, at.x < 0.0f ? -1.0f : 1.0f);
  }
  // Scrap hills on the north shore, behind the far base, and a crane over them.
  for (int i = 0; i < 5; ++i) {
    const float x = -16.0f + 8.0f * static_cast<float>(i);
    // Squashed to 0.7 on Z, the larger domes of radius 3.2 reach 2.24 from z = 25, to about 22.76,
    // and so stay behind the north wall's outer face at 22.5.
    shore.Add(Kit::Dome(2.2f + static_cast<float>(i % 2), 14, 6), Hill,
              {.Position = {x, -0.2f, 25.0f}, .Scale = {1.3f, 0.8f, 0.7f}});
  }
  shore.Add(Kit::RoundedBox({0.8f, 12.0f, 0.8f}, 0.1f), IslandModels::TeamB.Scaled(0.9f),
            {.Position = {9.0f, 6.0f, 30.0f}});
  shore.Add(Kit::RoundedBox({14.0f, 0.7f, 0.7f}, 0.1f), IslandModels::TeamB.Scaled(0.9f),
            {.Position = {4.0f, 12.0f, 30.0f}});
  // The cable hangs from y = 12 to 7, and its x of -2 lies just inside the jib's end at -3.
  shore.Add(Kit::Cylinder(0.05f, 5.0f, 6), Color::Hex(0x333333), {.Position = {-2.0f, 9.5f, 30.0f}});
  return std::move(shore).Build();
}

}  // namespace

std::shared_ptr<MeshAsset> IslandModels::Fence(float length, bool low) {
  // Each call makes a new asset, as the mesh depends on the wall's length. The arguments are
  // captured by value because the mesh may be built after the call returns.
  return MeshAsset::Make([length, low] { return MakeFence(length, low); });
}

std::shared_ptr<MeshAsset> IslandModels::PickUpPad() {
  // Takes no arguments, so one asset is kept and shared by all the pads.
  static const std::shared_ptr<MeshAsset> pad = MeshAsset::Make(MakePad);
  return pad;
}

std::shared_ptr<MeshAsset> IslandModels::Base(Color team) {
  return MeshAsset::Make([team] { return MakeBase(team); });
}

std::shared_ptr<MeshAsset> IslandModels::Floor() { return MeshAsset::Make(MakeFloor); }

std::shared_ptr<MeshAsset> IslandModels::Shore() { return MeshAsset::Make(MakeShore); }

}  // namespace Gearvolt
