/*
 * Models the scrapyard's solid pieces and bushes from simple shapes and keeps them in small
 * caches. Piece and Bush reduce a caller's variant to a cache slot, and an empty slot is filled
 * with a MeshAsset that holds a function for building the mesh. For pieces that function goes
 * through MakePiece, which picks the builder for the kind. The builders keep no state: each fills
 * its own ModelBuilder, with y = 0 as the ground, and returns the finished mesh.
 */
#include "content/Arenas/IslandModels.h"

#include <array>
#include <cmath>

#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

using Kit = MeshKit;

// Car and Cube index this modulo its size, but Piece keeps four variants of each kind, so a fifth
// paint would also need a wider cache to appear on every kind of piece.
constexpr std::array<Color, 4> CarPaints{Color::Hex(0x7FA7B8), Color::Hex(0xC9A040), Color::Hex(0x9B5F4E),
                                         Color::Hex(0x6E8C5A)};
constexpr Color Metal = Color::Hex(0x4A4F57);
constexpr Color Steel = Color::Hex(0x8A919A);
constexpr Color Glass = Color::Hex(0x6F8A96);
constexpr Color Scrap = Color::Hex(0x7D7468);
constexpr Color Leaf = Color::Hex(0x4F9A50);
constexpr Color DarkLeaf = Color::Hex(0x3C7F42);

/// A rusted hatchback with its glass gone: body, cabin, wheels, a crumpled bonnet.
Mesh Car(Color paint) {
  ModelBuilder car;
  car.Add(Kit::RoundedBox({1.8f, 0.55f, 3.9f}, 0.18f), paint, {.Position = {0.0f, 0.55f, 0.0f}});
  car.Add(Kit::RoundedBox({1.6f, 0.5f, 2.0f}, 0.2f), paint.Scaled(0.92f), {.Position = {0.0f, 1.05f, -0.3f}});
  car.Add(Kit::RoundedBox({1.5f, 0.36f, 1.8f}, 0.12f), Glass, {.Position = {0.0f, 1.07f, -0.3f}});
  car.Add(Kit::RoundedBox({1.7f, 0.2f, 1.2f}, 0.1f), Scrap, {.Position = {0.0f, 0.88f, 1.35f}, .Rotation = {8, 0, 4}});
  for (float z : {-1.25f, 1.25f}) {
    // The 90 degree roll lays the cylinder's axis along X, and a centre height equal to the
    // radius, 0.34, rests the wheel on the ground.
    car.AddMirrored(Kit::Cylinder(0.34f, 0.26f, 14, 0.05f), Color::Hex(0x2E3034),
                    {.Position = {0.85f, 0.34f, z}, .Rotation = {0, 0, 90}});
  }
  car.AddMirrored(Kit::RoundedBox({0.12f, 0.2f, 0.5f}, 0.05f), Metal, {.Position = {0.92f, 0.55f, 0.3f}});
  car.Add(Kit::RoundedBox({0.9f, 0.3f, 0.5f}, 0.08f), IslandModels::Rust, {.Position = {-0.3f, 0.86f, -1.5f}});
  return std::move(car).Build();
}

/// A stripped bus shell lying on its side lengthways, rust through its paint.
Mesh Bus() {
  ModelBuilder bus;
  const Color paint = Color::Hex(0xD9A441);
  bus.Add(Kit::RoundedBox({2.3f, 2.3f, 5.5f}, 0.3f), paint, {.Position = {0.0f, 1.15f, 0.0f}});
  // Five windows a side. Centred at x = 1.16, the panes stand about 0.035 proud of the shell's
  // side at 1.15; flush with it they would flicker.
  for (float z = -2.0f; z <= 2.01f; z += 1.0f) {
    bus.AddMirrored(Kit::RoundedBox({0.05f, 0.7f, 0.8f}, 0.04f), Glass, {.Position = {1.16f, 1.5f, z}});
  }
  bus.Add(Kit::RoundedBox({2.34f, 0.3f, 5.54f}, 0.1f), Metal, {.Position = {0.0f, 0.5f, 0.0f}});
  bus.Add(Kit::RoundedBox({1.2f, 0.05f, 1.8f}, 0.02f), IslandModels::Rust, {.Position = {0.3f, 2.32f, 1.0f}});
  bus.Add(Kit::RoundedBox({0.8f, 0.05f, 1.0f}, 0.02f), IslandModels::Rust, {.Position = {-0.5f, 2.32f, -1.8f}});
  return std::move(bus).Build();
}

