/*
 * Checks the values that clips write to scene objects: how keys are interpolated, how rotations
 * turn, how floats, active flags and scales reach their parts and return to rest, and how fades
 * and layers mix poses. Each test steps the world to a chosen time and compares the result with a
 * value worked out by hand. Paths are relative to the model, and an empty path drives the model
 * itself.
 */
#include "AnimationFixture.h"

namespace Gearvolt {
namespace {

/// A part's named float, driven by clips without a setter being given.
class Glow final : public Component, public AnimatedFloats {
 public:
  // Differs from both ends of the Burn track, 0 and 2, so finding it again after the clip shows
  // that the value was put back.
  float Strength = 0.25f;
  void SetAnimatedFloat(int property, float value) override {
    if (property == Animator::Hash("_Glow")) Strength = value;
  }
  // Answers 0 for a property it does not have, just as the setter ignores one.
  [[nodiscard]] float AnimatedFloat(int property) const override {
    return property == Animator::Hash("_Glow") ? Strength : 0.0f;
  }
};

TEST_F(AnimationTest, StepHoldsEachKeyAndSmoothEasesInAndOut) {
  auto clip = AnimationClip("Clip", 4.0f)
                  .Position("Arm", {{0.0f, {0, 0, 0}}, {1.0f, {4, 0, 0}}, {3.0f, {9, 0, 0}}}, Interpolation::Step)
                  .Euler("", {{0.0f, {0, 0, 0}}, {4.0f, {0, 80, 0}}}, Interpolation::Smooth);
  Animate(AnimatorController::Build().State("Clip", clip).Make(), {"Clip"});
  struct Expect {
    float At, X, Yaw;
  };
  // Smooth between two flat ends is 3s^2 - 2s^3 of the way: 0.043 at an eighth, 0.156 at a quarter.
  const Expect table[] = {{0.5f, 0, 3.4375f}, {1.0f, 4, 12.5f}, {2.0f, 4, 40}, {3.5f, 9, 76.5625f}, {5.0f, 9, 80}};
  float now = 0.0f;
  for (const Expect& e : table) {
    // The table gives absolute times while Frame takes a step, so each row advances by the
    // difference: 0.5, 0.5, 1, 1.5, 1.5.
    world.Frame(e.At - now);
    now = e.At;
    EXPECT_FLOAT_EQ(ArmPosition().x, e.X) << "at " << e.At;
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, e.Yaw, 1e-2f) << "at " << e.At;
  }
}

TEST_F(AnimationTest, QuaternionKeysTurnTheShortWayAndEulerKeysMaySpinWholeTurns) {
  auto clip = AnimationClip("Clip", 1.0f)
                  .Rotation("Arm", {{0.0f, AngleAxis(170, Axis::Up)}, {1.0f, AngleAxis(-170, Axis::Up)}})
                  .Euler("", {{0.0f, {0, 0, 0}}, {1.0f, {0, 720, 0}}});
  Animate(AnimatorController::Build().State("Clip", clip).Make(), {"Clip"});
  world.Frame(0.5f);
  // From 170 to -170 the short way is 20 degrees, with 180 in its middle. Interpolating the angles
  // as plain numbers would give 0.
  EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().y, 180.0f, 1e-2f);  // through 180, not through 0
  // 0.625 of 720 is 450, read back as 90. At 0.5 the yaw would be a whole turn, which looks the
  // same as not having moved.
  world.Frame(0.125f);                                                  // 450 degrees: past a whole turn
  EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 90.0f, 1e-2f);
}

