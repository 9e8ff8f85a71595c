#pragma once
/// The local player's ammunition: a bar of charges with a thin refill bar under it, punched
/// when a charge comes back, on the plate above the robot.

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class WeaponHandler;

/// The handler and the bars' holder, which the robot's identity shows for the local player only.
struct AmmoRig {
  WeaponHandler& Handler;
  SceneObject* Bars = nullptr;
};

/// A static class.
class AmmoBars {
 public:
  AmmoBars() = delete;

  /// The robot's weapon handler, with its bars on `overheadPlate` (a world canvas above the
  /// robot; none shows no bars), hidden until shown, and the reload click.
  static AmmoRig AddHandler(SceneObject& robotRoot, SceneObject* overheadPlate);
};

}  // namespace Gearvolt
