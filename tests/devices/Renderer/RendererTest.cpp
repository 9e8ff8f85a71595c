#include "devices/Renderer/Renderer.h"

#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "SampleProps.h"
#include "platform/Graphics/Camera.h"

namespace Gearvolt {
namespace {

/// The pixel of the 1280x720 screen at which `camera` shows `world`.
Pixel Seen(const ImageData& image, const Camera& camera, Vector3 world) {
  const Vector2 size{1280.0f, 720.0f};
  const Vector3 viewport = camera.WorldToViewport(world, size.x / size.y);
  return At(image, static_cast<int>(viewport.x * 1280.0f), static_cast<int>((1.0f - viewport.y) * 720.0f));
}

class RendererTest : public OffscreenTest, public ::testing::WithParamInterface<QualityLevel> {};

TEST_P(RendererTest, ShowsALitObjectOnTheFloorWithItsShadow) {
  Quality::SetLevel(GetParam());
  World world;
  SampleProps::Place(world, SampleProps::Floor(40.0f), {0.0f, 0.0f, 0.0f}, 0.0f, ShadowMode::None);
  SampleProps::Place(world, SampleProps::Crate(), {0.0f, 0.0f, 0.0f});
  const Camera& camera = SampleProps::Look(world, {0.0f, 0.5f, 0.0f}, 65.0f, 9.0f);
  const ImageData image = Draw(world);
  const std::string name = GetParam() == QualityLevel::Low ? "crate_low.png" : "crate_high.png";
  ASSERT_TRUE(WritePng(name, image));

  const Pixel floor = Seen(image, camera, {-2.0f, 0.0f, -1.5f});
  const Pixel crateTop = Seen(image, camera, {0.25f, 1.15f, 0.25f});
  const Pixel shadow = Seen(image, camera, {0.9f, 0.0f, -0.2f});
  // The crate reads as warm wood, the floor as calm grey, the shadow as a darker floor.
  EXPECT_GT(crateTop.R, crateTop.B + 40);
  EXPECT_LT(std::abs(floor.R - floor.B), 40);
  EXPECT_GT(floor.Brightness(), 300);
  EXPECT_LT(shadow.Brightness(), floor.Brightness() * 85 / 100);
}

INSTANTIATE_TEST_SUITE_P(BothQualities, RendererTest, ::testing::Values(QualityLevel::Low, QualityLevel::High));

}  // namespace
}  // namespace Gearvolt
