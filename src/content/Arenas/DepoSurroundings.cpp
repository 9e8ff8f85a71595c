/*
 * Builds the warehouse and the container stacks that close off the view round the yard. Each
 * public method fills a local ModelBuilder with boxes placed relative to DepoLayout::HalfSize, so
 * the surroundings move with the yard's size, and then turns it into one Mesh. The helpers append
 * to the caller's builder and keep nothing themselves.
 */
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/DepoPalette.h"
#include "content/Arenas/DepoScenery.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

using Kit = MeshKit;

// The parts step towards the yard so that none is hidden: frame face at front - 0.25, slats at
// front - 0.3, lintel at front - 0.45.
void RollerDoor(ModelBuilder& hall, float x, float front) {
  hall.Add(Kit::RoundedBox({5.4f, 5.2f, 0.3f}, 0.08f), DepoPalette::Metal, {.Position = {x, 2.6f, front - 0.1f}});
  // Fourteen slats, at y 0.3 to 4.85; each is 0.28 high on a 0.35 pitch, so 0.07 of the frame
  // shows between them.
  for (float y = 0.3f; y < 4.9f; y += 0.35f) {
    hall.Add(Kit::RoundedBox({4.8f, 0.28f, 0.1f}, 0.04f), DepoPalette::Steel, {.Position = {x, y, front - 0.25f}});
  }
  hall.Add(Kit::RoundedBox({5.0f, 0.5f, 0.5f}, 0.1f), DepoPalette::Marking, {.Position = {x, 5.45f, front - 0.2f}});
}

/// A lean container for the stacks: cheaper than the yard's own, seen only from afar.
void StackBox(ModelBuilder& yard, Vector3 at, Color paint, float yaw) {
  yard.Add(Kit::RoundedBox({2.4f, 2.5f, 6.0f}, 0.06f), paint,
           {.Position = at + Vector3{0, 1.25f, 0}, .Rotation = {0, yaw, 0}});
  for (float z : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
    // The offset is in the yard's axes, not the box's, so the ribs are spread along X by hand for
    // a turned box. Any yaw but 0 is taken as a quarter turn; other angles would put the ribs off
    // the box.
    const Vector3 rib = yaw == 0.0f ? Vector3{0, 1.25f, z} : Vector3{z, 1.25f, 0};
    yard.Add(Kit::RoundedBox({2.46f, 2.2f, 0.2f}, 0.03f), paint.Scaled(0.85f),
             {.Position = at + rib, .Rotation = {0, yaw, 0}});
  }
}

}  // namespace

Mesh DepoScenery::Warehouse() {
  ModelBuilder hall;
  // The hall's front face lies on this plane, and smaller z is nearer the yard, so details are
  // brought forward by subtracting from it.
  const float front = DepoLayout::HalfSize + 2.2f;
  const float depth = 14.0f;
  hall.Add(Kit::RoundedBox({90.0f, 9.0f, depth}, 0.1f), DepoPalette::Cladding,
           {.Position = {0.0f, 4.5f, front + depth * 0.5f}});
  hall.Add(Kit::RoundedBox({90.0f, 1.2f, depth}, 0.1f), DepoPalette::Brick,
           {.Position = {0.0f, 0.6f, front + depth * 0.5f - 0.05f}});
  for (float x = -44.0f; x <= 44.0f; x += 1.2f) {  // the cladding's ribs
    hall.Add(Kit::Box({0.25f, 7.6f, 0.12f}), DepoPalette::Cladding.Scaled(0.88f),
             {.Position = {x, 5.0f, front - 0.02f}});
  }
  for (float x = -40.0f; x <= 40.0f; x += 4.0f) {  // a strip of high windows
    hall.Add(Kit::RoundedBox({3.0f, 1.0f, 0.12f}, 0.05f), DepoPalette::Window, {.Position = {x, 7.4f, front - 0.1f}},
             0.25f);
  }
  for (float x : {-24.0f, -8.0f, 8.0f, 24.0f}) RollerDoor(hall, x, front);
  // Two deeper than the hall and shifted 0.6 forward, so the eaves overhang by 1.6 on the yard
  // side and 0.4 at the back.
  hall.Add(Kit::RoundedBox({92.0f, 0.6f, depth + 2.0f}, 0.15f), DepoPalette::Roof,
           {.Position = {0.0f, 9.2f, front + depth * 0.5f - 0.6f}});
  return std::move(hall).Build();
}

// `side` is both sign and multiplier: 1 builds the east, -1 the west.
Mesh DepoScenery::ContainerYard(float side) {
  ModelBuilder yard;
  const float x0 = side * (DepoLayout::HalfSize + 2.6f);
  int paint = side > 0 ? 1 : 0;
  for (float z = -30.0f; z <= 18.0f; z += 6.4f) {
    const int height = 2 + (static_cast<int>(z) / 6 + (side > 0 ? 1 : 0)) % 2;
    for (int level = 0; level < height; ++level) {
      // Levels are 2.6 apart for boxes 2.5 high, and odd levels sit 0.15 further out, so a stack
      // looks roughly piled.
      StackBox(yard, {x0 + side * 0.15f * static_cast<float>(level % 2), 2.6f * static_cast<float>(level), z},
               DepoPalette::Containers[static_cast<std::size_t>(paint++ % 4)], 0.0f);
    }
    StackBox(yard, {x0 + side * 2.8f, 0.0f, z + 0.8f}, DepoPalette::Containers[static_cast<std::size_t>(paint++ % 4)],
             0.0f);
  }
  for (float x = -30.0f; x <= 30.0f; x += 7.0f) {  // across the road to the south
    // Shares one row between the two calls without doubling a box: x = -30 to -2 goes to the west,
    // 5 to 26 to the east.
    if ((side > 0) != (x >= 0.0f)) continue;
    StackBox(yard, {x, 0.0f, -DepoLayout::HalfSize - 13.5f},
             DepoPalette::Containers[static_cast<std::size_t>(paint++ % 4)], 90.0f);
  }
  return std::move(yard).Build();
}

}  // namespace Gearvolt
