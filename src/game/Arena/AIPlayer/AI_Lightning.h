#pragma once
/// A bot's lightning: the bolts strike only what stands in the zones ahead, so the bot lets go
/// only once its coils face the target and it is within their reach.

#include "game/Arena/AIPlayer/AI_WeaponGate.h"

namespace Gearvolt {

struct AI_LightningDesign {
  /// Degrees off the heading at which the zones still catch a robot.
  float _maxAngle = 30.0f;
};

class AI_Lightning final : public AI_WeaponGate, public Designed<AI_LightningDesign> {
 protected:
  [[nodiscard]] bool CanLand(const Transform& target) const override;
};

}  // namespace Gearvolt
