#include "game/Frontend/Menu/ObjectRotater.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/Data/Events/GameEvents.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

constexpr float Frame = 1.0f / 60.0f;

/// Degrees from `a` to `b` the short way round.
float AngleBetween(float a, float b) { return std::remainder(b - a, 360.0f); }

/// A robot on a turntable at the origin; a finger within 100 px of the middle of the screen
/// (x = 640) lands on it.
class ObjectRotaterTest : public ::testing::Test {
 protected:
  ObjectRotaterTest() {
    world.BuildWhole([this] {
      robot = &world.Create("Robot");
      robot->GetTransform().SetEulerAngles({0.0f, 20.0f, 0.0f});
      robot->Add<RotatableObject>();
      touches = &world.Create("Touches").Add<TouchSurface>();
      rotater = &world.Create("Rotater").Add<ObjectRotater>(
          ObjectRotaterDesign{},
          ObjectRotaterLinks{*robot, *touches, [](Vector2 pixel) {
                               return ViewRay{{(pixel.x - 640.0f) / 100.0f, 1.0f, -10.0f}, Axis::Forward};
                             }});
    });
    Run(Frame);
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) world.Frame(Frame);
  }
  void Down(float x) {
    finger = {.Finger = 1, .Position = {x, 300.0f}, .Start = {x, 300.0f}};
    touches->FingerDown.Raise(finger);
  }
  void MoveTo(float x) {
    finger.Position.x = x;
    touches->FingerMoved.Raise(finger);
  }
  void Up() { touches->FingerUp.Raise(finger); }
  [[nodiscard]] float Yaw() const { return robot->GetTransform().EulerAngles().y; }

  World world;
  SceneObject* robot = nullptr;
  TouchSurface* touches = nullptr;
  ObjectRotater* rotater = nullptr;
  PointerEvent finger;
};

TEST_F(ObjectRotaterTest, ADragOnTheRobotTurnsItAgainstTheFinger) {
  struct Case {
    float From, To, Turn;
  };
  for (const Case& drag : {Case{640, 540, 30}, Case{640, 740, -30}, Case{600, 700, -30}, Case{900, 800, 0}}) {
    const float before = Yaw();
    Down(drag.From);
    // Moved slowly, in steps too small to count as swipes.
    for (float x = drag.From; std::abs(x - drag.To) > 0.5f; x += (drag.To > x ? 5.0f : -5.0f)) {
      MoveTo(x);
      Run(Frame);
    }
    MoveTo(drag.To);
    Run(Frame);
    EXPECT_NEAR(AngleBetween(before, Yaw()), drag.Turn, 0.01f) << drag.From << " to " << drag.To;
    Up();
    Run(Frame);
  }
}

TEST_F(ObjectRotaterTest, ASwipeSampleSetsTheSpinClampedAndSmallOnesDoNot) {
  struct Case {
    float Moved, Spin;
  };
  for (const Case& swipe : {Case{2000, -540}, Case{-100, 45}, Case{9, 0}, Case{-9, 0}}) {
    Down(900.0f);  // off the robot: a flick anywhere spins it
    Run(Frame);
    MoveTo(900.0f + swipe.Moved);
    Run(0.05f);
    EXPECT_FLOAT_EQ(rotater->Acceleration(), swipe.Spin) << swipe.Moved;
    Up();
    Run(Frame);
  }
}

TEST_F(ObjectRotaterTest, AFlickSpinsOnAndSlowsDown) {
  Down(900.0f);
  Run(Frame);
  MoveTo(900.0f - 410.0f);
  Run(0.05f);
  Up();
  ASSERT_FLOAT_EQ(rotater->Acceleration(), 184.5f);
  const float before = Yaw();
  Run(0.5f);
  // Slowing by 200 a second from 184.5: about 67 degrees in half a second, and 84.5 a second left.
  EXPECT_NEAR(AngleBetween(before, Yaw()), 67.25f, 2.0f);
  EXPECT_NEAR(rotater->Acceleration(), 84.5f, 2.0f);
  Run(1.0f);
  // Steps of 200/60 from 184.5 end just above 1; the next must not overshoot to -2 and rock.
  EXPECT_NEAR(rotater->Acceleration(), 0.0f, 1e-3f) << "it comes to rest rather than rocking about zero";
}

TEST_F(ObjectRotaterTest, AfterAPauseItTurnsBackUntilTouched) {
  Down(640.0f);
  MoveTo(340.0f);  // 90 degrees round
  Run(Frame);
  Up();
  Run(4.9f);
  EXPECT_NEAR(AngleBetween(20.0f, Yaw()), 90.0f, 0.5f) << "still before the pause is over";
  Run(1.0f);
  const float returning = AngleBetween(20.0f, Yaw());
  EXPECT_LT(returning, 80.0f);
  EXPECT_GT(returning, 60.0f);
  Down(900.0f);  // any touch stops the return at once
  Run(0.5f);
  EXPECT_NEAR(AngleBetween(20.0f, Yaw()), returning, 0.01f);
  Up();
  Run(40.0f);
  EXPECT_NEAR(AngleBetween(20.0f, Yaw()), 0.0f, 1.0f);
}

TEST_F(ObjectRotaterTest, AMatchTakesTheTurntableAwayUntilItIsOver) {
  GameEvents::OnGameStarted.Raise();
  Down(640.0f);
  MoveTo(540.0f);
  Run(Frame);
  EXPECT_NEAR(Yaw(), 20.0f, 0.01f);
  Up();
  GameEvents::OnGameOver.Raise();
  Down(640.0f);
  MoveTo(540.0f);
  Run(Frame);
  EXPECT_NEAR(AngleBetween(20.0f, Yaw()), 30.0f, 0.01f);
}

TEST_F(ObjectRotaterTest, AFingerLiftedWhileDisabledDoesNotHoldTheRobot) {
  Down(640.0f);
  MoveTo(340.0f);
  Run(Frame);
  rotater->SetEnabled(false);
  Up();  // unheard
  rotater->SetEnabled(true);
  Run(6.0f);
  EXPECT_LT(AngleBetween(20.0f, Yaw()), 89.0f) << "the pause ended and it turned back";
}

TEST_F(ObjectRotaterTest, AReloadedMenuLeavesNothingListeningBehind) {
  world.Destroy(rotater->Object());
  world.Destroy(*touches);
  Run(Frame);
  // A match starting after the menu's turntable is gone reaches no dead turntable.
  GameEvents::OnGameStarted.Raise();
  GameEvents::OnGameOver.Raise();
  EXPECT_EQ(GameEvents::OnGameStarted.Count(), 0u);
  EXPECT_EQ(GameEvents::OnGameOver.Count(), 0u);
}

}  // namespace
}  // namespace Gearvolt
