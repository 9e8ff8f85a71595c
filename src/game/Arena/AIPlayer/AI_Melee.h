#pragma once
/// A bot's bat and glove: a swing reaches only a small sphere at the weapon's hit point, so the
/// bot swings only at a target close enough and roughly ahead.

#include "game/Arena/AIPlayer/AI_WeaponGate.h"

namespace Gearvolt {

struct AI_MeleeDesign {
  /// Degrees off the heading at which the swing still catches a robot.
  float _maxAngle = 55.0f;
  /// Added to the hit sphere for the target's own girth.
  float _bodyRadius = 0.75f;
};

class AI_Melee : public AI_WeaponGate, public Designed<AI_MeleeDesign> {
 protected:
  [[nodiscard]] bool CanLand(const Transform& target) const override;
};

/// The bat's control.
class AI_Baseball final : public AI_Melee {};
/// The glove's control.
class AI_Boxer final : public AI_Melee {};

}  // namespace Gearvolt
