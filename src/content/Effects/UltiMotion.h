#pragma once
/// The ultis' animations, which every peer that plays them runs alike and whose events are the
/// ultis' moments: the cannon's wind-up with its firing beat, the glove's rage roar, the tesla's
/// beam hold.

#include <memory>

#include "platform/Animation/AnimatorController.h"

namespace Gearvolt {

/// A static class.
class UltiMotion {
 public:
  UltiMotion() = delete;

  /// "Ulti": the launchers' glow swells ("WindUp"), then both fire ("OnCannonUltiAttackBegin").
  static std::shared_ptr<const AnimatorController> CannonVolley();
  /// "UltiAttack": a roar, the gloves slam together ("PlayClip1", "PlayClip2"), the flames catch
  /// ("OnBoxerUltiActive", "PlayClip3").
  static std::shared_ptr<const AnimatorController> BoxerRage();
  /// "Attack_Hold_Ulti" shows the beam and hums; "Idle" hides it.
  static std::shared_ptr<const AnimatorController> TeslaBeam();
};

}  // namespace Gearvolt
