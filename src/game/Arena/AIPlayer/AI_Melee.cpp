/*
 * Lets a swing through by floor distance and heading.
 */
#include "game/Arena/AIPlayer/AI_Melee.h"

#include "game/Arena/Combat/Weapons/BaseWeapon.h"

namespace Gearvolt {

bool AI_Melee::CanLand(const Transform& target) const {
  // A weapon radius of 1 with the default girth gives 1 * 1.6 + 0.75 = 2.35.
  return FlatDistance(GetTransform().Position(), target.Position()) <= _weapon->WeaponRadius() * 1.6f + _bodyRadius &&
         AngleTo(target.Position()) <= _maxAngle;
}

}  // namespace Gearvolt
