#pragma once
/// A robot's weapons as fought with: each model with its behaviour, motion, flashes, shots and
/// voice. The robot template hangs them at its weapon socket.

#include "content/Robots/RobotPaints.h"
#include "game/Data/Enums.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

/// A static class.
class WeaponRigs {
 public:
  WeaponRigs() = delete;

  /// Hangs one weapon of that kind at the socket and returns it, with its bot control. Its
  /// balance comes from the data hub; without one it fires nothing.
  static SceneObject& Mount(SceneObject& weaponSocket, WeaponType type, Paint paint = Paint::BeyazGri);
  /// Hangs every kind, hidden: the robot's weapon handler shows the one its record names.
  static void MountAll(SceneObject& weaponSocket, Paint paint = Paint::BeyazGri);
};

}  // namespace Gearvolt