TEST_F(AnimationTest, FloatsActiveFlagsAndScaleReachTheirPartsAndReturnToRest) {
  Glow& glow = arm.Add<Glow>();
  SceneObject& flame = world.Create("Flame", &arm.GetTransform());
  // Outside anything the clip or the rest value gives, so a setter that was never called would
  // show.
  float emission = -1.0f;
  auto burn = AnimationClip("Burn", 1.0f)
                  .Float("Arm", "_Glow", {{0.0f, 0.0f}, {1.0f, 2.0f}})
                  .Float("Arm/Flame", "_Emission", {{0.0f, 1.0f}, {1.0f, 3.0f}})
                  .Active("Arm/Flame", {{0.0f, false}, {0.5f, true}})
                  .Scale("Arm", {{0.0f, {1, 1, 1}}, {1.0f, {3, 3, 3}}});
  Animator& animator =
      Animate(AnimatorController::Build().State("Idle", AnimationClip("Idle", 1.0f, true)).State("Burn", burn).Make(),
              {"Idle", "Burn"});
  // The last argument is the value the float rests at when no playing state drives it; the check
  // after Idle expects this 0.5.
  animator.BindFloat(
      "Arm/Flame", "_Emission", [&](float v) { emission = v; }, 0.5f);
  world.Frame(0.1f);
  animator.Play("Burn");
  // A quarter into Burn: glow 0 + 2 * 0.25 = 0.5, emission 1 + 2 * 0.25 = 1.5, scale 1 + 2 * 0.25
  // = 1.5, and the flame is off until its key at 0.5.
  world.Frame(0.25f);
  EXPECT_FLOAT_EQ(glow.Strength, 0.5f);
  EXPECT_FLOAT_EQ(emission, 1.5f);
  EXPECT_FALSE(flame.ActiveSelf());
  EXPECT_FLOAT_EQ(arm.GetTransform().LocalScale().y, 1.5f);
  world.Frame(0.5f);
  EXPECT_TRUE(flame.ActiveSelf());
  animator.Play("Idle");  // drives none of them: each goes back to where it stood before
  world.Frame(0.1f);
  EXPECT_FLOAT_EQ(glow.Strength, 0.25f);
  EXPECT_FLOAT_EQ(emission, 0.5f);
  EXPECT_TRUE(flame.ActiveSelf());
  EXPECT_FLOAT_EQ(arm.GetTransform().LocalScale().y, 1.0f);
}

TEST_F(AnimationTest, ACrossFadeHalfwayBlendsThePosesAndFadesUnsharedPartsToRest) {
  arm.GetTransform().SetLocalPosition({0, 2, 0});
  auto left = AnimationClip("Left", 1.0f, true)
                  .Position("Arm", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 0}}})
                  .Euler("", {{0.0f, {0, 60, 0}}, {1.0f, {0, 60, 0}}});
  auto right = AnimationClip("Right", 1.0f, true).Position("Arm", {{0.0f, {10, 0, 0}}, {1.0f, {10, 0, 0}}});
  Animator& animator =
      Animate(AnimatorController::Build().State("Left", left).State("Right", right).Make(), {"Left", "Right"});
  world.Frame(0.1f);
  animator.CrossFade("Right", 1.0f);
  world.Frame(0.5f);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_TRUE(animator.NextState().IsName("Right"));
  EXPECT_NEAR(ArmPosition().x, 5.0f, 1e-4f);
  // Right has no key for the model's rotation, so Left's 60 fades towards the rest yaw of 0 and
  // stands at 30 halfway. The arm, which both clips drive, blends from 0 to 10 instead.
  EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 30.0f, 1e-2f);
  world.Frame(0.5f);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_TRUE(animator.CurrentState().IsName("Right"));
  // Right has been playing since the fade began, so both half-second frames count. The time of a
  // looping state counts passes and reads 1 here, not 0.
  EXPECT_NEAR(animator.CurrentState().NormalizedTime, 1.0f, 1e-4f);
  EXPECT_NEAR(ArmPosition().x, 10.0f, 1e-4f);
  EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 0.0f, 1e-2f);
}

TEST_F(AnimationTest, AnUpperLayerBlendsOverTheOneBelowByItsWeight) {
  auto low = AnimationClip("Low", 1.0f, true).Position("Arm", {{0.0f, {2, 0, 0}}, {1.0f, {2, 0, 0}}});
  auto high = AnimationClip("High", 1.0f, true).Position("Arm", {{0.0f, {6, 4, 0}}, {1.0f, {6, 4, 0}}});
  // States added after Layer belong to that layer, so Low plays below and High above it at the
  // same time.
  Animate(AnimatorController::Build().State("Low", low).Layer("Aim", 0.25f).State("High", high).Make(),
          {"Low", "High"});
  world.Frame(0.1f);
  // A quarter of the way from Low to High: x is 2 + (6 - 2) * 0.25 = 3, y is 0 + 4 * 0.25 = 1.
  EXPECT_NEAR(ArmPosition().x, 3.0f, 1e-4f);
  EXPECT_NEAR(ArmPosition().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Gearvolt
