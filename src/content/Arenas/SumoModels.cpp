/*
 * Builds the duel ring's four meshes by adding kit primitives to a ModelBuilder, each with a
 * colour, a placement and sometimes a strength for its glow. The platform and pillar take their
 * sizes from SumoLayout, while the pit and stands use fixed measures that must line up with each
 * other. Heights count from the deck at y = 0, so the pit floor lies at -12. The public functions
 * at the end hand these builders to MeshAsset::Make instead of calling them.
 */
#include "content/Arenas/SumoModels.h"

#include <cmath>

#include "content/Arenas/SumoLayout.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

using Kit = MeshKit;

constexpr Color Plate = Color::Hex(0x747B8C);
constexpr Color Dark = Color::Hex(0x30333D);
constexpr Color Stripe = Color::Hex(0xF2F2F2);
constexpr Color Danger = Color::Hex(0xE8453C);
constexpr Color Rock = Color::Hex(0x3E3448);
constexpr Color Seat = Color::Hex(0x4A4F73);
constexpr Color Lamp = Color::Hex(0xFFF1C9);

// Zero degrees lies along +z and 90 along +x, so Around(9, 90) is (9, 0, 0). A piece yawed by the
// same angle therefore points its own z axis outward.
Vector3 Around(float radius, float degrees, float y = 0.0f) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), y, radius * std::cos(a)};
}

Mesh MakePlatform() {
  constexpr float r = SumoLayout::Radius;
  ModelBuilder ring;
  // Half the height below zero puts the top exactly at y = 0. The layers added next rise by
  // millimetres, so no two faces share a plane and flicker.
  ring.Add(Kit::Cylinder(r, 1.2f, 64, 0.08f), Plate, {.Position = {0.0f, -0.6f, 0.0f}});
  ring.Add(Kit::Cylinder(r - 0.9f, 0.02f, 64), SumoModels::Deck, {.Position = {0.0f, 0.005f, 0.0f}});
  // Each strip spans the whole deck, so eight steps of 22.5 degrees cover 180 degrees and show as
  // sixteen spokes.
  for (int i = 0; i < 8; ++i) {  // the deck's plates, seamed like a ring's canvas
    ring.Add(Kit::Box({0.05f, 0.012f, 2.0f * (r - 1.0f)}), Dark.Scaled(1.4f),
             {.Position = {0.0f, 0.012f, 0.0f}, .Rotation = {0.0f, 22.5f * static_cast<float>(i), 0.0f}});
  }
  // Forty steps of 9 degrees close the circle, and the even count keeps the two colours
  // alternating where the last tooth meets the first. The extra 90 degrees of yaw lays the 1.3
  // side along the radius.
  for (int i = 0; i < 40; ++i) {  // red and white teeth round the edge you fall from
    ring.Add(
        Kit::RoundedBox({1.3f, 0.03f, 0.8f}, 0.01f), i % 2 ? Stripe : Danger,
        {.Position = Around(r - 0.45f, 9.0f * static_cast<float>(i), 0.01f), .Rotation = {0, 9.0f * i + 90.0f, 0}});
  }
  ring.Add(Kit::Torus(r, 0.1f, 64, 6), SumoModels::Glow, {.Position = {0.0f, -0.05f, 0.0f}}, 1.6f);
  ring.Add(Kit::Torus(2.2f, 0.08f, 40, 6), SumoModels::Glow, {.Position = {0.0f, 0.02f, 0.0f}}, 1.0f);
  // Its top at 0.025 stands above the seams' 0.018, which hides the point where they all cross.
  ring.Add(Kit::Cylinder(1.4f, 0.02f, 32), Dark, {.Position = {0.0f, 0.015f, 0.0f}});
  // These z values repeat the spawn points in SumoLayout, and each line is painted one unit
  // further out, at -7 and 7. Move both together.
  for (float z : {-6.0f, 6.0f}) {  // each side's start line
    ring.Add(Kit::RoundedBox({2.6f, 0.02f, 0.28f}, 0.01f), z < 0 ? Color::Hex(0x3FA9FF) : Color::Hex(0xFF7A45),
             {.Position = {0.0f, 0.02f, z + (z < 0 ? -1.0f : 1.0f)}}, 0.6f);
  }
  // The column that holds the ring up over the pit.
  ring.Add(Kit::Cone(r - 1.0f, 8.0f, 32), Dark, {.Position = {0.0f, -1.2f, 0.0f}, .Rotation = {180.0f, 0.0f, 0.0f}});
  ring.Add(Kit::Cylinder(2.4f, 6.0f, 24), Dark, {.Position = {0.0f, -10.0f, 0.0f}});
  return std::move(ring).Build();
}

Mesh MakePillar() {
  constexpr float r = SumoLayout::PillarRadius;
  ModelBuilder pillar;
  pillar.Add(Kit::Cylinder(r + 0.15f, 0.35f, 20, 0.06f), Dark, {.Position = {0.0f, 0.17f, 0.0f}});
  // The 0.7 is the two 0.35 collars: at a height of 3.2 the shaft is 2.5 tall and runs from 0.35
  // to 2.85, meeting the collar at either end.
  pillar.Add(Kit::Cylinder(r, SumoLayout::PillarHeight - 0.7f, 20, 0.06f), Plate,
             {.Position = {0.0f, SumoLayout::PillarHeight * 0.5f, 0.0f}});
  for (float y : {0.9f, 2.1f}) {
    pillar.Add(Kit::Torus(r + 0.02f, 0.06f, 20, 6), SumoModels::Glow, {.Position = {0.0f, y, 0.0f}}, 1.4f);
  }
  pillar.Add(Kit::Cylinder(r + 0.15f, 0.35f, 20, 0.06f), Dark,
             {.Position = {0.0f, SumoLayout::PillarHeight - 0.17f, 0.0f}});
  pillar.Add(Kit::Dome(r * 0.7f, 16, 5), SumoModels::Ember, {.Position = {0.0f, SumoLayout::PillarHeight, 0.0f}}, 1.2f);
  return std::move(pillar).Build();
}

