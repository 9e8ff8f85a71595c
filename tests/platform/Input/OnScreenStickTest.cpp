/*
 * Feeds touches, mouse events and keys to on-screen controls and checks which finger owns which
 * control and how each hold ends. Controls lays out two sticks and a button and counts the events
 * they raise; the tests push input through the fixture and read values and counters. A hold ends
 * in one of two ways: a lift raises Released, and Tapped too if it was short and still, while a
 * cancel, lost focus or hiding raises Cancelled alone.
 */
#include <gtest/gtest.h>

#include "platform/Input/OnScreenStick.h"
#include "tests/platform/Ui/UiFixture.h"

namespace Gearvolt {
namespace {

/// A floating move stick on the left half and a fixed aim stick on the right, as in a match.
struct Controls : UiFixture {
  // Declared ahead of the controls because members are initialised in this order and each control
  // is created on the canvas.
  SceneObject& canvas = ScreenCanvas();
  OnScreenStick& move = UiBuild::Add<OnScreenStick>(canvas, "MoveStick");
  OnScreenStick& aim = UiBuild::Add<OnScreenStick>(canvas, "AimStick");
  OnScreenButton& ulti = UiBuild::Add<OnScreenButton>(canvas, "UltiControl");
  int aimTaps = 0, aimReleases = 0, aimCancels = 0, ultiTaps = 0;

