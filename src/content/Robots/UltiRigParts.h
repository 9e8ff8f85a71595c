#pragma once
/// Each weapon's ulti as fought with: its behaviour, motion, effects and voice, hung on the
/// robot's turret among the ultis of the other weapons.

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

/// A static class.
class UltiRigParts {
 public:
  UltiRigParts() = delete;

  static void RigCannon(SceneObject& ultis, const SceneObject& mount);
  static void RigBaseball(SceneObject& ultis, SceneObject& mount, SceneObject* controls);
  static void RigBoxer(SceneObject& ultis, const SceneObject& mount);
  static void RigRocket(SceneObject& ultis);
  static void RigTesla(SceneObject& ultis, const SceneObject& mount);
  static void RigTurret(SceneObject& ultis);
};

}  // namespace Gearvolt
