#pragma once
/// Every robot part as drawn, and the names of the points where parts, shots and effects attach.

#include "content/Robots/PartModel.h"
#include "game/Data/Enums.h"

namespace Gearvolt {

/// Names of the points a part offers. A lower body carries the three sockets; a weapon carries
/// the points its kind fires from.
struct RobotPoints {
  static constexpr const char* HeadSocket = "HeadSocket";
  static constexpr const char* WeaponSocket = "WeaponSocket";
  static constexpr const char* BackpackSocket = "BackpackSocket";
  static constexpr const char* MuzzleRight = "Muzzle.Right";
  static constexpr const char* MuzzleLeft = "Muzzle.Left";
  static constexpr const char* ShellRight = "Shell.Right";
  static constexpr const char* ShellLeft = "Shell.Left";
  static constexpr const char* BarrelsRight = "Barrels.Right";
  static constexpr const char* BarrelsLeft = "Barrels.Left";
  static constexpr const char* LauncherRight = "Launcher.Right";
  static constexpr const char* LauncherLeft = "Launcher.Left";
  static constexpr const char* BoltRight = "Bolt.Right";
  static constexpr const char* BoltLeft = "Bolt.Left";
  static constexpr const char* GloveRight = "Glove.Right";
  static constexpr const char* GloveLeft = "Glove.Left";
  static constexpr const char* HitPoint = "HitPoint";
  /// The tracks of a tracked lower body, a piece of their own with TreadMaterial.
  static constexpr const char* Treads = "Treads";
};

/// A static class. Models are made on first call and shared by every robot; their meshes are
/// built only when first drawn. A type out of range (None included) gives the kind's first model:
/// callers that mean "no part" skip the call.
class RobotParts {
 public:
  RobotParts() = delete;

  static const PartModel& Head(UpperBodyType type);
  static const PartModel& LowerBody(LowerBodyType type);
  static const PartModel& Weapon(WeaponType type);
  static const PartModel& Backpack(EquipmentType type);
};

}  // namespace Gearvolt
