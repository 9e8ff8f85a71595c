#pragma once
/// A bot's mortar: the salvo goes for the brain's target, so each press hands the target over.
/// Missiles arc over cover, so nothing in between stops the press.

#include "game/Arena/AIPlayer/AI_WeaponGate.h"

namespace Gearvolt {

class AI_Mortar final : public AI_WeaponGate {
 protected:
  [[nodiscard]] bool CanLand(const Transform& target) const override;
  void BeforePress(Transform& target) override;
};

}  // namespace Gearvolt
