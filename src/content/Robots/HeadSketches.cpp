/*
 * Draws the four robot heads by adding primitive meshes to the builders of a PartSketch. Each
 * sketch starts with the same neck at the origin, the point that rests on a body's deck, and
 * builds upward from there with +Z as the face. Main and Trim pieces are passed as white and get
 * their look from the paint's material, while Joint, Glow and Fixed pieces bring their own
 * colours. The sketches keep no state, so running one again gives the same head.
 */
#include "content/Robots/PartSketches.h"

namespace Gearvolt {
namespace {

constexpr Color White = Color::White();
constexpr Color Screen = Color::Hex(0x14233A);
constexpr Color Pixel = Color::Hex(0x7CFF9A);
constexpr Color Comb = Color::Hex(0xF0383E);
constexpr Color Beak = Color::Hex(0xFFB020);
constexpr Color CatVisor = Color::Hex(0xFF5FD2);
constexpr Color EyeWhite = Color::Hex(0xF4FBFF);

/// The neck every head turns on.
void Neck(PartSketch& s) { s.Joint(MeshKit::Cylinder(0.16f, 0.14f, 12), {.Position = {0.0f, 0.07f, 0.0f}}); }

}  // namespace

void PartSketches::Cyclops(PartSketch& s) {
  // The neck is 0.14 tall and centred at 0.07, so it fills heights 0 to 0.14. The drum below, 0.28
  // tall and centred at 0.28, starts exactly where it ends.
  Neck(s);
  s.Main.Add(MeshKit::Cylinder(0.42f, 0.28f, 20, 0.08f), White, {.Position = {0.0f, 0.28f, 0.0f}});
  s.Main.Add(MeshKit::Dome(0.42f, 20, 5), White, {.Position = {0.0f, 0.4f, 0.0f}});
  s.Trim.Add(MeshKit::Torus(0.42f, 0.05f, 20, 4), White, {.Position = {0.0f, 0.15f, 0.0f}});
  // The one great lens, in a trim ring with a dark socket behind it.
  const Placement lens{.Position = {0.0f, 0.4f, 0.36f}, .Rotation = {90.0f, 0.0f, 0.0f}};
  // Cylinders and rings are made around the Y axis; the 90 degree turn about X makes this one face
  // forward.
  s.Trim.Add(MeshKit::Torus(0.2f, 0.06f, 16, 6), White, lens);
  s.Joint(MeshKit::Cylinder(0.2f, 0.06f, 20), {.Position = {0.0f, 0.4f, 0.36f}, .Rotation = {90.0f, 0.0f, 0.0f}});
  // Flattened to 0.6 in depth, the sphere reaches 0.37 + 0.096 = 0.466, just past the ring's front
  // at 0.42, so the lens bulges out of its frame.
  s.Glow(MeshKit::Sphere(0.16f, 12, 6), RobotPaints::Lens, {.Position = {0.0f, 0.4f, 0.37f}, .Scale = {1, 1, 0.6f}});
  // Bolted ear caps and an antenna with a red tip.
  s.Joint(MeshKit::Cylinder(0.11f, 0.08f, 12), {.Position = {0.43f, 0.36f, 0.0f}, .Rotation = {0, 0, 90}}, true);
  s.Trim.Add(MeshKit::Cylinder(0.05f, 0.05f, 10), White, {.Position = {0.08f, 0.84f, -0.18f}});
  s.Joint(MeshKit::Cylinder(0.018f, 0.16f, 6), {.Position = {0.08f, 0.92f, -0.18f}});
  s.Glow(MeshKit::Sphere(0.05f, 8, 4), Comb, {.Position = {0.08f, 1.02f, -0.18f}});
}

void PartSketches::BoxHead(PartSketch& s) {
  Neck(s);
  s.Main.Add(MeshKit::RoundedBox({0.86f, 0.64f, 0.62f}, 0.12f, 2), White, {.Position = {0.0f, 0.46f, -0.02f}});
  // The tube's back, tapering like an old set.
  s.Main.Add(MeshKit::RoundedBox({0.6f, 0.44f, 0.2f}, 0.08f, 1), White, {.Position = {0.0f, 0.46f, -0.36f}});
  // The screen's front lies at 0.28 + 0.03 = 0.31. Pixels are 0.02 thick and centred at 0.32, so
  // their backs rest on it; move the two together or the face sinks in or floats.
  s.Fixed.Add(MeshKit::RoundedBox({0.64f, 0.46f, 0.06f}, 0.06f, 1), Screen, {.Position = {0.0f, 0.48f, 0.28f}});
  s.Trim.Add(MeshKit::RoundedBox({0.72f, 0.06f, 0.06f}, 0.025f, 1), White, {.Position = {0.0f, 0.74f, 0.3f}});
  s.Trim.Add(MeshKit::RoundedBox({0.72f, 0.06f, 0.06f}, 0.025f, 1), White, {.Position = {0.0f, 0.22f, 0.3f}});
  s.Trim.AddMirrored(MeshKit::RoundedBox({0.06f, 0.58f, 0.06f}, 0.025f, 1), White, {.Position = {0.36f, 0.48f, 0.3f}});
  // The pixel face: square eyes and a grin.
  const Mesh pixel = MeshKit::Box({0.07f, 0.07f, 0.02f});
  // The spacing of 0.07 equals the pixel's size, so these four join into one square eye, and
  // mirroring makes the other.
  for (Vector2 at : {Vector2{0.14f, 0.58f}, Vector2{0.14f, 0.51f}, Vector2{0.21f, 0.58f}, Vector2{0.21f, 0.51f}}) {
    s.Glow(pixel, Pixel, {.Position = {at.x, at.y, 0.32f}}, true);
  }
  // This row already covers both sides and the centre, so it is not mirrored; doing so would draw
  // pixels twice. The mirrored pixel after it sits one step out and one step up, which curls the
  // grin.
  for (float x : {-0.14f, -0.07f, 0.0f, 0.07f, 0.14f}) s.Glow(pixel, Pixel, {.Position = {x, 0.34f, 0.32f}});
  s.Glow(pixel, Pixel, {.Position = {0.21f, 0.41f, 0.32f}}, true);
  // Rabbit-ear antennas and a tuning knob.
  s.Joint(MeshKit::Cylinder(0.02f, 0.32f, 6), {.Position = {0.16f, 0.9f, -0.05f}, .Rotation = {0, 0, -25}}, true);
  // The ball's place follows from the rod: half its length, 0.16, tilted by 25 degrees moves the
  // tip by about (0.07, 0.145) from (0.16, 0.9), to roughly (0.23, 1.05). A new tilt or length
  // needs a new position here.
  s.Glow(MeshKit::Sphere(0.045f, 10, 6), Pixel, {.Position = {0.23f, 1.05f, -0.05f}}, true);
  s.Trim.Add(MeshKit::Cylinder(0.06f, 0.06f, 12), White, {.Position = {0.45f, 0.56f, 0.12f}, .Rotation = {0, 0, 90}});
}

void PartSketches::Chicken(PartSketch& s) {
  Neck(s);
  s.Main.Add(MeshKit::Sphere(0.4f, 20, 10), White, {.Position = {0.0f, 0.46f, 0.0f}, .Scale = {1.0f, 1.08f, 1.0f}});
  s.Trim.Add(MeshKit::Torus(0.33f, 0.06f, 20, 6), White, {.Position = {0.0f, 0.16f, 0.0f}});
  // Comb, beak and wattle.
  for (Vector3 at : {Vector3{0.0f, 0.9f, 0.16f}, Vector3{0.0f, 0.95f, -0.02f}, Vector3{0.0f, 0.9f, -0.2f}}) {
    // The comb goes to Fixed so that it stays red under any paint.
    s.Fixed.Add(MeshKit::Sphere(0.12f, 12, 6), Comb, {.Position = at, .Scale = {0.55f, 1.0f, 0.9f}});
  }
  // The turn about X swings the cone's tip from up to forward.
  s.Fixed.Add(MeshKit::Cone(0.13f, 0.3f, 12), Beak, {.Position = {0.0f, 0.44f, 0.34f}, .Rotation = {90, 0, 0}});
  s.Fixed.Add(MeshKit::Sphere(0.08f, 10, 6), Comb, {.Position = {0.0f, 0.28f, 0.38f}, .Scale = {0.7f, 1.3f, 0.7f}});
  // Round glowing eyes with dark pupils.
  s.Glow(MeshKit::Sphere(0.1f, 12, 6), EyeWhite, {.Position = {0.2f, 0.58f, 0.3f}}, true);
  // A joint has no glow, so the pupil stays dark against the eye. Its centre is about 0.09 from
  // the eye's, near the surface of the 0.1 sphere, so roughly half of it shows.
  s.Joint(MeshKit::Sphere(0.05f, 8, 4), {.Position = {0.22f, 0.58f, 0.39f}}, true);
}

void PartSketches::CyberCat(PartSketch& s) {
  Neck(s);
  s.Main.Add(MeshKit::RoundedBox({0.82f, 0.58f, 0.66f}, 0.2f, 2), White, {.Position = {0.0f, 0.44f, 0.0f}});
  // Pointed ears with trim insides.
  const std::vector<Vector2> ear{{-0.15f, 0.0f}, {0.15f, 0.0f}, {0.02f, 0.32f}};
  const std::vector<Vector2> inner{{-0.08f, 0.0f}, {0.08f, 0.0f}, {0.01f, 0.2f}};
  // The ear's base at 0.66 is below the box's top at 0.73, which hides the seam once the ear is
  // tilted. The inner piece has the same tilt but sits further forward, so it is not buried in the
  // ear.
  s.Main.AddMirrored(MeshKit::Extrude(ear, 0.1f, 0.02f), White,
                     {.Position = {0.26f, 0.66f, -0.04f}, .Rotation = {0, 0, -12}});
  s.Trim.AddMirrored(MeshKit::Extrude(inner, 0.04f), White,
                     {.Position = {0.27f, 0.7f, 0.02f}, .Rotation = {0, 0, -12}});
  // A wrap-around visor, cheek plates and whisker bars.
  s.Joint(MeshKit::RoundedBox({0.74f, 0.22f, 0.1f}, 0.06f, 1), {.Position = {0.0f, 0.5f, 0.32f}});
  // The strip is centred on the visor's front face at 0.37, so half of its 0.04 depth stands out
  // and a dark border remains around it.
  s.Glow(MeshKit::RoundedBox({0.66f, 0.12f, 0.04f}, 0.04f, 1), CatVisor, {.Position = {0.0f, 0.5f, 0.37f}});
  s.Trim.Add(MeshKit::RoundedBox({0.3f, 0.12f, 0.08f}, 0.04f, 1), White, {.Position = {0.0f, 0.28f, 0.32f}});
  // The opposite tilts of these two bars make the whiskers spread apart towards their outer ends.
  s.Joint(MeshKit::Box({0.2f, 0.02f, 0.02f}), {.Position = {0.3f, 0.3f, 0.33f}, .Rotation = {0, 0, 8}}, true);
  s.Joint(MeshKit::Box({0.2f, 0.02f, 0.02f}), {.Position = {0.3f, 0.25f, 0.33f}, .Rotation = {0, 0, -6}}, true);
}

}  // namespace Gearvolt
