#include <gtest/gtest.h>

#include "game/Frontend/Widgets/ActivationRelays.h"
#include "game/Frontend/Widgets/HandleBlurTexture.h"
#include "game/Frontend/Widgets/LoopingMotions.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

TEST(HandleBlurTexture, AveragesTheSquareAroundEachPixelWithTheEdgesRepeated) {
  const Texture single(1, 1, Color{0.2f, 0.4f, 0.6f, 0.8f});
  const Color same = HandleBlurTexture::Blurred(single, 5)->GetPixel(0, 0);
  EXPECT_NEAR(same.R, 0.2f, 1.0f / 255);
  EXPECT_NEAR(same.A, 0.8f, 1.0f / 255);

  // One white pixel at the left end of a black row of three, blurred with n = 1: the left
  // pixel's window reads the white one twice over (its edge repeats) in each of three rows.
  const Texture row(3, 1, [](int x, int) { return x == 0 ? Color::White() : Color::Black(); });
  const auto blurred = HandleBlurTexture::Blurred(row, 1);
  EXPECT_NEAR(blurred->GetPixel(0, 0).R, 6.0f / 9, 1.0f / 255);
  EXPECT_NEAR(blurred->GetPixel(1, 0).R, 3.0f / 9, 1.0f / 255);
  EXPECT_NEAR(blurred->GetPixel(2, 0).R, 0.0f, 1.0f / 255);
  EXPECT_NEAR(blurred->GetPixel(2, 0).A, 1.0f, 1.0f / 255);
}

TEST(EnableWithDelay, EachEnableWaitsAfreshAndDeactivatingEndsTheWait) {
  World world;
  SceneObject& object = world.Create("Banner");
  EnableWithDelay& delay = object.Add<EnableWithDelay>({._delayTime = 1.0f});
  int fired = 0;
  delay._onTimesUp.Add<SceneObject>(object, [&fired](SceneObject&) { ++fired; });
  const auto run = [&world](float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) world.Frame(0.1f);
  };
  run(0.6f);
  object.SetActive(false);
  run(1.0f);
  EXPECT_EQ(fired, 0);  // deactivated before its time
  object.SetActive(true);
  run(0.6f);
  EXPECT_EQ(fired, 0);  // a full new wait, not the rest of the old one
  run(0.6f);
  EXPECT_EQ(fired, 1);
}

TEST(CloseOnEnable, ItsObjectNeverStaysActive) {
  World world;
  SceneObject& popup = world.Create("Popup");
  popup.Add<CloseOnEnable>();
  world.Frame(0.1f);
  EXPECT_FALSE(popup.ActiveSelf());
  popup.SetActive(true);
  EXPECT_FALSE(popup.ActiveSelf());
}

TEST(ImageScroller, MovesTheTextureRectangleKeepingItsSize) {
  World world;
  SceneObject& backdrop = world.Create("Backdrop");
  Image& image = backdrop.Add<Image>();
  image.Uv = {0.0f, 0.0f, 2.0f, 1.0f};
  backdrop.Add<ImageScroller>({._ySpeed = -0.5f, ._xSpeed = 0.25f});
  for (int i = 0; i < 4; ++i) world.Frame(0.5f);
  EXPECT_NEAR(image.Uv.x, 0.5f, 1e-5f);
  EXPECT_NEAR(image.Uv.y, -1.0f, 1e-5f);
  EXPECT_NEAR(image.Uv.z - image.Uv.x, 2.0f, 1e-5f);
  EXPECT_NEAR(image.Uv.w - image.Uv.y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Gearvolt
