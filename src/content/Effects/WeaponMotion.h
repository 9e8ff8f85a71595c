#pragma once
/// How the cannon and the minigun move: the cannon kicks back and settles, the minigun's
/// barrels spin up while it fires and rattle as the rounds leave.

#include <memory>

#include "platform/Animation/AnimatorController.h"

namespace Gearvolt {

/// A static class.
class WeaponMotion {
 public:
  WeaponMotion() = delete;

  /// "Idle" breathing, and "Attack": the kick of a shot.
  static std::shared_ptr<const AnimatorController> Cannon();
  /// "Idle" and "Spinning" by the "IsAttacking" flag; "Attack" shakes the gun through a burst.
  static std::shared_ptr<const AnimatorController> Minigun();
};

}  // namespace Gearvolt
