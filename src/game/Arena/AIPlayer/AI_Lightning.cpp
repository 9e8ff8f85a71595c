/*
 * Holds a lightning press back by floor distance first, then angle; `_weapon` must be set, which
 * OnFingerDown checks beforehand.
 */
#include "game/Arena/AIPlayer/AI_Lightning.h"

#include "game/Arena/Combat/Weapons/BaseWeapon.h"

namespace Gearvolt {

bool AI_Lightning::CanLand(const Transform& target) const {
  return FlatDistance(GetTransform().Position(), target.Position()) <= _weapon->WeaponRadius() &&
         AngleTo(target.Position()) <= _maxAngle;
}

}  // namespace Gearvolt
