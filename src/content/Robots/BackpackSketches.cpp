/*
 * Models the backpacks by adding simple shapes to the sketch that each function is given. Every
 * pack starts with the same strap plate and builds outwards from it along negative z, away from
 * the torso. Main and Trim shapes are added in white, and a pack's own colour appears only in its
 * Glow shapes.
 */
#include "content/Robots/PartSketches.h"

namespace Gearvolt {
namespace {

constexpr Color White = Color::White();
constexpr Color Medic = Color::Hex(0x5CFF8A);
constexpr Color Flame = Color::Hex(0xFF9A3C);
constexpr Color Force = Color::Hex(0x5FB8FF);
constexpr Color Charge = Color::Hex(0xFFE14D);
constexpr Color Mine = Color::Hex(0xFF4D5E);

/// The plate that straps a backpack to the torso's back.
void Strap(PartSketch& s) {
  // Centred at half its 0.06 depth, the plate has its front face at z = 0, flush with the torso.
  s.Joint(MeshKit::RoundedBox({0.44f, 0.34f, 0.06f}, 0.03f, 1), {.Position = {0, 0, -0.03f}});
}

}  // namespace

void PartSketches::MedicalTank(PartSketch& s) {
  Strap(s);
  s.Trim.Add(MeshKit::Cylinder(0.17f, 0.08f, 12, 0.03f), White, {.Position = {0.0f, -0.2f, -0.2f}});
  s.Trim.Add(MeshKit::Cylinder(0.17f, 0.08f, 12, 0.03f), White, {.Position = {0.0f, 0.3f, -0.2f}});
  // The tube runs from -0.17 to 0.27 and sinks 0.01 into each cap, so no gap shows between them.
  s.Glow(MeshKit::Cylinder(0.14f, 0.44f, 16), Medic, {.Position = {0.0f, 0.05f, -0.2f}});
  s.Joint(MeshKit::Cylinder(0.05f, 0.1f, 8), {.Position = {0.0f, 0.38f, -0.2f}});
  // A white cross on the tank's face.
  s.Fixed.Add(MeshKit::Box({0.16f, 0.05f, 0.02f}), White, {.Position = {0.0f, 0.05f, -0.35f}}, 0.4f);
  // The tube's surface lies at -0.2 - 0.14 = -0.34, and the 0.02 thick bars centred at -0.35 rest
  // right on it. Moving the tank means moving the cross too.
  s.Fixed.Add(MeshKit::Box({0.05f, 0.16f, 0.02f}), White, {.Position = {0.0f, 0.05f, -0.35f}}, 0.4f);
}

void PartSketches::Boosters(PartSketch& s) {
  Strap(s);
  // The tanks span -0.18 to 0.26. The nose cones are placed at that top, and the nozzles, 0.12
  // tall from -0.3, reach up to that bottom.
  s.Main.AddMirrored(MeshKit::Cylinder(0.11f, 0.44f, 12, 0.04f), White, {.Position = {0.14f, 0.04f, -0.15f}});
  s.Trim.AddMirrored(MeshKit::Cone(0.11f, 0.14f, 14), White, {.Position = {0.14f, 0.26f, -0.15f}});
  s.Joint(MeshKit::Cone(0.1f, 0.12f, 14), {.Position = {0.14f, -0.3f, -0.15f}}, true);
  s.Glow(MeshKit::Cylinder(0.07f, 0.02f, 12), Flame, {.Position = {0.14f, -0.31f, -0.15f}}, true);
}

void PartSketches::ShieldDish(PartSketch& s) {
  Strap(s);
  s.Joint(MeshKit::Cylinder(0.04f, 0.3f, 8), {.Position = {0.0f, 0.18f, -0.1f}});
  // A shallow dish tipped back, its emitter glowing.
  const std::vector<Vector2> dish{{0.0f, 0.0f}, {0.24f, 0.07f}, {0.26f, 0.1f}, {0.22f, 0.09f}, {0.0f, 0.04f}};
  // The rim and the emitter are given in the dish's own space and carried through this placement,
  // so they follow when the tilt changes. The emitter, 0.14 up the dish's axis, ends at about (0,
  // 0.43, -0.28).
  const Placement tipped{.Position = {0.0f, 0.36f, -0.16f}, .Rotation = {-60.0f, 0.0f, 0.0f}};
  s.Main.Add(MeshKit::Lathe(dish, 20, 40.0f), White, tipped);
  s.Trim.Add(MeshKit::Torus(0.25f, 0.025f, 20, 4), White,
             {.Position = Vector3(tipped.ToMatrix() * Vector4{0, 0.085f, 0, 1}), .Rotation = tipped.Rotation});
  s.Glow(MeshKit::Sphere(0.06f, 10, 6), Force, {.Position = Vector3(tipped.ToMatrix() * Vector4{0, 0.14f, 0, 1})});
}

void PartSketches::PowerCell(PartSketch& s) {
  Strap(s);
  s.Main.Add(MeshKit::RoundedBox({0.36f, 0.5f, 0.24f}, 0.07f, 1), White, {.Position = {0.0f, 0.04f, -0.16f}});
  // The bars are 0.26 deep against the body's 0.24, so they stand out by 0.01 at front and back;
  // being narrower than the body, they don't show at its sides.
  for (float y : {-0.1f, 0.04f, 0.18f}) {
    s.Glow(MeshKit::RoundedBox({0.3f, 0.05f, 0.26f}, 0.02f, 1), Charge, {.Position = {0.0f, y, -0.16f}});
  }
  s.Trim.AddMirrored(MeshKit::Cylinder(0.05f, 0.08f, 10, 0.01f), White, {.Position = {0.09f, 0.32f, -0.16f}});
}

void PartSketches::MineRack(PartSketch& s) {
  Strap(s);
  s.Joint(MeshKit::Box({0.05f, 0.56f, 0.3f}), {.Position = {0.2f, 0.04f, -0.18f}}, true);
  // Mines are 0.1 tall and 0.2 apart, which leaves a gap of 0.1 between them. Adding 0.05, half a
  // mine's height, sets each light on its mine's top face.
  for (float y : {-0.16f, 0.04f, 0.24f}) {
    s.Main.Add(MeshKit::Cylinder(0.15f, 0.1f, 12, 0.04f), White, {.Position = {0.0f, y, -0.18f}});
    s.Glow(MeshKit::Dome(0.05f, 10, 3), Mine, {.Position = {0.0f, y + 0.05f, -0.18f}});
  }
  s.Trim.Add(MeshKit::RoundedBox({0.46f, 0.05f, 0.32f}, 0.02f, 1), White, {.Position = {0.0f, -0.25f, -0.18f}});
}

}  // namespace Gearvolt
