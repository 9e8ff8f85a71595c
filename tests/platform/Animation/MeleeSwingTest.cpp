/*
 * Plays a melee weapon through animation events at several frame lengths and speeds, and checks
 * that no swing loses its hit or its end. Bat starts the Attack state and keeps a flag until the
 * clip's end event comes back to it; if the trigger is still held, that event starts the next
 * swing from inside the animator's own update. The test counts swings, hits and ends while the
 * trigger is held, then releases it and expects the robot back in Idle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Animation/Animator.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A bat as a dedicated server runs it: the swing's middle deals the hit, its end lets the next
/// swing start while the trigger is held.
class Bat final : public Component, public AnimationReceiver {
 public:
  bool Held = false;
  int Swings = 0;
  int Hits = 0;
  int Ends = 0;

  void Update() override {
    // Starts only the first swing of a series; without the flag a held trigger would restart the
    // clip in every frame and it would never reach its hit.
    if (Held && !_swinging) Swing();
  }
  void OnAnimationEvent(const AnimationEvent& event) override {
    if (event.NameHash == Animator::Hash("OnAttackBegin")) ++Hits;
    if (event.NameHash != Animator::Hash("OnAttackEnd")) return;
    ++Ends;
    // Cleared before Swing sets it again; the other way round, Update would start yet another
    // swing over the new one.
    _swinging = false;
    if (Held) Swing();
  }

 private:
  void Swing() {
    _swinging = true;
    ++Swings;
    Get<Animator>()->Play(Animator::Hash("Attack"));
  }
  bool _swinging = false;
};

void BuildRobot(SceneObject& robot) {
  SceneObject& arm = robot.GetWorld().Create("Arm", &robot.GetTransform());
  robot.GetWorld().Create("Bat", &arm.GetTransform());
  auto swing = AnimationClip("Swing", 0.6f)
                   .Euler("Arm", {{0.0f, {0, 0, 0}}, {0.2f, {0, -40, 0}}, {0.35f, {0, 110, 0}}, {0.6f, {0, 0, 0}}},
                          Interpolation::Smooth)
                   .Active("Arm/Bat", {{0.0f, true}})
                   .Event(0.3f, "OnAttackBegin")
                   .Event(0.6f, "OnAttackEnd");
  auto tremble = AnimationClip("Tremble", 0.2f, true).Position("Arm", {{0.0f, {0, 0, 0}}, {0.1f, {0, 0.02f, 0}}});
  // The way back to Idle has the same moment as OnAttackEnd, the clip's end. A Play made in that
  // event has to win over it, or a held trigger would drop into Idle between swings.
  robot.Add<Animator>(AnimatorController::Build()
                          .State("Idle", tremble)
                          .State("Attack", swing)
                          .Transition("Attack", "Idle")
                          .ExitTime(1.0f)
                          .Blend(0.1f)
                          .Make());
  robot.Add<Bat>();
}

struct SwingCase {
  float Step;
  float Speed;
};

class MeleeSwing : public ::testing::TestWithParam<SwingCase> {};

TEST_P(MeleeSwing, EverySwingDealsOneHitAndItsEndStartsTheNext) {
  const SwingCase c = GetParam();
  World world;
  SceneObject& robot = world.Instantiate(BuildRobot, "Robot");
  Bat& bat = *robot.Get<Bat>();
  Animator& animator = *robot.Get<Animator>();
  animator.SetSpeed(c.Speed);
  bat.Held = true;
  const int frames = 240;
  for (int i = 0; i < frames; ++i) world.Frame(c.Step);
  // A swing lasts a whole number of frames, the one that crosses its end included.
  const double framesPerSwing = 0.6 / (c.Step * c.Speed);
  // With steps of 1/30 at speed 2.5 a swing takes 0.6 / 0.0833 = 7.2 frames, so 240 frames must
  // hold at least 240 / 9 = 26 swings and at most 240 / 7 + 1 = 35. With 0.25 at speed 3 it takes
  // 0.8 frames, and the max(1.0, ...) keeps the divisor from being 0.
  EXPECT_GE(bat.Swings, static_cast<int>(frames / (std::ceil(framesPerSwing) + 1)));
  EXPECT_LE(bat.Swings, static_cast<int>(frames / std::max(1.0, std::floor(framesPerSwing))) + 1);
  // Each end starts the next swing, so exactly one is always under way. It may or may not have
  // dealt its hit yet, hence the two bounds on Hits.
  EXPECT_EQ(bat.Ends, bat.Swings - 1);
  EXPECT_GE(bat.Hits, bat.Swings - 1);
  EXPECT_LE(bat.Hits, bat.Swings);
  EXPECT_TRUE(animator.CurrentState().IsName("Attack"));

  bat.Held = false;  // the last swing plays out and the robot settles into its idle
  // Even at 1/60 this lasts 0.67 seconds, longer than a whole swing. With Held off the end event
  // starts nothing, and the blend into Idle can finish.
  for (int i = 0; i < 40; ++i) world.Frame(c.Step);
  EXPECT_EQ(bat.Hits, bat.Swings);
  EXPECT_EQ(bat.Ends, bat.Swings);
  EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
  EXPECT_FALSE(animator.IsInTransition());
}

INSTANTIATE_TEST_SUITE_P(Steps, MeleeSwing,
                         ::testing::Values(SwingCase{1.0f / 60, 1.0f}, SwingCase{0.1f, 1.0f},
                                           SwingCase{1.0f / 30, 2.5f}, SwingCase{0.25f, 3.0f}));

}  // namespace
}  // namespace Gearvolt
