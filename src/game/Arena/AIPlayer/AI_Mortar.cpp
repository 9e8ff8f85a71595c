/*
 * Gates the mortar by floor distance alone, whatever the heading.
 */
#include "game/Arena/AIPlayer/AI_Mortar.h"

#include "game/Arena/Combat/Weapons/Mortar.h"

namespace Gearvolt {

bool AI_Mortar::CanLand(const Transform& target) const {
  // When the weapon is no Mortar the cast yields null and the press is dropped.
  const auto* mortar = dynamic_cast<const Mortar*>(_weapon);
  return mortar && FlatDistance(GetTransform().Position(), target.Position()) <= mortar->WeaponRadius();
}

void AI_Mortar::BeforePress(Transform& target) {
  if (auto* mortar = dynamic_cast<Mortar*>(_weapon)) mortar->SetBotTarget(&target.Object());
}

}  // namespace Gearvolt