/// A car crushed into a block, layers of paint showing in its sides.
Mesh Cube(int variant) {
  ModelBuilder cube;
  cube.Add(Kit::RoundedBox({1.55f, 1.55f, 1.55f}, 0.08f), Scrap, {.Position = {0.0f, 0.78f, 0.0f}});
  for (int i = 0; i < 4; ++i) {
    // The variant only shifts the order, so each cube shows all four paints: variant 2 gives 2, 3,
    // 0, 1 from the bottom up.
    const Color band = CarPaints[static_cast<std::size_t>(i + variant) % CarPaints.size()];
    // Bands 0.28 high on a 0.36 pitch leave 0.08 of the core showing between them, and each is
    // turned 3 degrees more than the one below.
    cube.Add(Kit::RoundedBox({1.6f, 0.28f, 1.6f}, 0.06f), band,
             {.Position = {0.02f * static_cast<float>(i % 2), 0.25f + 0.36f * static_cast<float>(i), 0.0f},
              .Rotation = {0, 3.0f * static_cast<float>(i), 0}});
  }
  return std::move(cube).Build();
}

/// A heap of scrap: slabs of old cars piled round a crushed block, a tyre and a pipe on top,
/// and a warning lamp that blinks over the middle of the yard.
Mesh Heap() {
  ModelBuilder heap;
  heap.Add(Kit::Dome(1.7f, 12, 4), Scrap.Scaled(0.7f), {.Scale = {1.0f, 0.7f, 1.0f}});
  // Nine slabs at 40 degree steps close the ring.
  for (int i = 0; i < 9; ++i) {
    const float a = glm::radians(40.0f * static_cast<float>(i));
    // Alternate radii, with height and tilt cycling by threes, break up the ring: slab 4 lies at
    // 160 degrees, 0.75 out, 0.65 up and tilted by 22.
    const float r = i % 2 ? 1.05f : 0.75f;
    const Color slab = i % 3 == 0 ? IslandModels::Rust : CarPaints[static_cast<std::size_t>(i) % CarPaints.size()];
    heap.Add(Kit::RoundedBox({1.3f, 0.14f, 0.8f}, 0.05f), slab.Scaled(0.85f),
             {.Position = {r * std::sin(a), 0.55f + 0.1f * static_cast<float>(i % 3), r * std::cos(a)},
              .Rotation = {30.0f - 8.0f * static_cast<float>(i % 3), 40.0f * static_cast<float>(i), 0.0f}});
  }
  heap.Add(Kit::RoundedBox({1.0f, 0.8f, 0.9f}, 0.06f), CarPaints[2],
           {.Position = {0.1f, 1.2f, -0.1f}, .Rotation = {6, 25, 4}});
  // Shares the crushed block's x, z and rotation so that it wraps it as a band; move or turn the
  // two together.
  heap.Add(Kit::RoundedBox({1.04f, 0.2f, 0.94f}, 0.05f), Scrap,
           {.Position = {0.1f, 1.45f, -0.1f}, .Rotation = {6, 25, 4}});
  heap.Add(Kit::Cylinder(0.1f, 2.6f, 10), Steel, {.Position = {-0.4f, 1.3f, 0.5f}, .Rotation = {62, 30, 0}});
  heap.Add(Kit::Torus(0.38f, 0.15f, 16, 6), IslandModels::Rubber,
           {.Position = {0.8f, 0.95f, 0.6f}, .Rotation = {60, 20, 0}});
  heap.Add(Kit::Torus(0.36f, 0.14f, 16, 6), IslandModels::Rubber,
           {.Position = {-0.9f, 0.8f, -0.5f}, .Rotation = {75, -40, 0}});
  heap.Add(Kit::Cylinder(0.06f, 0.5f, 8), Metal, {.Position = {0.1f, 1.8f, -0.1f}});
  // The post below ends at y = 2.05, inside this sphere of radius 0.14 centred at 2.1, so no gap
  // shows.
  heap.Add(Kit::Sphere(0.14f, 10, 6), Color::Hex(0xFFB347), {.Position = {0.1f, 2.1f, -0.1f}}, 1.8f);
  return std::move(heap).Build();
}

Mesh Tyres() {
  ModelBuilder stack;
  // The 0.34 step is twice the tube's 0.17, so the tyres just touch. Each is shifted 0.03 along X,
  // and the disc below repeats the top tyre's place, x 0.06 and y 0.86.
  for (int i = 0; i < 3; ++i) {
    stack.Add(Kit::Torus(0.4f, 0.17f, 18, 8), IslandModels::Rubber,
              {.Position = {0.03f * static_cast<float>(i), 0.18f + 0.34f * static_cast<float>(i), 0.0f}});
  }
  stack.Add(Kit::Cylinder(0.26f, 0.02f, 14), Color::Hex(0xE0C04A), {.Position = {0.06f, 0.86f, 0.0f}});
  return std::move(stack).Build();
}

Mesh Crate() {
  ModelBuilder crate;
  crate.Add(Kit::RoundedBox({1.1f, 1.1f, 1.1f}, 0.05f), IslandModels::Wood, {.Position = {0.0f, 0.56f, 0.0f}});
  // The slats are 0.06 wider than the box, so they stand 0.03 proud on each side.
  for (float y : {0.15f, 0.56f, 0.97f}) {
    crate.Add(Kit::RoundedBox({1.16f, 0.12f, 1.16f}, 0.04f), IslandModels::Wood.Scaled(0.75f),
              {.Position = {0.0f, y, 0.0f}});
  }
  return std::move(crate).Build();
}

