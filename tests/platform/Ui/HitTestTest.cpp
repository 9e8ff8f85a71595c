/*
 * Drives taps, drags and direct hit queries through the UiSystem to show which widget receives a
 * touch when several could. Most tests start from two half-overlapping buttons that count their
 * own clicks, then change one thing, such as sibling order, a canvas group or a covering canvas,
 * and tap the shared area again. The last test builds its own scroll view to show that clipped
 * content is neither hit nor listed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/ScrollView.h"

namespace Gearvolt {
namespace {

/// Two overlapping buttons on one canvas, the later sibling drawn over the earlier one.
struct Overlap : UiFixture {
  // Members initialise in declaration order, so the canvas must stay above the buttons that are
  // added to it.
  SceneObject& canvas = ScreenCanvas();
  Button& under = UiBuild::Add<Button>(canvas, "Under");
  Button& over = UiBuild::Add<Button>(canvas, "Over");
  int underClicks = 0, overClicks = 0;

  Overlap() {
    // The boxes span x 100..300 and 200..400, which makes (250, 150) a point in both and (150,
    // 150) a point in this one alone.
    under.Box().Anchor({0, 0}).Place({100, 100}, {200, 100});
    over.Box().Anchor({0, 0}).Place({200, 100}, {200, 100});
    under.Clicked.Add(this, 0, [this] { ++underClicks; });
    over.Clicked.Add(this, 0, [this] { ++overClicks; });
    Step();
  }
};

TEST(HitTest, TheLaterSiblingIsOnTopAndReorderingSwapsThem) {
  Overlap f;
  f.Tap({250, 150});
  EXPECT_EQ(f.overClicks, 1);
  EXPECT_EQ(f.underClicks, 0);
  // Index 1 moves this button behind its sibling in the list, and so in front of it on screen.
  f.under.GetTransform().SetSiblingIndex(1);
  f.Tap({250, 150});
  EXPECT_EQ(f.underClicks, 1);
  f.Tap({150, 150});  // only the under button is there
  EXPECT_EQ(f.underClicks, 2);
  EXPECT_EQ(f.overClicks, 1);
}

TEST(HitTest, CanvasGroupsDecideWhetherTouchesPassStopOrAct) {
  struct Case {
    bool Interactable, Blocks;
    int Over, Under;
  };
  // Not blocking lets the touch reach what lies below; not interactable swallows it.
  const Case cases[] = {{true, true, 1, 0}, {false, true, 0, 0}, {true, false, 0, 1}, {false, false, 0, 1}};
  for (const Case& c : cases) {
    // A fresh scene for each case keeps the click counts and the group from carrying over.
    Overlap f;
    auto& group = f.over.Object().Add<CanvasGroup>();
    group.Interactable = c.Interactable;
    group.BlocksTouches = c.Blocks;
    f.Tap({250, 150});
    EXPECT_EQ(f.overClicks, c.Over) << c.Interactable << c.Blocks;
    EXPECT_EQ(f.underClicks, c.Under) << c.Interactable << c.Blocks;
    EXPECT_EQ(f.ui.Shown().back().Interactable, c.Interactable && c.Blocks);  // as scripts see it
  }
}

TEST(HitTest, AHigherCanvasCoversALowerOneAndAPanelSwallowsTouches) {
  Overlap f;
  SceneObject& popup = f.ScreenCanvas(5);
  // The panel covers y 0..300 across the screen, so it lies over both buttons although it has no
  // click handler.
  UiBuild::Add<Image>(popup, "Panel").Box().Anchor({0, 0}).Place({0, 0}, {1280, 300});
  f.Step();
  f.Tap({250, 150});
  EXPECT_EQ(f.overClicks + f.underClicks, 0);
  EXPECT_EQ(f.ui.HitTest({250, 150})->Name(), "Panel");
  popup.SetActive(false);
  f.Tap({250, 150});
  EXPECT_EQ(f.overClicks, 1);
}

TEST(HitTest, AReleaseAwayFromTheButtonDoesNotClick) {
  Overlap f;
  // The press starts at x 350, on the upper button only, and the lift is far outside it.
  f.Down(1, {350, 150});
  f.Move(1, {900, 600});
  f.Up(1, {900, 600});
  EXPECT_EQ(f.overClicks, 0);
  EXPECT_FALSE(f.over.Pressed());
}

TEST(HitTest, ContentScrolledOutOfAViewportCannotBeTouched) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  ScrollView& scroll = UiBuild::Add<ScrollView>(canvas, "Scroll");
  scroll.Box().Anchor({0, 0}).Place({100, 100}, {300, 200});
  RectTransform& content = UiBuild::Node(scroll.Object(), "Content");
  content.Size = {900, 200};
  scroll.Content = content;
  Button& inside = UiBuild::Add<Button>(content.Object(), "Inside");
  inside.Box().Anchor({0, 0}).Place({20, 20}, {100, 100});
  Button& beyond = UiBuild::Add<Button>(content.Object(), "Beyond");
  beyond.Box().Anchor({0, 0}).Place({500, 20}, {100, 100});
  scroll.SetOffset({0, 0});
  f.Step();
  // "Beyond" lies at x 600..700, right of the viewport that ends at 400.
  EXPECT_EQ(f.ui.HitTest({650, 170}), nullptr);
  EXPECT_EQ(f.ui.HitTest({170, 170}), &inside);
  for (const WidgetInfo& info : f.ui.Shown()) EXPECT_NE(info.Name, "Beyond");
  // No Step follows, so the new offset has to show in the very next hit test and screen rectangle.
  f.ui.ScrollIntoView(beyond);
  EXPECT_EQ(f.ui.HitTest(beyond.Box().ScreenRect().Center()), &beyond);
  EXPECT_TRUE(beyond.Box().ScreenRect().Inside(scroll.Box().ScreenRect()));
}

}  // namespace
}  // namespace Gearvolt
