/*
 * Draws the sample props as whole scenes, writes the pictures out as PNG files and makes a few
 * coarse checks on them. The yard is drawn at two quality levels and must cause at least one draw
 * call. The bloom test draws one unchanged scene twice, with the effect off and on, and compares
 * pixels near a glowing part.
 */
#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "SampleProps.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshKit.h"

namespace Gearvolt {
namespace {

/// The sample props in a small yard, seen by the match camera.
void BuildYard(World& world) {
  SampleProps::Place(world, SampleProps::Floor(60.0f), {0.0f, 0.0f, 0.0f}, 0.0f, ShadowMode::None);
  SampleProps::Place(world, SampleProps::Robot(Color::Hex(0x3DDC84), Color::Hex(0xF2F5F7)), {0.0f, 0.0f, 0.0f}, 200.0f);
  SampleProps::Place(world, SampleProps::Robot(Color::Hex(0xFF4D5E), Color::Hex(0x30343F)), {4.5f, 0.0f, 3.0f}, 230.0f);
  SampleProps::Place(world, SampleProps::Robot(Color::Hex(0x3FA9FF), Color::Hex(0xFFC933)), {-4.0f, 0.0f, -2.0f},
                     150.0f);
  // The third crate rests at y = 1.2 on the first two, midway between them. The yaw comes from x,
  // so -3.0 gives -30 degrees and the stack looks uneven.
  for (Vector3 at : {Vector3{-3.0f, 0.0f, 3.0f}, Vector3{-1.8f, 0.0f, 3.4f}, Vector3{-2.4f, 1.2f, 3.2f}}) {
    SampleProps::Place(world, SampleProps::Crate(), at, 10.0f * at.x);
  }
  for (Vector3 at : {Vector3{2.5f, 0.0f, -2.5f}, Vector3{3.4f, 0.0f, -2.0f}, Vector3{6.0f, 0.0f, -1.0f}}) {
    SampleProps::Place(world, SampleProps::Barrel(), at);
  }
}

class ShowcaseTest : public OffscreenTest, public ::testing::WithParamInterface<QualityLevel> {};

TEST_P(ShowcaseTest, DrawsTheYard) {
  Quality::SetLevel(GetParam());
  World world;
  BuildYard(world);
  SampleProps::Look(world, {0.0f, 0.0f, 0.5f}, 65.0f, 14.0f);
  const ImageData image = Draw(world);
  // An expectation, not an assertion, so a failed write still lets the draw statistics be checked.
  EXPECT_TRUE(WritePng(GetParam() == QualityLevel::Low ? "yard_low.png" : "yard_high.png", image));
  EXPECT_GT(GetRenderer().Stats().DrawCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(BothQualities, ShowcaseTest, ::testing::Values(QualityLevel::Low, QualityLevel::High));

}  // namespace
}  // namespace Gearvolt

namespace Gearvolt {
namespace {

TEST_F(OffscreenTest, BloomSpreadsLightAroundGlowingParts) {
  // Set outright, because this test has no quality parameter to take it from.
  Quality::SetLevel(QualityLevel::High);
  World world;
  SampleProps::Place(world, MeshKit::Cylinder(1.2f, 0.3f, 32, 0.06f), {0, 0, 0})
      .Get<MeshRenderer>()
      ->OwnMaterial()
      .BaseColor = Color::Hex(0x22305A);
  // Turned by 180 degrees to face the camera, and raised by 0.3: the lens centre moves from (0,
  // 1.5, 0.33) to (0, 1.8, -0.33), and its radius of 0.13 brings the front to z = -0.46.
  SampleProps::Place(world, SampleProps::Robot(Color::Hex(0x3DDC84), Color::Hex(0xF2F5F7)), {0, 0.3f, 0}, 180.0f);
  Camera& camera = SampleProps::Look(world, {0, 1.5f, 0}, 12.0f, 4.5f);
  // Nothing but the bloom differs between the two draws, so a brighter pixel must come from it.
  camera.Post.BloomIntensity = 0.0f;
  const ImageData plain = Draw(world);
  camera.Post.BloomIntensity = 1.2f;
  const ImageData bloomed = Draw(world);
  EXPECT_TRUE(WritePng("showroom.png", bloomed));
  // Beside the lens, which sits 0.33 m in front of the head at 1.8 m.
  const Vector3 lens = camera.WorldToViewport({0, 1.8f, -0.46f}, 1280.0f / 720.0f);
  const int x = static_cast<int>(lens.x * 1280.0f);
  const int y = static_cast<int>((1.0f - lens.y) * 720.0f);
  int brighter = 0;
  // Seven points in a row 60 pixels above the lens. The margin of 6 ignores tiny differences, and
  // four brighter points are enough, so parts of the row may stay unchanged.
  for (int dx = -60; dx <= 60; dx += 20) {
    brighter += At(bloomed, x + dx, y - 60).Brightness() > At(plain, x + dx, y - 60).Brightness() + 6;
  }
  EXPECT_GE(brighter, 4);
}

}  // namespace
}  // namespace Gearvolt
