/*
 * Draws the robots' lower bodies, with the ground at height 0 and the deck at DeckHeight. Each
 * full body calls Torso first, so the deck and shoulder hubs are the same on all of them, and then
 * adds its own running gear, mostly through Wheel. The two tread sketches draw only the rubber
 * loops, without a torso, so that a part can give them an object and a material of their own.
 * Their sizes must therefore be kept in step by hand with the matching body's wheels and fenders.
 */
#include <array>

#include "content/Robots/PartSketches.h"

namespace Gearvolt {
namespace {

constexpr Color White = Color::White();
constexpr Color Thruster = Color::Hex(0x5FE8FF);

/// A rounded track run: its outline in the side view, extruded across.
void Track(PartSketch& s, const std::vector<Vector2>& side, float width, float x) {
  // Extrude works along Z, so the quarter turn about Y lays the width across the robot and the
  // outline along its length. The outline's x ends up as -Z, which would matter for a shape that
  // is not the same front and back.
  s.Fixed.AddMirrored(MeshKit::Extrude(side, width, 0.05f), RobotPaints::Rubber,
                      {.Position = {x, 0.0f, 0.0f}, .Rotation = {0.0f, 90.0f, 0.0f}});
}

/// A triangle outline, counter-clockwise, whose corners are rounded by arcs of `radius` about
/// the given centres.
std::vector<Vector2> RoundedTriangle(const std::array<Vector2, 3>& centres, float radius) {
  // The centres must be distinct, since a zero-length edge cannot be normalised, and
  // counter-clockwise, or the normals point inward. The result has four points per corner, twelve
  // in all.
  std::vector<Vector2> outline;
  for (std::size_t i = 0; i < 3; ++i) {
    // Adding 2 instead of subtracting 1 keeps the unsigned index from wrapping below zero.
    const Vector2 before = centres.at((i + 2) % 3);
    const Vector2 corner = centres.at(i);
    const Vector2 after = centres.at((i + 1) % 3);
    // Outward normals of the edges that meet here, for a counter-clockwise outline.
    const Vector2 in = glm::normalize(corner - before);
    const Vector2 out = glm::normalize(after - corner);
    // An edge direction (x, y) has the outward normal (y, -x), and this is that normal's angle.
    // For a bottom edge running along +x it is -90 degrees, straight down.
    const float from = std::atan2(-in.x, in.y);
    float to = std::atan2(-out.x, out.y);
    // Keeps the sweep counter-clockwise across the jump at 180 degrees. At the last corner of
    // TriangleTreads, from is about 127 degrees and to is -90; adding a full turn gives 270 and a
    // sweep of 143 instead of one backwards.
    if (to < from) to += glm::two_pi<float>();
    for (int step = 0; step <= 3; ++step) {
      const float angle = from + (to - from) * static_cast<float>(step) / 3.0f;
      outline.push_back(corner + radius * Vector2{std::cos(angle), std::sin(angle)});
    }
  }
  return outline;
}

/// A half ring standing over a wheel: the outline of a fender seen from the side.
std::vector<Vector2> Arch(float inner, float outer, int steps) {
  // Goes out along the outer arc and back along the inner one, so the points form a single closed
  // loop. With 7 steps that is 8 + 8 = 16 points; steps must be at least 1, as it is a divisor.
  std::vector<Vector2> outline;
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
    outline.push_back(outer * Vector2{std::cos(angle), std::sin(angle)});
  }
  for (int i = steps; i >= 0; --i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
    outline.push_back(inner * Vector2{std::cos(angle), std::sin(angle)});
  }
  return outline;
}

}  // namespace

void PartSketches::Wheel(PartSketch& s, Vector3 at, float radius, float width, bool mirrored) {
  // Turns the cylinder's Y axis onto X, so the wheel rolls along Z.
  const Placement axle{.Position = at, .Rotation = {0.0f, 0.0f, 90.0f}};
  // Only the big tyres are worth a rounded tread.
  const bool big = radius >= 0.25f;
  // At a radius of 0.31 the tyre gets 16 sides and an edge rounding of 0.0775; below 0.25 it gets
  // 12 sides and plain edges.
  Mesh tyre = MeshKit::Cylinder(radius, width, big ? 16 : 12, big ? radius * 0.25f : 0.0f);
  // The extra 0.03 makes the hub stand out 0.015 on each side, so its faces do not coincide with
  // the tyre's.
  Mesh hub = MeshKit::Cylinder(radius * 0.55f, width + 0.03f, 10);
  if (mirrored) {
    s.Fixed.AddMirrored(tyre, RobotPaints::Rubber, axle).AddMirrored(hub, RobotPaints::Steel, axle);
  } else {
    s.Fixed.Add(std::move(tyre), RobotPaints::Rubber, axle).Add(std::move(hub), RobotPaints::Steel, axle);
  }
}

