/*
 * Stages small scenes of robots, draws them offscreen and writes each picture as a PNG under the
 * contact sheet folder. A test fills a World with ground, robots and a camera through the free
 * helpers, and the fixture's Shoot then draws it, saves it and checks that enough pixels differ
 * from the background. The match camera test goes further and samples the picture at the place
 * where a robot should appear, once per quality level. The avatar test draws one scene per
 * portrait and copies the middle of each shot into a shared sheet. Worlds are built afresh for
 * each picture, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "OffscreenContext.h"
#include "content/Robots/AvatarPortraits.h"
#include "platform/Graphics/MeshKit.h"

// Draws every part, paint and avatar, and a few whole robots from the showroom and the match
// camera, into the build folder for a look by eye.
namespace Gearvolt {
namespace {

// Creating the folder is repeated on each call and does nothing once it exists, so a test may run
// alone or in any order.
std::string SheetPath(const std::string& name) {
  std::filesystem::create_directories(CONTACT_SHEET_DIR);
  return std::string(CONTACT_SHEET_DIR) + "/" + name + ".png";
}

// The slab is 0.2 thick and sits 0.1 down, which puts its top at y = 0, the height robots are
// placed at. Its own shadows are off.
SceneObject& Ground(World& world, float size, Color color = Color::Hex(0xB7C2C9)) {
  SceneObject& ground = world.Create("Ground");
  ground.GetTransform().SetLocalPosition({0.0f, -0.1f, 0.0f});
  auto& drawn = ground.Add<MeshRenderer>(MeshAsset::Of(MeshKit::Box({size, 0.2f, size})), Material::Make(color));
  drawn.Shadows = ShadowMode::None;
  return ground;
}

// Backs the eye away from the target along its own line of sight, so the target stays in the
// middle of the picture whatever the angles. Changing the distance only moves the eye nearer or
// farther.
Camera& Look(World& world, Vector3 target, float pitch, float distance, float yaw = 0.0f) {
  SceneObject& eye = world.Create("Camera");
  const Quaternion rotation = FromEuler({pitch, yaw, 0.0f});
  eye.GetTransform().SetPositionAndRotation(target - rotation * Axis::Forward * distance, rotation);
  return eye.Add<Camera>();
}

SceneObject& Place(World& world, const RobotLook& look, Vector3 at, float yaw) {
  SceneObject& robot = RobotModel::Spawn(world, nullptr, look);
  robot.GetTransform().SetPositionAndRotation(at, FromEuler({0.0f, yaw, 0.0f}));
  return robot;
}

/// The share of pixels that differ clearly from the top-left corner's colour.
float Coverage(const ImageData& image) {
  // The corner stands for the background, so a scene must keep its top-left pixel free of robots.
  const Pixel corner = At(image, 0, 0);
  int differing = 0;
  for (int y = 0; y < image.Height; y += 4) {
    for (int x = 0; x < image.Width; x += 4) {
      const Pixel p = At(image, x, y);
      // The three channel differences are summed before the comparison: 25 + 20 + 20 = 65 counts
      // as different, while 20 in each channel makes 60 and does not.
      differing += std::abs(p.R - corner.R) + std::abs(p.G - corner.G) + std::abs(p.B - corner.B) > 60 ? 1 : 0;
    }
  }
  // Matches the number of pixels visited when both sides are multiples of four. The image must be
  // at least four pixels each way, or this is zero.
  const int sampled = (image.Width / 4) * (image.Height / 4);
  return static_cast<float>(differing) / static_cast<float>(sampled);
}

// Relies on None standing right after the last real value, with the values running from zero
// without gaps.
template <class E>
int CountOf() {
  return static_cast<int>(E::None);
}

/// A row of robots that differ in one part, seen from a little above.
class ContactSheetTest : public OffscreenTest {
 protected:
  // The look comes through a plain function pointer, so the lambdas passed in cannot capture
  // anything. Ten robots 1.8 apart make 5 columns and 2 rows: width is 7.2, x runs from -3.6 to
  // 3.6, and the camera stands 0.95 * 7.2 + 2.5 = 9.34 away.
  void Row(const std::string& name, int count, RobotLook (*lookOf)(int), float yaw, float spacing) {
    World world;
    Ground(world, 60.0f);
    // Up to six a row; further rows stand behind.
    const int columns = count > 6 ? (count + 1) / 2 : count;
    const float width = spacing * static_cast<float>(columns - 1);
    for (int i = 0; i < count; ++i) {
      const int row = i / columns;
      const Vector3 at{-width * 0.5f + spacing * static_cast<float>(i % columns), 0.0f, 2.2f * static_cast<float>(row)};
      Place(world, lookOf(i), at, yaw);
    }
    Look(world, {0.0f, 0.85f, 0.0f}, count > columns ? 30.0f : 22.0f, 0.95f * width + 2.5f);
    Shoot(name, world);
  }

  void Shoot(const std::string& name, World& world) {
    const ImageData image = Draw(world);
    // Saved before the coverage check, and neither check is fatal, so a failing picture is still
    // there to look at and the rows after it are still drawn.
    EXPECT_TRUE(WritePng(SheetPath(name), image));
    EXPECT_GT(Coverage(image), 0.02f) << name << " shows nothing";
  }
};

TEST_F(ContactSheetTest, EveryPartAndPaint) {
  Row(
      "heads", CountOf<UpperBodyType>(),
      [](int i) {
        // Head i wears paint 2i + 1, so heads 0 to 3 get paints 1, 3, 5 and 7.
        return RobotLook{.Head = static_cast<UpperBodyType>(i),
                         .Body = LowerBodyType::Matrix,
                         .Gun = WeaponType::None,
                         .Scheme = static_cast<Paint>(i * 2 + 1)};
      },
      200.0f, 1.6f);
  Row(
      "lower_bodies", CountOf<LowerBodyType>(),
      [](int i) {
        return RobotLook{.Head = UpperBodyType::Cyclops,
                         .Body = static_cast<LowerBodyType>(i),
                         .Gun = WeaponType::None,
                         .Scheme = Paint::TuruncuMavi};
      },
      215.0f, 1.9f);
  Row(
      "weapons", CountOf<WeaponType>(),
      [](int i) {
        return RobotLook{.Head = UpperBodyType::CyberCat,
                         .Body = LowerBodyType::Armored,
                         .Gun = static_cast<WeaponType>(i),
                         .Scheme = Paint::BeyazGri};
      },
      205.0f, 1.9f);
  // The camera looks along the robots' own forward at yaw 0, so 25 degrees shows their backs,
  // where the other rows use 200 or more to show the fronts.
  Row(
      "backpacks", CountOf<EquipmentType>(),
      [](int i) {
        return RobotLook{.Head = UpperBodyType::BoxHead,
                         .Body = LowerBodyType::BigFoot,
                         .Gun = WeaponType::Cannon,
                         .Backpack = static_cast<EquipmentType>(i),
                         .Scheme = Paint::MaviMor};
      },
      25.0f, 1.9f);
  Row(
      "paints", CountOf<Paint>(),
      [](int i) {
        return RobotLook{.Head = static_cast<UpperBodyType>(i % 4),
                         .Body = static_cast<LowerBodyType>(i % 6),
                         .Gun = static_cast<WeaponType>(i % 6),
                         .Scheme = static_cast<Paint>(i)};
      },
      205.0f, 1.8f);
}

TEST_F(ContactSheetTest, ShowroomRobotsOnThePodium) {
  const RobotLook looks[] = {
      {UpperBodyType::Cyclops, LowerBodyType::Armored, WeaponType::Minigun, EquipmentType::Dash, Paint::TuruncuMavi},
      {UpperBodyType::Chicken, LowerBodyType::Tachi, WeaponType::Baseball, EquipmentType::Healer, Paint::BeyazYesil},
      {UpperBodyType::CyberCat, LowerBodyType::Matrix, WeaponType::Lightning, EquipmentType::Shield, Paint::PembeMor},
  };
  int index = 0;
  for (const RobotLook& look : looks) {
    World world;
    Ground(world, 40.0f, Color::Hex(0x5B7A9E));
    SceneObject& podium = world.Create("Podium");
    podium.Add<MeshRenderer>(MeshAsset::Of(MeshKit::Cylinder(1.1f, 0.3f, 32, 0.08f)),
                             Material::Make(Color::Hex(0x22305A)));
    // Raised by half its height, so the podium rests on the ground and its top is at 0.3, where
    // the robot is placed.
    podium.GetTransform().SetLocalPosition({0.0f, 0.15f, 0.0f});
    Place(world, look, {0.0f, 0.3f, 0.0f}, index == 1 ? 160.0f : 205.0f);
    Look(world, {0.0f, 1.15f, 0.0f}, 10.0f, 5.0f);
    Shoot("showroom_" + std::to_string(index++), world);
  }
}

class MatchCameraTest : public ContactSheetTest, public ::testing::WithParamInterface<QualityLevel> {};

TEST_P(MatchCameraTest, RobotsReadFromTheMatchCamera) {
  // Set before the world is built, so that everything spawned and drawn below is under the level
  // being tested.
  Quality::SetLevel(GetParam());
  World world;
  Ground(world, 80.0f, Color::Hex(0xA9B6C0));
  std::vector<Vector3> spots;
  for (int i = 0; i < 8; ++i) {
    // The steps differ so that neighbours share little. Robot 5 gets head 1, body 5, weapon 1,
    // equipment 0 and paint 5. Since 3 and 10 have no common factor, the eight paints are all
    // different.
    const RobotLook look{static_cast<UpperBodyType>(i % 4), static_cast<LowerBodyType>(i % 6),
                         static_cast<WeaponType>((i + 2) % 6), static_cast<EquipmentType>(i % 5),
                         static_cast<Paint>((i * 3) % 10)};
    spots.push_back({-7.0f + 2.0f * static_cast<float>(i), 0.0f, i % 2 == 0 ? 1.5f : -1.5f});
    Place(world, look, spots.back(), 40.0f * static_cast<float>(i));
  }
  // About 22 m across the middle of the screen.
  const float aspect = Size().x / Size().y;
  // The distance of 1 is a placeholder: the field of view needed for the real one can be asked for
  // only once the camera exists.
  Camera& camera = Look(world, {0.0f, 0.0f, 0.0f}, 65.0f, 1.0f);
  // Half the wanted width over the tangent of half the view angle. With a 60 degree view this is
  // 11 / 0.577, about 19 m.
  const float distance = 11.0f / std::tan(glm::radians(camera.HorizontalFieldOfView(aspect) * 0.5f));
  camera.Object().GetTransform().SetPosition(-(FromEuler({65.0f, 0.0f, 0.0f}) * Axis::Forward) * distance);
  const ImageData image = Draw(world);
  EXPECT_TRUE(WritePng(SheetPath(GetParam() == QualityLevel::Low ? "match_low" : "match_high"), image));
  // Every robot stands out from the floor where it stands.
  const Pixel floor = At(image, 20, 20);
  for (Vector3 spot : spots) {
    const Vector3 seen = camera.WorldToViewport(spot + Vector3{0.0f, 1.0f, 0.0f}, aspect);
    // Viewport y grows upward while image rows run downward, hence 1 - y. The point lies 1 m above
    // the robot's feet, so it should land on the body and not on the floor.
    const Pixel p = At(image, static_cast<int>(seen.x * Size().x), static_cast<int>((1.0f - seen.y) * Size().y));
    EXPECT_GT(std::abs(p.Brightness() - floor.Brightness()) + std::abs(p.R - floor.R), 30) << spot.x;
  }
}

INSTANTIATE_TEST_SUITE_P(BothQualities, MatchCameraTest, ::testing::Values(QualityLevel::Low, QualityLevel::High));

TEST_F(ContactSheetTest, AvatarsSheet) {
  constexpr int Tile = 240;
  // Four columns by two rows leave room for eight portraits at four bytes a pixel. The buffer
  // starts at zero, so tiles without a portrait stay empty.
  ImageData sheet{Tile * 4, Tile * 2, std::vector<std::uint8_t>(static_cast<std::size_t>(Tile * Tile * 8 * 4))};
  for (int i = 0; i < AvatarPortraits::Count(); ++i) {
    World world;
    AvatarPortraits::Stage(world, i);
    const ImageData shot = Draw(world);
    EXPECT_GT(Coverage(shot), 0.05f);
    // The middle square of the shot, scaled down into the sheet.
    const int side = shot.Height;
    // Expects a shot at least as wide as it is high. A 1280 x 720 shot gives a side of 720 and a
    // left edge of 280.
    const int left = (shot.Width - side) / 2;
    for (int y = 0; y < Tile; ++y) {
      for (int x = 0; x < Tile; ++x) {
        // Takes the nearest source pixel without blending. In that 1280 x 720 shot, tile pixel
        // (100, 10) reads column 280 + 300 = 580 of row 30.
        const int from = ((y * side / Tile) * shot.Width + left + x * side / Tile) * 4;
        // Portrait 5 falls in column 1 of row 1, so its tile starts at sheet pixel (240, 240).
        const int to = ((y + Tile * (i / 4)) * sheet.Width + x + Tile * (i % 4)) * 4;
        std::copy_n(shot.Rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                    sheet.Rgba.begin() + static_cast<std::ptrdiff_t>(to));
      }
    }
  }
  EXPECT_TRUE(WritePng(SheetPath("avatars"), sheet));
}

}  // namespace
}  // namespace Gearvolt
