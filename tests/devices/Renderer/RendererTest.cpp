/*
 * Draws small scenes offscreen and judges the renderer by reading single pixels back from the
 * image. A crate on a floor is drawn at two quality levels, with the sample points found by
 * projecting world positions through the camera. A second test keeps one plate and one material,
 * changes the material between draws and compares the new pixels with earlier ones, so its steps
 * depend on their order.
 */
#include "devices/Renderer/Renderer.h"

#include <gtest/gtest.h>

#include "OffscreenContext.h"
#include "SampleProps.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshKit.h"

namespace Gearvolt {
namespace {

/// The pixel of the 1280x720 screen at which `camera` shows `world`.
Pixel Seen(const ImageData& image, const Camera& camera, Vector3 world) {
  const Vector2 size{1280.0f, 720.0f};
  const Vector3 viewport = camera.WorldToViewport(world, size.x / size.y);
  // Viewport y grows upwards while image rows run down, hence the flip: a viewport point of (0.5,
  // 0.25) lands on pixel (640, 540). The point has to lie inside the view, as nothing here clamps
  // it.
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

  // Bare floor: for a size of 40 the grid lines run through -4 and 0 on both axes, and the yellow
  // stripe lies at z = -3, so this point misses them all.
  const Pixel floor = Seen(image, camera, {-2.0f, 0.0f, -1.5f});
  // The top face is at 0.6 + 0.55 = 1.15, and the edge beams begin 0.47 from the centre, so 0.25
  // lands on the lighter wood between them.
  const Pixel crateTop = Seen(image, camera, {0.25f, 1.15f, 0.25f});
  // The crate reaches about 0.61 from its centre, so x = 0.9 is floor beside it, not the crate
  // itself.
  const Pixel shadow = Seen(image, camera, {0.9f, 0.0f, -0.2f});
  // The crate reads as warm wood, the floor as calm grey, the shadow as a darker floor.
  EXPECT_GT(crateTop.R, crateTop.B + 40);
  EXPECT_LT(std::abs(floor.R - floor.B), 40);
  EXPECT_GT(floor.Brightness(), 300);
  // A floor brightness of 400 demands a shadow below 340.
  EXPECT_LT(shadow.Brightness(), floor.Brightness() * 85 / 100);
}

INSTANTIATE_TEST_SUITE_P(BothQualities, RendererTest, ::testing::Values(QualityLevel::Low, QualityLevel::High));

}  // namespace
}  // namespace Gearvolt

namespace Gearvolt {
namespace {

/// A plate lying on the floor under a camera that looks straight down at it.
struct PlateScene {
  World world;
  MeshRenderer* plate = nullptr;
  Camera* camera = nullptr;

  PlateScene() {
    // The floor casts no shadow, and neither does the plate, so shadows cannot disturb the colours
    // being compared.
    SampleProps::Place(world, SampleProps::Floor(40.0f), {0, 0, 0}, 0.0f, ShadowMode::None);
    plate = SampleProps::Place(world, MeshKit::Box({4, 0.1f, 4}), {0, 0.05f, 0}, 0.0f, ShadowMode::None)
                .Get<MeshRenderer>();
    camera = &SampleProps::Look(world, {0, 0, 0}, 90.0f, 8.0f);
  }
};

TEST_F(OffscreenTest, MaterialsColourGlowBlendAndScroll) {
  PlateScene scene;
  // Held by reference, so each change below shows in the next `Draw` without touching the scene
  // again.
  Material& look = scene.plate->OwnMaterial();
  look.BaseColor = Color::Hex(0x2040C0);
  const Pixel plain = At(Draw(scene.world), 640, 360);
  EXPECT_GT(plain.B, plain.R + 60);

  look.Emission = Color::Hex(0xFFC933).Scaled(2.0f);
  const Pixel glowing = At(Draw(scene.world), 640, 360);
  EXPECT_GT(glowing.R, 240);
  EXPECT_GT(glowing.Brightness(), plain.Brightness() + 200);

  // The glow has to go first, or it would drown the floor colour that the blend should let
  // through.
  look.Emission = Color::Black();
  look.BaseColor = Color::Hex(0x2040C0, 0.5f);
  look.Blend = BlendMode::Transparent;
  const Pixel seeThrough = At(Draw(scene.world), 640, 360);
  EXPECT_GT(seeThrough.R, plain.R + 40);  // the pale floor shows through
  EXPECT_GT(seeThrough.B, seeThrough.R);

  look.BaseColor = Color::White();
  look.Blend = BlendMode::Opaque;
  look.MainTexture.Image = TextureKit::Stripes(Color::White(), Color::Black(), 2);
  // Without smoothing the bands keep hard edges, so a sample reads as nearly full white or full
  // black.
  look.MainTexture.Image->Smooth = false;
  look.ScrollSpeed = {1.0f, 0.0f};
  const ImageData before = Draw(scene.world);
  for (int i = 0; i < 30; ++i) scene.world.Frame(1.0f / 60.0f);  // half a second: one band along
  const ImageData after = Draw(scene.world);
  int changed = 0;
  // Walks 22 points down the middle column; at least 11 must have swapped between light and dark.
  for (int y = 250; y < 470; y += 10)
    changed += std::abs(At(before, 640, y).Brightness() - At(after, 640, y).Brightness()) > 300;
  EXPECT_GT(changed, 10);
}

}  // namespace
}  // namespace Gearvolt
