/*
 * Draws the weapon models out of simple meshes, each added to a layer of the part sketch. Main and
 * Trim pieces are given in white, while Fixed and Glow pieces bring colours of their own. Weapons
 * worn on both shoulders are described once, on the positive x side, and mirrored. The minigun's
 * barrels and the gloves are sketched around their own origin instead, apart from the mounts that
 * carry them.
 */
#include "content/Robots/PartSketches.h"

namespace Gearvolt {
namespace {

constexpr Color White = Color::White();
constexpr Color Missile = Color::Hex(0xFF4D5E);
constexpr Color Spark = Color::Hex(0x3FB8FF);
constexpr Color Wood = Color::Hex(0xE0A35C);

// A quarter turn about x, which lays a mesh built along y down along z. AlongZ uses it for
// barrels, muzzles and rods that must point ahead.
const Placement Forward{.Rotation = {90.0f, 0.0f, 0.0f}};

Placement AlongZ(Vector3 at) { return {.Position = at, .Rotation = Forward.Rotation}; }

/// The arms that carry a weapon from the shoulder hubs out to each side.
void ShoulderArms(PartSketch& s, float reach) {
  // The inner end stays at x 0.4 whatever the reach, since the centre moves out by half of it. A
  // reach of 0.14 ends at 0.54, just inside the minigun's housing, which starts at 0.5; a shorter
  // arm could leave a gap.
  s.Joint(MeshKit::RoundedBox({reach, 0.1f, 0.14f}, 0.04f, 1), {.Position = {0.4f + reach * 0.5f, 0.0f, 0.0f}}, true);
}

}  // namespace

void PartSketches::Minigun(PartSketch& s) {
  ShoulderArms(s, 0.14f);
  s.Main.AddMirrored(MeshKit::RoundedBox({0.24f, 0.26f, 0.44f}, 0.08f, 1), White, {.Position = {0.62f, 0.0f, -0.02f}});
  s.Trim.AddMirrored(MeshKit::RoundedBox({0.26f, 0.08f, 0.3f}, 0.03f, 1), White, {.Position = {0.62f, 0.14f, -0.04f}});
  s.Joint(MeshKit::Cylinder(0.1f, 0.12f, 12, 0.02f), AlongZ({0.62f, 0.0f, 0.24f}), true);
  // Ammunition drums behind.
  s.Trim.AddMirrored(MeshKit::Cylinder(0.12f, 0.12f, 12, 0.03f), White,
                     {.Position = {0.62f, -0.02f, -0.3f}, .Rotation = {0, 0, 90}});
}

// Centred on x 0 and not mirrored, so the cluster can turn about its own z axis.
void PartSketches::MinigunBarrels(PartSketch& s) {
  for (int i = 0; i < 6; ++i) {
    // Six barrels at 60 degree steps close the circle: the second sits at 60 degrees, about x
    // 0.028 and y 0.048. A different count needs a different step.
    const float angle = glm::radians(60.0f * static_cast<float>(i));
    const Vector3 at{0.055f * std::cos(angle), 0.055f * std::sin(angle), 0.22f};
    s.Fixed.Add(MeshKit::Cylinder(0.024f, 0.44f, 6), RobotPaints::Steel, AlongZ(at));
  }
  s.Joint(MeshKit::Cylinder(0.09f, 0.05f, 12), AlongZ({0.0f, 0.0f, 0.16f}));
  s.Trim.Add(MeshKit::Cylinder(0.09f, 0.05f, 12), White, AlongZ({0.0f, 0.0f, 0.4f}));
  s.Glow(MeshKit::Cylinder(0.03f, 0.02f, 8), RobotPaints::Ember, AlongZ({0.0f, 0.0f, 0.44f}));
}

void PartSketches::Cannon(PartSketch& s) {
  ShoulderArms(s, 0.1f);
  s.Main.AddMirrored(MeshKit::RoundedBox({0.3f, 0.3f, 0.34f}, 0.1f, 1), White, {.Position = {0.64f, 0.0f, -0.06f}});
  s.Fixed.AddMirrored(MeshKit::Cylinder(0.13f, 0.36f, 12, 0.03f), RobotPaints::Steel, AlongZ({0.64f, 0.0f, 0.24f}));
  s.Trim.AddMirrored(MeshKit::Cylinder(0.17f, 0.12f, 12, 0.04f), White, AlongZ({0.64f, 0.0f, 0.4f}));
  // The glowing disc reaches to z 0.475, a little beyond the muzzle ring's end at 0.46. Further
  // back it would sink into the ring.
  s.Glow(MeshKit::Cylinder(0.09f, 0.02f, 12), RobotPaints::Ember, AlongZ({0.64f, 0.0f, 0.465f}), true);
  s.Joint(MeshKit::Torus(0.14f, 0.025f, 16, 4), {.Position = {0.64f, 0.0f, 0.1f}, .Rotation = {90, 0, 0}}, true);
}

void PartSketches::Mortar(PartSketch& s) {
  ShoulderArms(s, 0.1f);
  // A negative turn about x lifts the front, so the pods point 25 degrees upward. The trim below
  // repeats the same angle and must follow if it changes.
  const Placement pod{.Position = {0.66f, 0.08f, -0.04f}, .Rotation = {-25.0f, 0.0f, 0.0f}};
  s.Main.AddMirrored(MeshKit::RoundedBox({0.34f, 0.36f, 0.46f}, 0.08f, 1), White, pod);
  s.Trim.AddMirrored(MeshKit::RoundedBox({0.36f, 0.1f, 0.48f}, 0.03f, 1), White,
                     {.Position = {0.66f, -0.07f, -0.1f}, .Rotation = {-25.0f, 0.0f, 0.0f}});
  // Four missiles peeking from each pod's tilted face.
  const Matrix4 face = pod.ToMatrix();
  for (Vector2 tube :
       {Vector2{-0.08f, -0.08f}, Vector2{0.08f, -0.08f}, Vector2{-0.08f, 0.08f}, Vector2{0.08f, 0.08f}}) {
    // The tubes are laid out flat on the pod's front, 0.23 being half its depth of 0.46, and the
    // pod's matrix carries them onto the tilted face. The tube at 0.08, 0.08 lands near x 0.74, y
    // 0.25, z 0.13.
    const Vector3 at = Vector3(face * Vector4{tube.x, tube.y, 0.23f, 1.0f});
    // 65 degrees is the 90 that points a cylinder ahead less the pod's tilt of 25, so it has to
    // change with the tilt.
    s.Joint(MeshKit::Cylinder(0.065f, 0.04f, 12), {.Position = at, .Rotation = {65, 0, 0}}, true);
    s.Glow(MeshKit::Cone(0.05f, 0.09f, 10), Missile, {.Position = at, .Rotation = {65, 0, 0}}, true);
  }
}

void PartSketches::Lightning(PartSketch& s) {
  ShoulderArms(s, 0.12f);
  for (float y : {-0.04f, 0.08f, 0.2f}) {
    s.Trim.AddMirrored(MeshKit::Torus(0.11f, 0.035f, 12, 5), White, {.Position = {0.62f, y, 0.0f}});
  }
  // The rod runs from y -0.13 to 0.33, from inside the base up into the ball, whose underside is
  // at 0.30, so no gap shows at either end.
  s.Joint(MeshKit::Cylinder(0.06f, 0.46f, 10), {.Position = {0.62f, 0.1f, 0.0f}}, true);
  s.Main.AddMirrored(MeshKit::Cylinder(0.15f, 0.1f, 12, 0.03f), White, {.Position = {0.62f, -0.14f, 0.0f}});
  s.Glow(MeshKit::Sphere(0.12f, 12, 6), Spark, {.Position = {0.62f, 0.42f, 0.0f}}, true);
}

// The one place that says how the bat is held; the wood and its grip both use it, so they stay
// together.
Placement PartSketches::BatHold() { return {.Position = {0.62f, 0.0f, 0.1f}, .Rotation = {40.0f, 0.0f, -20.0f}}; }

void PartSketches::Bat(PartSketch& s) {
  ShoulderArms(s, 0.14f);
  s.Main.AddMirrored(MeshKit::RoundedBox({0.2f, 0.22f, 0.24f}, 0.07f, 1), White, {.Position = {0.6f, 0.0f, 0.0f}});
  // The great wooden bat, held in the right fist and raised forward, ready to swing.
  const std::vector<Vector2> bat{{0.0f, -0.24f}, {0.06f, -0.24f}, {0.05f, -0.19f}, {0.045f, 0.12f},
                                 {0.12f, 0.75f}, {0.14f, 1.05f},  {0.11f, 1.13f},  {0.0f, 1.14f}};
  // The bat's profile has its origin in the grip, so this placement turns it about the fist and
  // not about its end. The fist below repeats the position 0.62, 0, 0.1 by hand and must be moved
  // along with it.
  const Placement held = BatHold();
  s.Fixed.Add(MeshKit::Lathe(bat, 14, 35.0f), Wood, held);
  s.Trim.Add(MeshKit::Cylinder(0.055f, 0.22f, 10), White, held);
  s.Joint(MeshKit::Sphere(0.11f, 12, 6), {.Position = {0.62f, 0.0f, 0.1f}});
}

void PartSketches::BoxerMount(PartSketch& s) {
  ShoulderArms(s, 0.12f);
  s.Main.AddMirrored(MeshKit::RoundedBox({0.2f, 0.2f, 0.26f}, 0.07f, 1), White, {.Position = {0.6f, 0.0f, -0.06f}});
  s.Fixed.AddMirrored(MeshKit::Cylinder(0.05f, 0.3f, 10), RobotPaints::Steel, AlongZ({0.6f, 0.0f, 0.16f}));
}

void PartSketches::GloveRight(PartSketch& s) { Glove(s, -1.0f); }
void PartSketches::GloveLeft(PartSketch& s) { Glove(s, 1.0f); }

// Both gloves share one shape; only the thumb changes sides, at x -0.17 for the right glove and
// 0.17 for the left, which puts both thumbs towards the robot's middle.
void PartSketches::Glove(PartSketch& s, float thumbSide) {
  s.Main.Add(MeshKit::Sphere(0.21f, 14, 8), White, {.Position = {0.0f, 0.0f, 0.08f}, .Scale = {1.0f, 0.95f, 1.1f}});
  s.Main.Add(MeshKit::Sphere(0.09f, 10, 6), White, {.Position = {0.17f * thumbSide, -0.05f, 0.08f}});
  s.Trim.Add(MeshKit::Cylinder(0.15f, 0.1f, 12, 0.03f), White, AlongZ({0.0f, 0.0f, -0.12f}));
  s.Joint(MeshKit::Cylinder(0.08f, 0.12f, 10), AlongZ({0.0f, 0.0f, -0.2f}));
}

}  // namespace Gearvolt
