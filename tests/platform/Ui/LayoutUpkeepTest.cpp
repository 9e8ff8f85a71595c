#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

/// Remembers where its box stood when it was updated.
class BoxWatcher final : public Component {
 public:
  Rect Seen;

 protected:
  void Update() override { Seen = Get<RectTransform>()->ScreenRect(); }
};

TEST(LayoutUpkeep, ANodeWhoseComponentsChangeIsLaidOutTouchedAndListedByTheNewOnes) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  Button& first = UiBuild::Add<Button>(canvas, "Slot");
  first.Box().Anchor({0, 0}).Place({100, 100}, {200, 100});
  SceneObject& slot = first.Object();
  UiBuild::Node(slot, "Child").Anchor({0, 0}).Place({0, 0}, {50, 50});
  UiBuild::Node(slot, "Sibling").Anchor({0, 0}).Place({0, 0}, {50, 50});
  f.Step();
  ASSERT_EQ(f.ui.HitTest({150, 150}), &first);

  // Swap the button for a plain image between frames: the slot and its memory are reused.
  f.world.Destroy(first);
  f.world.FlushDestruction();
  Image& second = slot.Add<Image>();
  auto& list = slot.Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.CrossAlign = 0.0f;
  slot.Add<CanvasGroup>().Alpha = 0.5f;
  f.Step();
  EXPECT_EQ(f.ui.HitTest({150, 150}), &second);
  EXPECT_FLOAT_EQ(second.Box().GroupAlpha(), 0.5f);
  const RectTransform& sibling = *f.world.Find("Sibling")->Get<RectTransform>();
  EXPECT_TRUE(Near(sibling.ScreenRect(), {150, 100, 50, 50}));  // the list put it after the child

  // A disabled group no longer arranges; a destroyed one is forgotten.
  list.SetEnabled(false);
  f.world.Find("Sibling")->Get<RectTransform>()->Place({100, 0}, {50, 50});
  f.Step();
  EXPECT_TRUE(Near(sibling.ScreenRect(), {200, 100, 50, 50}));
  f.world.Destroy(*slot.Get<CanvasGroup>());
  f.Step();
  EXPECT_FLOAT_EQ(second.Box().GroupAlpha(), 1.0f);
  ASSERT_EQ(f.ui.Shown().size(), 1u);
  EXPECT_EQ(f.ui.Shown()[0].Name, "Slot");
}

TEST(LayoutUpkeep, CanvasesOfOneOrderStackAsTheirObjectsWereMadeWhenEverTheirCanvasCame) {
  UiFixture f;
  // The older object gets its canvas last, yet stays under the newer one.
  SceneObject& older = f.world.Create("Older");
  older.Add<RectTransform>();
  SceneObject& newer = f.ScreenCanvas();
  UiBuild::Add<Image>(newer, "New").Box().Stretch();
  UiBuild::Add<Image>(older, "Old").Box().Stretch();
  f.Step();
  EXPECT_EQ(f.ui.HitTest({640, 360})->Name(), "New");  // the old object has no canvas yet
  older.Add<Canvas>();
  f.Step();
  EXPECT_EQ(f.ui.HitTest({640, 360})->Name(), "New");
  newer.SetActive(false);
  f.Step();
  EXPECT_EQ(f.ui.HitTest({640, 360})->Name(), "Old");
  newer.SetActive(true);
  f.world.Destroy(*older.Get<Canvas>());
  f.Step();
  ASSERT_EQ(f.ui.Shown().size(), 1u);
  EXPECT_EQ(f.ui.Shown()[0].Name, "New");
}

TEST(LayoutUpkeep, InputAndUpdatesMeetTheLayoutOfWhatChangedBetweenFrames) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  Button& button = UiBuild::Add<Button>(canvas, "Moving");
  button.Box().Anchor({0, 0}).Place({100, 100}, {200, 100});
  auto& watcher = button.Object().Add<BoxWatcher>();
  int clicks = 0;
  button.Clicked.Add(&f, 0, [&clicks] { ++clicks; });
  f.Step();

  // Moved outside any frame, then touched at once: the touch finds it where it now stands.
  button.Box().Place({700, 400}, {200, 100});
  f.Tap({800, 450});
  EXPECT_EQ(clicks, 1);
  f.Tap({200, 150});
  EXPECT_EQ(clicks, 1);

  // A new screen size is laid out before the frame's updates.
  f.ui.SetScreen({2560, 1440});
  f.Step();
  EXPECT_TRUE(Near(watcher.Seen, {1400, 800, 400, 200}));
}

}  // namespace
}  // namespace Gearvolt