void PartSketches::Torso(PartSketch& s) {
  const float deck = DeckHeight;
  s.Main.Add(MeshKit::RoundedBox({0.78f, 0.4f, 0.64f}, 0.12f, 2), White, {.Position = {0.0f, deck - 0.22f, 0.0f}});
  // This slab's top is the deck itself: 0.9 - 0.04 + 0.04 = 0.9. Heads rest there, so raising it
  // would push it into their necks.
  s.Trim.Add(MeshKit::RoundedBox({0.84f, 0.08f, 0.7f}, 0.04f, 1), White, {.Position = {0.0f, deck - 0.04f, 0.0f}});
  s.Joint(MeshKit::RoundedBox({0.6f, 0.14f, 0.5f}, 0.05f, 1), {.Position = {0.0f, deck - 0.45f, 0.0f}});
  // Shoulder hubs where a weapon mounts, and a glowing chest light.
  s.Joint(MeshKit::Cylinder(0.12f, 0.1f, 12), {.Position = {0.42f, deck - 0.24f, 0.05f}, .Rotation = {0, 0, 90}}, true);
  s.Glow(MeshKit::RoundedBox({0.26f, 0.06f, 0.03f}, 0.02f, 1), Thruster, {.Position = {0.0f, deck - 0.2f, 0.33f}});
}

void PartSketches::ArmoredTreads(PartSketch& s) {
  std::vector<Vector2> side = MeshKit::RoundedRectangle({1.16f, 0.44f}, 0.2f, 3);
  // The rectangle is centred on 0, so the lift puts it between 0.01 and 0.45, just clear of the
  // ground.
  for (Vector2& p : side) p.y += 0.23f;
  Track(s, side, 0.26f, 0.5f);
}

void PartSketches::Armored(PartSketch& s) {
  Torso(s);
  // The track's outer face is at 0.5 + 0.13 = 0.63, so these thin wheels, centred at 0.64, show on
  // its side. Their height of 0.23 matches the lift in ArmoredTreads.
  for (float z : {-0.36f, 0.0f, 0.36f}) Wheel(s, {0.64f, 0.23f, z}, 0.13f, 0.04f, true);
  // Fenders over the tracks and a sloped front plate.
  s.Trim.AddMirrored(MeshKit::RoundedBox({0.32f, 0.06f, 1.2f}, 0.03f, 1), White, {.Position = {0.5f, 0.5f, 0.0f}});
  s.Main.Add(MeshKit::RoundedBox({0.66f, 0.3f, 0.1f}, 0.04f, 1), White,
             {.Position = {0.0f, 0.34f, 0.4f}, .Rotation = {-30.0f, 0.0f, 0.0f}});
  s.Joint(MeshKit::RoundedBox({0.76f, 0.16f, 0.8f}, 0.05f, 1), {.Position = {0.0f, 0.3f, 0.0f}});
}

void PartSketches::BigFoot(PartSketch& s) {
  Torso(s);
  s.Joint(MeshKit::RoundedBox({0.7f, 0.16f, 1.0f}, 0.05f, 1), {.Position = {0.0f, 0.38f, 0.0f}});
  for (float z : {-0.4f, 0.4f}) {
    // The height equals the radius, so the tyre just touches the ground; Mars and Tachi place
    // their wheels by the same rule.
    Wheel(s, {0.56f, 0.31f, z}, 0.31f, 0.26f, true);
    s.Joint(MeshKit::Cylinder(0.05f, 0.4f, 8), {.Position = {0.32f, 0.31f, z}, .Rotation = {0, 0, 90}}, true);
  }
  // Arched fenders over each wheel and a bull bar.
  const Mesh fender = MeshKit::Extrude(Arch(0.35f, 0.42f, 7), 0.3f);
  for (float z : {-0.4f, 0.4f}) {
    s.Trim.AddMirrored(fender, White, {.Position = {0.56f, 0.31f, z}, .Rotation = {0.0f, 90.0f, 0.0f}});
  }
  s.Main.Add(MeshKit::RoundedBox({0.6f, 0.12f, 0.12f}, 0.05f, 1), White, {.Position = {0.0f, 0.36f, 0.56f}});
}

void PartSketches::Mars(PartSketch& s) {
  Torso(s);
  s.Main.Add(MeshKit::RoundedBox({0.7f, 0.1f, 1.0f}, 0.04f, 1), White, {.Position = {0.0f, 0.42f, 0.0f}});
  // Rocker arms carrying three wheels a side.
  s.Joint(MeshKit::RoundedBox({0.06f, 0.08f, 1.0f}, 0.03f, 1), {.Position = {0.46f, 0.3f, 0.0f}}, true);
  for (float z : {-0.42f, 0.0f, 0.42f}) {
    s.Joint(MeshKit::RoundedBox({0.06f, 0.22f, 0.06f}, 0.02f, 1), {.Position = {0.46f, 0.2f, z}}, true);
    // Wheels 0.42 apart with a radius of 0.17 leave gaps of 0.08, so a larger radius soon makes
    // them touch.
    Wheel(s, {0.56f, 0.17f, z}, 0.17f, 0.16f, true);
  }
  // A solar panel on the back and a mast camera.
  s.Trim.Add(MeshKit::RoundedBox({0.6f, 0.03f, 0.3f}, 0.01f, 1), White,
             {.Position = {0.0f, 0.5f, -0.48f}, .Rotation = {20.0f, 0.0f, 0.0f}});
  s.Glow(MeshKit::Sphere(0.04f, 8, 4), Thruster, {.Position = {0.3f, 0.5f, 0.52f}}, true);
}

