/*
 * Renders small scenes and judges the pictures by measured pixels, with no stored reference to
 * match. One test draws the same yard before and after changing the camera's post settings, at
 * both quality levels, and compares colour and sharpness. The other puts particles, a line and a
 * trail into one frame and looks up the pixel where each should appear. The PNGs are written for a
 * person to look at.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "OffscreenContext.h"
#include "SampleProps.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/ParticleSystem.h"

namespace Gearvolt {
namespace {

/// How far a picture is from grey, at its most colourful pixel.
int MostColour(const ImageData& image) {
  int most = 0;
  for (std::size_t i = 0; i < image.Rgba.size(); i += 4) {
    const int r = image.Rgba[i], g = image.Rgba[i + 1], b = image.Rgba[i + 2];
    // The spread between the strongest and weakest channel: (200, 50, 100) gives 150, and a pure
    // grey gives 0. Alpha is left out.
    most = std::max(most, std::max({r, g, b}) - std::min({r, g, b}));
  }
  return most;
}

/// The mean difference between each pixel and its right-hand neighbour: edges make it high.
double Sharpness(const ImageData& image) {
  double sum = 0.0;
  // Reads every second row, which is why the sum is divided by half the height: 460800 for a
  // 1280x720 picture.
  for (int y = 0; y < image.Height; y += 2) {
    for (int x = 0; x + 1 < image.Width; ++x)
      sum += std::abs(At(image, x, y).Brightness() - At(image, x + 1, y).Brightness());
  }
  return sum / (image.Width * image.Height / 2.0);
}

void BuildYard(World& world) {
  SampleProps::Place(world, SampleProps::Floor(60.0f), {0, 0, 0}, 0.0f, ShadowMode::None);
  SampleProps::Place(world, SampleProps::Robot(Color::Hex(0x3DDC84), Color::Hex(0xF2F5F7)), {0, 0, 0}, 200.0f);
  SampleProps::Place(world, SampleProps::Barrel(), {2.5f, 0, -1.5f});
  SampleProps::Place(world, SampleProps::Crate(), {-2.5f, 0, 1.0f}, 20.0f);
}

class PostTest : public OffscreenTest, public ::testing::WithParamInterface<QualityLevel> {};

TEST_P(PostTest, TheDeathLookIsGreyAndBlurred) {
  // Set before the first Draw; TearDown puts the level back to Low for the next test.
  Quality::SetLevel(GetParam());
  World world;
  BuildYard(world);
  Camera& camera = SampleProps::Look(world, {0, 0.5f, 0}, 65.0f, 10.0f);
  const ImageData alive = Draw(world);
  camera.Post.Saturation = -100.0f;
  // With the focus at distance 0 the whole yard lies beyond it, so all of the second picture
  // should blur.
  camera.Post.FocusDistance = 0.0f;
  const ImageData dead = Draw(world);
  EXPECT_TRUE(WritePng(GetParam() == QualityLevel::Low ? "death_low.png" : "death_high.png", dead));
  EXPECT_GT(MostColour(alive), 100);
  EXPECT_LT(MostColour(dead), 8);
  // Measured against the first picture, since sharpness depends on the scene and the quality level
  // and has no fixed scale.
  EXPECT_LT(Sharpness(dead), Sharpness(alive) * 0.6);
}

INSTANTIATE_TEST_SUITE_P(BothQualities, PostTest, ::testing::Values(QualityLevel::Low, QualityLevel::High));

TEST_F(OffscreenTest, DrawsParticlesLinesAndTrails) {
  World world;
  SampleProps::Place(world, SampleProps::Floor(60.0f), {0, 0, 0}, 0.0f, ShadowMode::None);
  SceneObject& emitter = world.Create("Sparks");
  emitter.GetTransform().SetPosition({-3, 1, 0});
  // One burst of 200 at time 0 fills the limit of 200. With no speed and a life of 5 seconds, the
  // particles still hang around the emitter when the picture is taken, ten frames or a sixth of a
  // second later.
  emitter.Add<ParticleSystem>({._maxParticles = 200,
                               ._rateOverTime = 0.0f,
                               ._bursts = {{0.0f, 200}},
                               ._lifetime = {5, 5},
                               ._speed = {0.0f, 0.0f},
                               ._size = {0.6f, 0.6f},
                               ._endSize = 1.0f,
                               ._startColor = Color::Hex(0xFFC933),
                               ._endColor = Color::Hex(0xFFC933),
                               ._shape = EmitterShape::Sphere,
                               ._radius = 0.6f,
                               ._blend = BlendMode::Transparent});
  LineRenderer& beam = world.Create("Beam").Add<LineRenderer>();
  beam.Points = {{1, 0.5f, -2}, {1, 0.5f, 2}};
  beam.Style.StartWidth = beam.Style.EndWidth = 0.5f;
  beam.Style.StartColor = beam.Style.EndColor = Color::Hex(0x3FA9FF);
  beam.GetMaterial().Blend = BlendMode::Transparent;
  beam.GetMaterial().SetTexture("_Noise", TextureKit::Noise());
  beam.GetMaterial().SetTextureScale("_Noise", {4.0f, 1.0f});
  SceneObject& shot = world.Create("Shot");
  TrailRenderer& trail = shot.Add<TrailRenderer>();
  // Far longer than the few frames drawn here, so the start of the trail at x = 4 has not faded by
  // the time of the picture.
  trail.Lifetime = 10.0f;
  trail.Style.StartWidth = trail.Style.EndWidth = 0.4f;
  trail.Style.StartColor = trail.Style.EndColor = Color::Hex(0xFF4D5E);
  trail.GetMaterial().Blend = BlendMode::Transparent;
  const Camera& camera = SampleProps::Look(world, {0, 0, 0}, 65.0f, 10.0f);
  // Moves the shot in nine steps from x = 4 to x = 2, with a frame after each, because a trail
  // forms from movement over time. The step of 0.25 is exact in binary, so the last position is
  // not lost to rounding. The check below looks at x = 3, halfway along.
  for (float x = 4.0f; x >= 2.0f; x -= 0.25f) {
    shot.GetTransform().SetPosition({x, 0.3f, 1.5f});
    world.Frame(1.0f / 60.0f);
  }
  const ImageData image = Draw(world);
  EXPECT_TRUE(WritePng("effects.png", image));
  auto seen = [&](Vector3 at) {
    // Viewport coordinates run from 0 to 1 with y upwards, while the picture's rows start at the
    // top, hence 1 - y: (0.5, 0.75) becomes pixel (640, 180). The point has to be in view, as At
    // does not check its range.
    const Vector3 v = camera.WorldToViewport(at, 1280.0f / 720.0f);
    return At(image, static_cast<int>(v.x * 1280), static_cast<int>((1 - v.y) * 720));
  };
  const Pixel spark = seen({-3, 1, 0});
  const Pixel line = seen({1, 0.5f, 0});
  const Pixel tail = seen({3, 0.3f, 1.5f});
  // Channels are compared with each other because blending shifts exact values: 0xFFC933 has red
  // 255 over blue 51, and 0x3FA9FF has blue 255 over red 63.
  EXPECT_GT(spark.R, spark.B + 60);
  EXPECT_GT(line.B, line.R + 40);
  EXPECT_GT(tail.R, tail.B + 40);
  // The scene holds four things to draw: floor, sparks, beam and trail.
  EXPECT_GE(GetRenderer().Stats().DrawCalls, 4);
}

}  // namespace
}  // namespace Gearvolt
