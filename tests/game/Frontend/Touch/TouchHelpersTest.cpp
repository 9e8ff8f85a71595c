/*
 * Drives three touch helpers with simulated fingers: the screen clicker, the button squash and the
 * joystick area. A test places a finger with Down, lets frames pass with Step and lifts it with
 * Up, then reads the result from the widgets or from the clicks it heard. Animated values are read
 * only after 30 steps, when they should have settled.
 */
#include <gtest/gtest.h>

#include "game/Data/Events/ScreenEvents.h"
#include "game/Frontend/Touch/ButtonAnimation.h"
#include "game/Frontend/Touch/JoystickAreaHandler.h"
#include "game/Frontend/Touch/ScreenClicker.h"
#include "platform/Ui/Button.h"
#include "tests/platform/Ui/UiFixture.h"

namespace Gearvolt {
namespace {

/// A screen with a clicker, two tappable cards and a log of what the clicks named.
struct Clicks : UiFixture {
  // The canvas has to be declared before the cards, since Card builds on it while the members are
  // being initialised.
  SceneObject& canvas = ScreenCanvas();
  ClickableObject& left = Card("Left", {100, 100});
  ClickableObject& right = Card("Right", {600, 100});
  std::vector<IClickable*> heard;
  int leftClicks = 0, rightClicks = 0;

  Clicks() {
    world.Create("Clicker").Add<ScreenClicker>(ui);
    ScreenEvents::OnScreenClick.Add(this, 0, [this](IClickable* clicked) { heard.push_back(clicked); });
    left.OnClickEvent.Add<SceneObject>(canvas, [this](SceneObject&) { ++leftClicks; });
    right.OnClickEvent.Add<SceneObject>(canvas, [this](SceneObject&) { ++rightClicks; });
    Step();
  }
  // OnScreenClick is shared by the whole program and outlives this struct. Without the removal, a
  // click in a later test would call a handler whose captured object is gone.
  ~Clicks() { ScreenEvents::OnScreenClick.Remove(this, 0); }

  ClickableObject& Card(const char* name, Vector2 at) {
    Image& image = UiBuild::Add<Image>(canvas, name);
    image.Box().Anchor({0, 0}).Place(at, {200, 200});
    return image.Object().Add<ClickableObject>();
  }
};

TEST(ScreenClicker, EachTouchClicksOnceAndNamesWhatItLandedOn) {
  Clicks f;
  f.Down(1, {900, 600});  // empty screen
  f.Step(20);             // held: no more clicks
  f.Up(1, {900, 600});
  ASSERT_EQ(f.heard.size(), 1u);
  // A touch on empty screen is still announced, with a null target, so listeners must be ready for
  // null.
  EXPECT_EQ(f.heard[0], nullptr);

  f.Down(1, {150, 150});
  f.Up(1, {150, 150});
  ASSERT_EQ(f.heard.size(), 2u);
  EXPECT_EQ(f.heard[1], &f.left);
  EXPECT_EQ(f.leftClicks, 1);
  EXPECT_EQ(f.rightClicks, 0);  // a tap elsewhere leaves the other card alone
  EXPECT_NE(f.left.ClickID(), f.right.ClickID());
}

TEST(ButtonAnimation, SquashesFromItsOwnScaleAndSpringsBack) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  Button& button = UiBuild::Add<Button>(canvas, "Key");
  button.Box().Place({0, 0}, {200, 90});
  button.SquashScale = 1.0f;  // the button's own squash stays out of the way
  // Starting at 2 instead of 1 shows that the squash is taken from the button's own scale: 1.7 is
  // 0.85 of 2.0, and the release must return to 2.0, not to 1.
  button.GetTransform().SetLocalScale(Vector3(2.0f));
  button.Object().Add<ButtonAnimation>();
  f.Step();
  const Vector2 middle = button.Box().ScreenRect().Center();
  f.Down(1, middle);
  f.Step(30);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.7f, 1e-4f);
  f.Up(1, middle);
  f.Step(30);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 2.0f, 1e-4f);
}

TEST(JoystickAreaHandler, BrightensWhileHeldAndReturnsToWhereItStarted) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  OnScreenStick& stick = UiBuild::Add<OnScreenStick>(canvas, "MoveStick");
  stick.Box().Anchor({0, 1}).Place({0, 0}, {600, 500});
  JoystickAreaHandler& area = stick.Object().Add<JoystickAreaHandler>({._joystick = stick, ._handleScaleValue = 1.1f});
  f.Step(30);
  // Read before the touch, because the press moves the stick's centre to the finger and the
  // release has to bring it back here.
  const Vector2 start = area.DefaultPosition();
  EXPECT_NEAR(stick.Ring.A, 0.45f, 1e-4f);
  EXPECT_NEAR(stick.KnobScale, 0.75f, 1e-4f);

  f.Down(1, {300, 500});
  f.Step(30);
  // Holding lowers the alphas, the ring's from 0.45 to 0.3 and the knob's from 1.0 to 0.35, while
  // the knob grows from 0.75 to the 1.1 given as _handleScaleValue.
  EXPECT_NEAR(stick.Ring.A, 0.3f, 1e-4f);
  EXPECT_NEAR(stick.Knob.A, 0.35f, 1e-4f);
  EXPECT_NEAR(stick.KnobScale, 1.1f, 1e-4f);
  EXPECT_EQ(stick.Center(), Vector2(300, 500));

  f.Up(1, {300, 500});
  f.Step(30);
  EXPECT_NEAR(stick.Ring.A, 0.45f, 1e-4f);
  EXPECT_NEAR(stick.Knob.A, 1.0f, 1e-4f);
  EXPECT_NEAR(stick.KnobScale, 0.75f, 1e-4f);
  EXPECT_EQ(stick.Center(), start);
}

}  // namespace
}  // namespace Gearvolt
