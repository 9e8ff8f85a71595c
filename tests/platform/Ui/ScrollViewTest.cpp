#include <gtest/gtest.h>

#include "SoftwareRaster.h"
#include "UiFixture.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/ScrollView.h"

namespace Gearvolt {
namespace {

/// A 300x200 viewport at (100, 100) on a row of content 2000 units wide.
struct Row : UiFixture {
  SceneObject& canvas = ScreenCanvas();
  ScrollView& scroll = UiBuild::Add<ScrollView>(canvas, "Scroll");
  RectTransform& content = UiBuild::Node(scroll.Object(), "Content");
  Button& card = UiBuild::Add<Button>(content.Object(), "Card");

  Row() {
    scroll.Box().Anchor({0, 0}).Place({100, 100}, {300, 200});
    scroll.Vertical = false;
    content.Size = {2000, 200};
    scroll.Content = content;
    scroll.SetOffset({0, 0});
    card.Look.Face = Color::Hex(0xFF0000);
    card.Box().Anchor({0, 0}).Place({250, 50}, {200, 100});  // runs past the viewport's right edge
    Step();
  }
  /// A flick to the left of `pixels` over `frames` frames, then the lift.
  void Flick(float pixels, int frames) {
    Vector2 at{350, 200};
    Down(1, at);
    for (int i = 0; i < frames; ++i) Move(1, at += Vector2(-pixels / static_cast<float>(frames), 0));
    Up(1, at);
  }
};

TEST(ScrollView, AFlickGlidesOnAndSlowsToAStopInsideTheBounds) {
  Row f;
  f.Flick(240, 6);
  const float released = f.scroll.Offset().x;
  EXPECT_LE(released, -240.0f);  // the finger's travel, and a frame of glide after the lift
  float speed = std::abs(f.scroll.Velocity().x);
  ASSERT_GT(speed, 1000);
  float last = released;
  for (int frame = 0; frame < 600 && speed > 0; ++frame) {
    f.Step();
    const float now = std::abs(f.scroll.Velocity().x);
    EXPECT_LT(now, speed);
    EXPECT_LT(f.scroll.Offset().x, last + 1e-3f);  // it keeps going the same way
    speed = now;
    last = f.scroll.Offset().x;
  }
  EXPECT_EQ(speed, 0.0f);
  EXPECT_LT(last, released - 300);  // the glide carried it well past where the finger let go
  EXPECT_GE(last, -1700.01f);       // but no further than the end: 300 - 2000
}

TEST(ScrollView, PulledPastTheStartItStretchesThenSpringsBack) {
  Row f;
  f.Flick(-200, 4);  // to the right, past the start
  EXPECT_GT(f.scroll.Offset().x, 10);
  EXPECT_LT(f.scroll.Offset().x, 200 * 0.5f);  // the rubber band gives less than the finger moved
  f.Step(60);
  EXPECT_NEAR(f.scroll.Offset().x, 0, 0.05f);
}

TEST(ScrollView, AFingerThatTravelsScrollsInsteadOfPressingTheButton) {
  Row f;
  int clicks = 0;
  f.card.Clicked.Add(&f, 0, [&clicks] { ++clicks; });
  f.Down(1, {380, 200});
  EXPECT_TRUE(f.card.Pressed());
  f.Move(1, {300, 200});
  EXPECT_FALSE(f.card.Pressed());
  f.Up(1, {300, 200});
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(f.scroll.Offset().x, -50);
  f.Step(120);
  const Vector2 centre = f.card.Box().ScreenRect().Intersect(f.scroll.Box().ScreenRect()).Center();
  f.Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollView, ContentIsCutAtTheViewport) {
  Row f;
  f.ui.Paint();
  const ImageData image = SoftwareRaster::Render(f.ui.DrawList(), 0x000000FF);
  EXPECT_EQ(SoftwareRaster::At(image, 380, 200), 0xFF0000FF);  // the card, inside
  EXPECT_EQ(SoftwareRaster::At(image, 420, 200), 0x000000FF);  // the same card, past the edge
}

}  // namespace
}  // namespace Gearvolt
