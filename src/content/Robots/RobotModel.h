#pragma once
/// A whole robot as drawn: a lower body carrying a head, a weapon and a backpack, in one paint.

#include "content/Robots/RobotParts.h"

namespace Gearvolt {

struct RobotLook {
  UpperBodyType Head = UpperBodyType::Cyclops;
  LowerBodyType Body = LowerBodyType::Armored;
  WeaponType Gun = WeaponType::Minigun;
  /// None carries no backpack.
  EquipmentType Backpack = EquipmentType::None;
  Paint Scheme = Paint::BeyazGri;
};

/// A static class.
class RobotModel {
 public:
  RobotModel() = delete;

  /// Builds the robot under `parent`, facing +Z with its wheels on the parent's ground.
  static SceneObject& Spawn(World& world, Transform* parent, const RobotLook& look);
  /// Builds the robot with every head, weapon and backpack hung at its socket, only the look's
  /// ones active, for the hangar and showroom to switch between.
  static SceneObject& SpawnEveryPart(World& world, Transform* parent, const RobotLook& look);
  /// Repaints every part under `root`; joints and glowing pieces keep their colours.
  static void ApplyPaint(SceneObject& root, Paint paint);
  /// The active part at a socket of the lower body, or null.
  static SceneObject* PartAt(SceneObject& root, const char* socket);

 private:
  static SceneObject& SpawnBody(World& world, SceneObject& root, const RobotLook& look);
};

}  // namespace Gearvolt