Mesh MakePit() {
  ModelBuilder pit;
  // The molten floor far below: a dark crust cracked over glowing rivers, hottest in the middle.
  pit.Add(Kit::Cylinder(45.0f, 0.2f, 48), Color::Hex(0x2A1418), {.Position = {0.0f, -12.0f, 0.0f}});
  // Short glowing cracks in a web round the column, and a few pools where they meet.
  for (int i = 0; i < 48; ++i) {
    // Fixed arithmetic scatters the cracks, so each build gives the same pit. As 37 shares no
    // factor with 360, all 48 directions differ. The radius wraps within 9.5 to 28.5: for i = 4
    // the angle is 148 and the radius 9.5 + 2.2 = 11.7.
    const float a = 37.0f * static_cast<float>(i);
    const float r = 9.5f + std::fmod(5.3f * static_cast<float>(i), 19.0f);
    pit.Add(Kit::RoundedBox({0.28f, 0.08f, 2.4f + std::fmod(1.7f * static_cast<float>(i), 2.2f)}, 0.1f),
            Color::Hex(0xE0561F), {.Position = Around(r, a, -11.88f), .Rotation = {0, a + 50.0f + 35.0f * (i % 3), 0}},
            0.9f);
  }
  for (int i = 0; i < 7; ++i) {
    pit.Add(
        Kit::Sphere(0.9f, 12, 8), Color::Hex(0xFF8A3D),
        {.Position = Around(11.0f + 2.8f * static_cast<float>(i % 4), 51.0f * static_cast<float>(i) + 20.0f, -11.85f),
         .Scale = {1.0f, 0.12f, 1.0f}},
        1.1f);
  }
  // Pairs of radius and height, turned round the y axis. The foot at -13 goes below the floor at
  // -12 so no gap shows, and the lip at (30, -0.8) meets the inner edge of the ground in
  // MakeStands.
  const std::vector<Vector2> wall{{26.0f, -13.0f}, {27.5f, -8.0f}, {26.0f, -4.0f},
                                  {27.5f, -1.5f},  {30.0f, -0.8f}, {30.0f, -13.0f}};
  pit.Add(Kit::Lathe(wall, 48, 50.0f), Rock);
  for (int i = 0; i < 12; ++i) {  // glowing seams in the rock
    pit.Add(Kit::RoundedBox({0.3f, 5.0f, 0.3f}, 0.1f), SumoModels::Glow,
            {.Position = Around(26.8f, 30.0f * static_cast<float>(i) + 10.0f, -6.5f),
             .Rotation = {0, 30.0f * i + 10.0f, 8.0f}},
            1.2f);
  }
  return std::move(pit).Build();
}

Mesh MakeStands() {
  ModelBuilder stands;
  // Each row steps 1.6 out and 1.1 up, so the last has a radius of 37.4 and a height of 3.8,
  // inside the towers at 40.
  for (int row = 0; row < 5; ++row) {
    const float radius = 31.0f + 1.6f * static_cast<float>(row);
    stands.Add(Kit::Torus(radius, 0.8f, 64, 6), row % 2 ? Seat : Seat.Scaled(0.8f),
               {.Position = {0.0f, -0.6f + 1.1f * static_cast<float>(row), 0.0f}, .Scale = {1.0f, 0.9f, 1.0f}});
  }
  // The ground the stands sit on, open in the middle over the pit.
  const std::vector<Vector2> ground{{30.0f, -1.0f}, {30.0f, -0.8f}, {80.0f, -0.8f}, {80.0f, -1.0f}};
  stands.Add(Kit::Lathe(ground, 48, 10.0f), Color::Hex(0x23202E));
  for (int i = 0; i < 6; ++i) {  // floodlight towers
    const Vector3 foot = Around(40.0f, 60.0f * static_cast<float>(i) + 30.0f);
    stands.Add(Kit::Cylinder(0.35f, 14.0f, 10), Dark, {.Position = foot + Vector3{0, 7.0f, 0}});
    stands.Add(Kit::RoundedBox({3.0f, 1.4f, 0.5f}, 0.1f), Dark,
               {.Position = foot + Vector3{0, 14.2f, 0}, .Rotation = {-30.0f, 60.0f * i + 210.0f, 0}});
    // Subtracting a short step along the tower's own direction moves the lamp 0.3 towards the
    // ring, just clear of the housing's face.
    stands.Add(Kit::RoundedBox({2.6f, 1.0f, 0.1f}, 0.05f), Lamp,
               {.Position = foot + Vector3{0, 14.2f, 0} - Around(0.3f, 60.0f * i + 30.0f),
                .Rotation = {-30.0f, 60.0f * i + 210.0f, 0}},
               1.8f);
  }
  return std::move(stands).Build();
}

}  // namespace

std::shared_ptr<MeshAsset> SumoModels::Platform() { return MeshAsset::Make(MakePlatform); }
std::shared_ptr<MeshAsset> SumoModels::Pillar() {
  // The four pillars share this one asset, kept for the life of the program. The other three
  // functions go through MeshAsset::Make on every call.
  static const std::shared_ptr<MeshAsset> pillar = MeshAsset::Make(MakePillar);
  return pillar;
}
std::shared_ptr<MeshAsset> SumoModels::Pit() { return MeshAsset::Make(MakePit); }
std::shared_ptr<MeshAsset> SumoModels::Stands() { return MeshAsset::Make(MakeStands); }

}  // namespace Gearvolt
