/*
 * Builds the weapons' keyframed clips and joins them into one animator controller for each weapon.
 * Each controller is a function's static, made on the first call and then shared read-only by
 * every robot that asks for it. The graphs hold only the ways back to Idle: nothing here leads
 * into an attack, so gameplay must enter those states by name. Clips that follow one another agree
 * on the pose where they meet, so a change to one end usually needs the same change in its
 * neighbour.
 */
#include "content/Effects/ArsenalMotion.h"

#include <string>

#include "content/Robots/RobotParts.h"

namespace Gearvolt {
namespace {

using R = RobotPoints;

/// Where the gloves rest on their pistons.
constexpr Vector3 GloveRightRest{0.6f, 0.0f, 0.38f};
// The right glove's rest mirrored in x. Punch and Guard write their glove keys as rest plus
// offset, so moving a rest carries both clips with it.
constexpr Vector3 GloveLeftRest{-0.6f, 0.0f, 0.38f};

// The first and last keys are equal, so the loop wraps without a jump.
AnimationClip Breathing(const char* name) {
  return AnimationClip(name, 1.6f, true)
      .Position("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.8f, {0.0f, 0.014f, 0.0f}}, {1.6f, {0.0f, 0.0f, 0.0f}}},
                Interpolation::Smooth);
}

/// The pods tip back to aim high and hold there.
AnimationClip PodsRaise() {
  // The last keys, -14 degrees and (0, 0.04, -0.02), are the first keys of PodsKick. Change them
  // together or the pods will snap at launch.
  return AnimationClip("Raise", 0.25f)
      .Euler("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.25f, {-14.0f, 0.0f, 0.0f}}}, Interpolation::Smooth)
      .Position("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.25f, {0.0f, 0.04f, -0.02f}}}, Interpolation::Smooth);
}

/// A launch: the pods jerk back and settle.
AnimationClip PodsKick() {
  // Starts from the raised pose but ends at rest, because the controller goes on to Idle and not
  // back to Raise. Each further launch starts from the raised pose again.
  return AnimationClip("Launch", 0.3f)
      .Euler("", {{0.0f, {-14.0f, 0.0f, 0.0f}}, {0.04f, {-20.0f, 0.0f, 0.0f}}, {0.3f, {0.0f, 0.0f, 0.0f}}},
             Interpolation::Smooth)
      .Position("", {{0.0f, {0.0f, 0.04f, -0.02f}}, {0.04f, {0.0f, 0.02f, -0.1f}}, {0.3f, {0.0f, 0.0f, 0.0f}}},
                Interpolation::Smooth);
}

/// The coils buzz: a quick small tremble, over and over.
AnimationClip CoilShiver() {
  // Linear steps of 0.03 seconds keep the corners sharp, where smoothing would soften the buzz.
  // One loop takes 0.12 seconds, about eight a second.
  return AnimationClip("Shiver", 0.12f, true)
      .Position("",
                {{0.0f, {0.0f, 0.0f, 0.0f}},
                 {0.03f, {0.012f, 0.01f, 0.0f}},
                 {0.06f, {-0.01f, 0.0f, 0.008f}},
                 {0.09f, {0.0f, 0.012f, -0.01f}},
                 {0.12f, {0.0f, 0.0f, 0.0f}}},
                Interpolation::Linear);
}

// The knock back peaks at 0.03 seconds and the squash, wider by 12% and shorter by 10%, a
// hundredth later. Both tracks end at rest, ready for the blend to Idle.
AnimationClip CoilJolt() {
  return AnimationClip("Jolt", 0.35f)
      .Position("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.03f, {0.0f, 0.05f, -0.12f}}, {0.35f, {0.0f, 0.0f, 0.0f}}},
                Interpolation::Smooth)
      .Scale("", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.04f, {1.12f, 0.9f, 1.12f}}, {0.35f, {1.0f, 1.0f, 1.0f}}},
             Interpolation::Smooth);
}

/// The bat cocked back over the right shoulder, with a restless waggle.
AnimationClip BatWindUp() {
  // The waggle runs between 62 and 68 degrees of yaw. BatSwing starts at 62, so a release at any
  // moment is at most six degrees away from it.
  return AnimationClip("WindUp", 0.6f, true)
      .Euler("", {{0.0f, {0.0f, 62.0f, 6.0f}}, {0.3f, {0.0f, 68.0f, 8.0f}}, {0.6f, {0.0f, 62.0f, 6.0f}}},
             Interpolation::Smooth);
}

/// From the wind-up right through to the left, then home; it hits as it passes the front.
AnimationClip BatSwing() {
  // The last key and AttackEnd both sit at this time, so SwingLength must stay above 0.42, where
  // the trail's last key lies.
  const float t = ArsenalMotion::SwingLength;
  // Yaw passes from 20 degrees at 0.12 to -30 at 0.2, crossing the front at about 0.15, and
  // AttackBegin follows at 0.16. The trail goes dark at 0.42, soon after the furthest point at
  // 0.32, so most of the way home leaves no streak.
  return AnimationClip("Swing", t)
      .Euler("",
             {{0.0f, {0.0f, 62.0f, 6.0f}},
              {0.12f, {0.0f, 20.0f, 0.0f}},
              {0.2f, {0.0f, -30.0f, -6.0f}},
              {0.32f, {0.0f, -95.0f, -14.0f}},
              {t, {0.0f, 0.0f, 0.0f}}},
             Interpolation::Smooth)
      .Active(std::string(R::HitPoint) + "/" + ArsenalMotion::SwingTrail, {{0.0f, true}, {0.42f, false}})
      .Event(0.16f, "AttackBegin")
      .Event(t, "AttackEnd");
}

/// A one-two: the right glove shoots out, then the left, each on its piston.
AnimationClip Punch() {
  // PunchLength must stay above 0.24, the time of the last fixed key.
  const float t = ArsenalMotion::PunchLength;
  const Vector3 reach{0.0f, 0.0f, 0.55f};
  const Vector3 r = GloveRightRest;
  const Vector3 l = GloveLeftRest;
  // The right glove is fully out at 0.08 and home at 0.24, just as the left, after drawing back a
  // little, reaches its own full length. Both lean 0.08 towards the middle. A single AttackBegin
  // at 0.1 serves the pair, so the hit comes with the right glove.
  return AnimationClip("Punch", t)
      .Position(R::GloveRight,
                {{0.0f, {r.x, r.y, r.z}}, {0.08f, {r.x - 0.08f, r.y + 0.02f, r.z + reach.z}}, {0.24f, {r.x, r.y, r.z}}},
                Interpolation::Smooth)
      .Position(R::GloveLeft,
                {{0.0f, {l.x, l.y, l.z}},
                 {0.14f, {l.x, l.y, l.z - 0.06f}},
                 {0.24f, {l.x + 0.08f, l.y + 0.02f, l.z + reach.z}},
                 {t, {l.x, l.y, l.z}}},
                Interpolation::Smooth)
      .Position("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.08f, {0.0f, 0.0f, 0.05f}}, {t, {0.0f, 0.0f, 0.0f}}},
                Interpolation::Smooth)
      .Event(0.1f, "AttackBegin")
      .Event(t, "AttackEnd");
}

/// The gloves bob in a boxer's guard.
AnimationClip Guard() {
  const Vector3 r = GloveRightRest;
  const Vector3 l = GloveLeftRest;
  // The gloves move in opposite phase: the left starts raised while the right is low, and they
  // trade places at 0.45.
  return AnimationClip("Guard", 0.9f, true)
      .Position(R::GloveRight,
                {{0.0f, {r.x, r.y, r.z}}, {0.45f, {r.x, r.y + 0.04f, r.z + 0.03f}}, {0.9f, {r.x, r.y, r.z}}},
                Interpolation::Smooth)
      .Position(
          R::GloveLeft,
          {{0.0f, {l.x, l.y + 0.04f, l.z + 0.03f}}, {0.45f, {l.x, l.y, l.z}}, {0.9f, {l.x, l.y + 0.04f, l.z + 0.03f}}},
          Interpolation::Smooth);
}

}  // namespace

// Attack_Begin has no transition out, so the pods stay raised until another state is entered.
// Attack leaves at exit time 1, when its clip has played through.
std::shared_ptr<const AnimatorController> ArsenalMotion::Mortar() {
  static const auto controller = AnimatorController::Build()
                                     .State("Idle", Breathing("Idle"))
                                     .State("Attack_Begin", PodsRaise())
                                     .State("Attack", PodsKick())
                                     .Transition("Attack", "Idle")
                                     .ExitTime(1.0f)
                                     .Blend(0.1f)
                                     .Make();
  return controller;
}

// Attack_Hold falls back to Idle whenever IsHolding is false, so the flag must be set by the time
// that state is entered, or the shiver ends at once.
std::shared_ptr<const AnimatorController> ArsenalMotion::Lightning() {
  static const auto controller = AnimatorController::Build()
                                     .Bool("IsHolding")
                                     .State("Idle", Breathing("Idle"))
                                     .State("Attack_Hold", CoilShiver())
                                     .State("Attack_Release", CoilJolt())
                                     .Transition("Attack_Hold", "Idle")
                                     .WhenNot("IsHolding")
                                     .Blend(0.1f)
                                     .Transition("Attack_Release", "Idle")
                                     .ExitTime(1.0f)
                                     .Blend(0.1f)
                                     .Make();
  return controller;
}

// The wind-up loops with no way out of its own, and holds until Attack_Release or another state is
// entered.
std::shared_ptr<const AnimatorController> ArsenalMotion::Baseball() {
  static const auto controller = AnimatorController::Build()
                                     .State("Idle", Breathing("Idle"))
                                     .State("Attack_Hold", BatWindUp())
                                     .State("Attack_Release", BatSwing())
                                     .Transition("Attack_Release", "Idle")
                                     .ExitTime(1.0f)
                                     .Blend(0.08f)
                                     .Make();
  return controller;
}

// The punch ends with the left glove at rest while Guard starts it 0.04 higher, and the short
// blend covers that step.
std::shared_ptr<const AnimatorController> ArsenalMotion::Boxer() {
  static const auto controller = AnimatorController::Build()
                                     .Bool("IsAttacking")
                                     .State("Idle", Guard())
                                     .State("Attack", Punch())
                                     .Transition("Attack", "Idle")
                                     .ExitTime(1.0f)
                                     .Blend(0.08f)
                                     .Make();
  return controller;
}

}  // namespace Gearvolt