Mesh Drum(Color paint) {
  // Pairs of radius and height, turned about the vertical axis. Starting and ending at radius 0
  // closes the bottom and the lid.
  const std::vector<Vector2> profile{{0.0f, 0.0f},  {0.4f, 0.0f},  {0.45f, 0.08f}, {0.46f, 0.6f},
                                     {0.45f, 1.1f}, {0.4f, 1.18f}, {0.0f, 1.18f}};
  ModelBuilder drum;
  drum.Add(Kit::Lathe(profile, 20, 30.0f), paint);
  for (float y : {0.35f, 0.85f}) drum.Add(Kit::Torus(0.465f, 0.03f, 20, 6), Metal, {.Position = {0.0f, y, 0.0f}});
  drum.Add(Kit::RoundedBox({0.36f, 0.36f, 0.02f}, 0.02f), Color::Hex(0xFFE066), {.Position = {0.0f, 0.6f, 0.46f}});
  drum.Add(Kit::Cylinder(0.3f, 0.03f, 14), IslandModels::Rust, {.Position = {0.0f, 1.19f, 0.0f}});
  return std::move(drum).Build();
}

Mesh MakePiece(IslandSolid kind, int variant) {
  switch (kind) {
    case IslandSolid::Car:
      return Car(CarPaints[static_cast<std::size_t>(variant) % CarPaints.size()]);
    case IslandSolid::Bus:
      return Bus();
    case IslandSolid::Cube:
      return Cube(variant);
    case IslandSolid::Heap:
      return Heap();
    case IslandSolid::Tyres:
      return Tyres();
    case IslandSolid::Crate:
      return Crate();
    case IslandSolid::Barrel:
      // South pieces have even indices and their twins odd ones, so the south's barrels come out
      // blue and the north's red.
      return Drum(variant % 2 ? Color::Hex(0xD9483B) : Color::Hex(0x3F7FC4));
    case IslandSolid::Wall:
      break;
  }
  // An empty mesh for walls, which the arena dresses with Fence instead.
  return {};
}

}  // namespace

std::shared_ptr<MeshAsset> IslandModels::Piece(IslandSolid kind, int variant) {
  // One slot for each of the eight IslandSolid kinds and four variants, indexed by the kind's
  // numeric value. A ninth kind needs a larger array, or it would index past the end.
  static std::array<std::shared_ptr<MeshAsset>, 8 * 4> cache;
  // `variant` must not be negative, or the index would be out of range. A barrel with variant 22
  // gives v = 2 and slot 7 * 4 + 2 = 30.
  const auto v = static_cast<std::size_t>(variant % 4);
  auto& slot = cache[static_cast<std::size_t>(kind) * 4 + v];
  // Captures by value, since the function may run after this call has returned.
  if (!slot) slot = MeshAsset::Make([kind, v] { return MakePiece(kind, static_cast<int>(v)); });
  return slot;
}

std::shared_ptr<MeshAsset> IslandModels::Bush(int variant) {
  static std::array<std::shared_ptr<MeshAsset>, 2> cache;
  // Two meshes serve all patches: the arena asks for 0 to 3 in turn, so 0 and 1 fill the slots and
  // 2 and 3 reuse them.
  auto& slot = cache[static_cast<std::size_t>(variant) % 2];
  if (!slot) {
    slot = MeshAsset::Make([variant] {
      // Tall sea grass and round shrubs over a patch about 2.8 by 4 m, long side along Z.
      ModelBuilder bush;
      for (int i = 0; i < 14; ++i) {
        // Four columns in x and seven rows in z, two shrubs to a row; the pairs alternate between
        // columns 0 and 1 and columns 2 and 3. Shrub 5 stands in column 1, row 2, at z = -0.6.
        const float x = -1.0f + 0.66f * static_cast<float>(i % 4) + 0.1f * static_cast<float>(variant);
        const float z = -1.6f + 0.5f * static_cast<float>(i / 2 % 7);
        bush.Add(Kit::Sphere(0.55f - 0.05f * static_cast<float>(i % 3), 10, 7), i % 3 ? Leaf : DarkLeaf,
                 {.Position = {x, 0.5f + 0.06f * static_cast<float>(i % 3), z}, .Scale = {1.0f, 0.85f, 1.0f}});
      }
      for (int i = 0; i < 9; ++i) {
        // Blades run corner to corner, from x = -1.1, z = 1.8 to x = 1.14, z = -1.8, each leaning
        // -10, 0 or 10 degrees in turn.
        bush.Add(Kit::Cone(0.08f, 1.3f, 5), DarkLeaf.Scaled(1.15f),
                 {.Position = {-1.1f + 0.28f * static_cast<float>(i), 0.65f, 1.8f - 0.45f * static_cast<float>(i)},
                  .Rotation = {10.0f * static_cast<float>(i % 3) - 10.0f, 0, 12.0f}});
      }
      return std::move(bush).Build();
    });
  }
  return slot;
}

}  // namespace Gearvolt