void PartSketches::TriangleTreads(PartSketch& s) {
  // The arcs reach 0.12 beyond their centres, so the loop runs from the ground at 0 up to 0.62.
  Track(s, RoundedTriangle({Vector2{0.5f, 0.12f}, Vector2{0.0f, 0.5f}, Vector2{-0.5f, 0.12f}}, 0.12f), 0.28f, 0.5f);
}

void PartSketches::Triangle(PartSketch& s) {
  Torso(s);
  // Sprockets at the track's three corners.
  Wheel(s, {0.64f, 0.14f, -0.42f}, 0.1f, 0.04f, true);
  // The sprockets sit slightly inside the arc centres used in TriangleTreads, so change both
  // together.
  Wheel(s, {0.64f, 0.14f, 0.42f}, 0.1f, 0.04f, true);
  Wheel(s, {0.64f, 0.44f, 0.0f}, 0.1f, 0.04f, true);
  s.Trim.AddMirrored(MeshKit::Extrude({{-0.36f, 0.13f}, {0.36f, 0.13f}, {0.0f, 0.46f}}, 0.04f), White,
                     {.Position = {0.64f, 0.0f, 0.0f}, .Rotation = {0.0f, 90.0f, 0.0f}});
  s.Joint(MeshKit::RoundedBox({0.76f, 0.14f, 0.5f}, 0.05f, 1), {.Position = {0.0f, 0.4f, 0.0f}});
}

void PartSketches::Matrix(PartSketch& s) {
  Torso(s);
  // A round pod that narrows to a glowing hover ring.
  const std::vector<Vector2> pod{{0.0f, 0.18f}, {0.3f, 0.18f}, {0.5f, 0.3f},
                                 {0.56f, 0.4f}, {0.5f, 0.5f},  {0.0f, 0.52f}};
  // The profile is radius and height, from bottom to top. It starts and ends at radius 0, which
  // closes the pod at both ends.
  s.Main.Add(MeshKit::Lathe(pod, 20, 50.0f), White);
  s.Trim.Add(MeshKit::Torus(0.55f, 0.04f, 20, 6), White, {.Position = {0.0f, 0.4f, 0.0f}});
  s.Joint(MeshKit::Cylinder(0.32f, 0.06f, 20), {.Position = {0.0f, 0.16f, 0.0f}});
  s.Glow(MeshKit::Torus(0.26f, 0.04f, 20, 6), Thruster, {.Position = {0.0f, 0.13f, 0.0f}});
  for (int i = 0; i < 4; ++i) {
    const float yaw = 45.0f + 90.0f * static_cast<float>(i);
    s.Joint(MeshKit::RoundedBox({0.1f, 0.08f, 0.2f}, 0.03f, 1),
            {.Position = FromEuler({0, yaw, 0}) * Vector3{0, 0.34f, 0.56f}, .Rotation = {0, yaw, 0}});
  }
}

void PartSketches::Tachi(PartSketch& s) {
  Torso(s);
  s.Joint(MeshKit::RoundedBox({0.6f, 0.16f, 0.6f}, 0.06f, 1), {.Position = {0.0f, 0.42f, 0.0f}});
  // Four thighs reach out diagonally to knees over wheeled feet.
  for (float z : {-1.0f, 1.0f}) {
    // Both yaws point the thigh outward, to the front or the back. Half its length, 0.24, at 45
    // degrees adds 0.17 each way, so from (0.4, 0.36) it ends near the knee at (0.56, 0.52).
    const float yaw = z > 0.0f ? 45.0f : 135.0f;
    s.Main.AddMirrored(MeshKit::RoundedBox({0.14f, 0.12f, 0.48f}, 0.05f, 1), White,
                       {.Position = {0.4f, 0.46f, 0.36f * z}, .Rotation = {0.0f, yaw, 0.0f}});
    s.Trim.AddMirrored(MeshKit::Sphere(0.09f, 10, 6), White, {.Position = {0.56f, 0.46f, 0.52f * z}});
    // The shin covers heights 0.11 to 0.45, from the wheel's centre up into the knee ball.
    s.Joint(MeshKit::Cylinder(0.045f, 0.34f, 8), {.Position = {0.56f, 0.28f, 0.52f * z}}, true);
    Wheel(s, {0.56f, 0.11f, 0.52f * z}, 0.11f, 0.1f, true);
  }
}

}  // namespace Gearvolt
