/*
 * Writes the guns' movements as keyframed clips and wires them into one animator controller per
 * gun. Each controller is built on the first call and then shared as const, so guns of a kind use
 * the same clips. The cannon needs a single layer, since it either rests or kicks. The minigun has
 * two, so that its barrels can spin by a flag while the body shakes through a burst.
 */
#include "content/Effects/WeaponMotion.h"

#include "content/Robots/RobotParts.h"

namespace Gearvolt {
namespace {

using R = RobotPoints;

/// A slow rise and fall, so a resting gun never stands still.
AnimationClip Breathing(const char* name) {
  // The first and last keys are equal, so the loop joins without a jump.
  return AnimationClip(name, 1.6f, true)
      .Position("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.8f, {0.0f, 0.012f, 0.0f}}, {1.6f, {0.0f, 0.0f, 0.0f}}},
                Interpolation::Smooth);
}

/// Back hard, nose up, then a springy return.
AnimationClip CannonKick() {
  // The gun is thrown back 0.16 in 0.04 seconds, swings 0.03 past its rest position at 0.2 and
  // settles at 0.45. Both tracks end at zero, where Breathing begins, so the blend back to rest
  // has nothing to hide.
  return AnimationClip("Kick", 0.45f)
      .Position("",
                {{0.0f, {0.0f, 0.0f, 0.0f}},
                 {0.04f, {0.0f, 0.02f, -0.16f}},
                 {0.2f, {0.0f, 0.0f, 0.03f}},
                 {0.45f, {0.0f, 0.0f, 0.0f}}},
                Interpolation::Smooth)
      .Euler("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.05f, {-9.0f, 0.0f, 0.0f}}, {0.45f, {0.0f, 0.0f, 0.0f}}},
             Interpolation::Smooth);
}

/// Both barrel clusters whirl, in opposite senses, with a rattle along their length.
AnimationClip BarrelSpin(float turns, float seconds, const char* name) {
  // The clip loops, so the turn has to end at an angle where the barrels look as they did at the
  // start, or they would snap. Idle covers 90 degrees in 2 seconds; Spinning covers 1080 in 0.3,
  // which is ten turns a second.
  const float degrees = 360.0f * turns;
  AnimationClip clip(name, seconds, true);
  // Only the fast spin, with 3 turns, passes this test. The event sits at the start of a looping
  // clip, so it comes round again every 0.3 seconds.
  if (turns > 1.0f) clip.Event(0.0f, "Whirr");
  return clip.Euler(R::BarrelsRight, {{0.0f, {0.0f, 0.0f, 0.0f}}, {seconds, {0.0f, 0.0f, degrees}}})
      .Euler(R::BarrelsLeft, {{0.0f, {0.0f, 0.0f, 0.0f}}, {seconds, {0.0f, 0.0f, -degrees}}});
}

/// Six kicks a burst, alternating sides.
AnimationClip BurstShake() {
  // A kick peaks every 0.1 seconds, at 0.03, 0.13 and so on up to 0.53, and x changes sign each
  // time. A different rate of fire would need these keys moved to match.
  AnimationClip clip("Burst", 0.6f);
  clip.Position("", {{0.0f, {0.0f, 0.0f, 0.0f}},
                     {0.03f, {0.01f, 0.0f, -0.05f}},
                     {0.1f, {0.0f, 0.0f, 0.0f}},
                     {0.13f, {-0.01f, 0.0f, -0.05f}},
                     {0.2f, {0.0f, 0.0f, 0.0f}},
                     {0.23f, {0.01f, 0.0f, -0.05f}},
                     {0.3f, {0.0f, 0.0f, 0.0f}},
                     {0.33f, {-0.01f, 0.0f, -0.05f}},
                     {0.4f, {0.0f, 0.0f, 0.0f}},
                     {0.43f, {0.01f, 0.0f, -0.05f}},
                     {0.5f, {0.0f, 0.0f, 0.0f}},
                     {0.53f, {-0.01f, 0.0f, -0.05f}},
                     {0.6f, {0.0f, 0.0f, 0.0f}}});
  return clip;
}

}  // namespace

// No transition leads into Attack, so the calling code has to start that state itself. It then
// plays to its end and blends back to Idle.
std::shared_ptr<const AnimatorController> WeaponMotion::Cannon() {
  static const auto controller = AnimatorController::Build()
                                     .State("Idle", Breathing("Idle"))
                                     .State("Attack", CannonKick())
                                     .Transition("Attack", "Idle")
                                     .ExitTime(1.0f)
                                     .Blend(0.1f)
                                     .Make();
  return controller;
}

std::shared_ptr<const AnimatorController> WeaponMotion::Minigun() {
  static const auto controller = AnimatorController::Build()
                                     .Bool("IsAttacking")
                                     .State("Idle", BarrelSpin(0.25f, 2.0f, "Idle"))
                                     .State("Spinning", BarrelSpin(3.0f, 0.3f, "Spinning"))
                                     .Transition("Idle", "Spinning")
                                     .When("IsAttacking")
                                     .Blend(0.15f)
                                     .Transition("Spinning", "Idle")
                                     .WhenNot("IsAttacking")
                                     .Blend(0.35f)
                                     .Layer("Body")
                                     .State("Rest", Breathing("Rest"))
                                     .State("Attack", BurstShake())
                                     .Transition("Attack", "Rest")
                                     .ExitTime(1.0f)
                                     .Blend(0.1f)
                                     .Make();
  return controller;
}

}  // namespace Gearvolt