  Controls() {
    move.Box().Anchor({0, 1}).Place({0, 0}, {600, 500});
    move.Radius = 100;
    move.DeadZone = 0.1f;
    aim.Box().Anchor({1, 1}).Place({-50, -50}, {200, 200});
    aim.Mode = StickMode::Fixed;
    aim.Radius = 100;
    ulti.Box().Anchor({1, 1}).Place({-300, -50}, {100, 100});
    aim.Tapped.Add(this, 0, [this] { ++aimTaps; });
    // Packs two counts into one number: a release that was a tap adds 100 and one after a drag
    // adds 1.
    aim.Released.Add(this, 0, [this](bool tap) { aimReleases += tap ? 100 : 1; });
    aim.Cancelled.Add(this, 0, [this] { ++aimCancels; });
    ulti.Tapped.Add(this, 0, [this] { ++ultiTaps; });
    Step();
  }
  Vector2 AimCentre() const { return aim.Box().ScreenRect().Center(); }
};

TEST(OnScreenStick, TwoFingersDriveTwoSticksAtOnce) {
  Controls f;
  f.Down(1, {200, 500});
  f.Down(2, f.AimCentre());
  f.Move(1, {200, 400});  // thumb up by a full radius: straight ahead
  f.Move(2, f.AimCentre() + Vector2(50, 0));
  EXPECT_NEAR(f.move.Value().x, 0.0f, 1e-5f);
  EXPECT_NEAR(f.move.Value().y, 1.0f, 1e-5f);
  // A loose bound, since half a radius of travel is also subject to the aim stick's dead zone,
  // which keeps its default here.
  EXPECT_GT(f.aim.Value().x, 0.4f);
  EXPECT_NEAR(f.aim.Value().y, 0.0f, 1e-5f);
  f.Up(1, {200, 400});
  EXPECT_EQ(f.move.Value(), Vector2(0.0f));
  EXPECT_TRUE(f.aim.Held());  // the other thumb is still aiming
  f.Up(2, f.AimCentre() + Vector2(50, 0));
  EXPECT_EQ(f.aimReleases, 1);
  EXPECT_EQ(f.aimTaps, 0);  // it was dragged, so it aims rather than auto-aims
}

TEST(OnScreenStick, FloatingAppearsUnderTheThumbAndFixedStaysPut) {
  Controls f;
  const Vector2 rest = f.move.Center();
  f.Down(1, {120, 650});
  // The centre jumps to the touch, so the thumb starts with no offset and the value is zero until
  // it moves.
  EXPECT_EQ(f.move.Center(), Vector2(120, 650));
  EXPECT_EQ(f.move.Value(), Vector2(0.0f));  // landing is not moving
  f.Up(1, {120, 650});
  EXPECT_EQ(f.move.Center(), rest);
  f.Down(2, f.AimCentre() + Vector2(30, 30));
  EXPECT_EQ(f.aim.Center(), f.AimCentre());
  EXPECT_GT(f.aim.Value().x, 0.0f);
  EXPECT_LT(f.aim.Value().y, 0.0f);  // below the centre is down
}

TEST(OnScreenStick, ACancelledOrUnfocusedTouchLetsGoWithoutActing) {
  // Both ways of losing a touch must end in the same state, so the same checks run after either.
  for (bool focusLost : {false, true}) {
    Controls f;
    f.Down(1, {200, 500});
    f.Move(1, {300, 500});
    f.Down(2, f.AimCentre());
    f.Down(3, f.ulti.Box().ScreenRect().Center());
    ASSERT_TRUE(f.move.Held() && f.aim.Held() && f.ulti.Held());
    if (focusLost) {
      f.Push(InputEvent::LoseFocus());
    } else {
      f.Push(InputEvent::Cancel(1));
      f.Push(InputEvent::Cancel(2));
      f.Push(InputEvent::Cancel(3));
    }
    EXPECT_FALSE(f.move.Held() || f.aim.Held() || f.ulti.Held());
    EXPECT_EQ(f.move.Value(), Vector2(0.0f));
    // One finger held the aim stick, so exactly one cancel is raised, and no tap or release comes
    // with it.
    EXPECT_EQ(f.aimCancels, 1);
    EXPECT_EQ(f.aimTaps + f.aimReleases + f.ultiTaps, 0);
    EXPECT_TRUE(f.ui.Input().Fingers().empty());
    // A late lift of a cancelled finger changes nothing.
    f.Up(2, f.AimCentre());
    EXPECT_EQ(f.aimTaps + f.aimReleases, 0);
  }
}

TEST(OnScreenStick, ASecondFingerCannotStealAHeldStick) {
  Controls f;
  f.Down(1, {200, 500});
  f.Move(1, {300, 500});
  f.Down(2, {400, 600});
  f.Move(2, {400, 700});
  // Had the second finger taken over, the centre would be at (400, 600) and the value would point
  // down. Instead the first finger's offset still counts: (300 - 200) / 100 = 1.
  EXPECT_EQ(f.move.Center(), Vector2(200, 500));
  EXPECT_NEAR(f.move.Value().x, 1.0f, 1e-5f);
  f.Up(2, {400, 700});
  EXPECT_TRUE(f.move.Held());
}

TEST(OnScreenStick, AControlHiddenWhileHeldLetsGo) {
  Controls f;
  f.Down(2, f.AimCentre());
  f.Move(2, f.AimCentre() + Vector2(60, 0));
  f.aim.Object().SetActive(false);
  // The checks come after a whole frame, so the control need not let go inside SetActive itself.
  f.Step();
  EXPECT_FALSE(f.aim.Held());
  EXPECT_EQ(f.aim.Value(), Vector2(0.0f));
  EXPECT_EQ(f.aimCancels, 1);
  // Shown again before the finger lifts, so a hold that had survived the hiding would now surface
  // as a release or a tap.
  f.aim.Object().SetActive(true);
  f.Up(2, f.AimCentre());
  EXPECT_EQ(f.aimReleases + f.aimTaps, 0);
}

TEST(OnScreenStick, AQuickStillPressTapsAndTheDeadZoneHoldsStill) {
  Controls f;
  f.Down(2, f.AimCentre());
  // An offset of 6 on a radius of 100 is 0.06, small enough to give no value and still count as a
  // tap on release.
  f.Move(2, f.AimCentre() + Vector2(6, 0));  // inside the dead zone
  EXPECT_EQ(f.aim.Value(), Vector2(0.0f));
  f.Up(2, f.AimCentre() + Vector2(6, 0));
  EXPECT_EQ(f.aimTaps, 1);
  EXPECT_EQ(f.aimReleases, 100);  // the release says it was a tap
  const Vector2 ulti = f.ulti.Box().ScreenRect().Center();
  f.Tap(ulti);
  EXPECT_EQ(f.ultiTaps, 1);
  f.Down(1, ulti);
  f.Step(40);  // held too long for a tap
  f.Up(1, ulti);
  EXPECT_EQ(f.ultiTaps, 1);
}

TEST(InputDoor, TheMouseIsFingerZeroAndKeysMove) {
  Controls f;
  // The event carries the number 7, yet the finger is listed under 0, so a mouse press does not
  // choose its own finger.
  f.Push({InputKind::MouseDown, -1.0, 7, {200, 500}, Key::Unknown, {}});
  ASSERT_EQ(f.ui.Input().Fingers().count(0), 1u);
  f.Push({InputKind::MouseMove, -1.0, 7, {200, 400}, Key::Unknown, {}});
  EXPECT_NEAR(f.move.Value().y, 1.0f, 1e-5f);
  f.Push({InputKind::MouseUp, -1.0, 7, {200, 400}, Key::Unknown, {}});
  EXPECT_TRUE(f.ui.Input().Fingers().empty());
  // Hovering without the button touches nothing.
  f.Push({InputKind::MouseMove, -1.0, 7, {200, 300}, Key::Unknown, {}});
  EXPECT_FALSE(f.move.Held());

  f.Push(InputEvent::Press(Key::W));
  f.Push(InputEvent::Press(Key::D));
  // Two keys at right angles give a vector of length 1, not 1.41, so each axis holds the square
  // root of one half.
  EXPECT_NEAR(f.ui.Input().MoveKeys().x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(f.ui.Input().MoveKeys().y, std::sqrt(0.5f), 1e-5f);
  // No key releases follow, so losing focus has to clear the held keys by itself.
  f.Push(InputEvent::LoseFocus());
  EXPECT_EQ(f.ui.Input().MoveKeys(), Vector2(0.0f));
}

}  // namespace
}  // namespace Gearvolt
