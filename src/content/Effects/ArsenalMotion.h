#pragma once
/// How the mortar, the lightning, the bat and the glove move. The swings carry the events their
/// weapons hit and recover by: "AttackBegin" at the hitting moment, "AttackEnd" at the end.

#include <memory>

#include "platform/Animation/AnimatorController.h"

namespace Gearvolt {

/// A static class.
class ArsenalMotion {
 public:
  ArsenalMotion() = delete;

  /// Seconds of the bat's swing and the glove's punch at playback speed 1.
  static constexpr float SwingLength = 0.9f;
  static constexpr float PunchLength = 0.5f;
  /// The bat's streak through the air, shown only while it swings.
  static constexpr const char* SwingTrail = "SwingTrail";

  /// "Idle"; "Attack_Begin" raises the pods to aim; "Attack" kicks them back at each missile.
  static std::shared_ptr<const AnimatorController> Mortar();
  /// "Idle"; "Attack_Hold" shivers while the coils charge; "Attack_Release" jolts with the bolts.
  static std::shared_ptr<const AnimatorController> Lightning();
  /// "Idle"; "Attack_Hold" draws the bat back and waits; "Attack_Release" swings through.
  static std::shared_ptr<const AnimatorController> Baseball();
  /// "Idle" guard bobbing; "Attack": both pistons drive their gloves out and back.
  static std::shared_ptr<const AnimatorController> Boxer();
};

}  // namespace Gearvolt
