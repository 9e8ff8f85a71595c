#pragma once
/// The five items on a match robot: their timings, icons, looks and voices, the equipment button
/// beside the aim stick, and the mine that the mine layer lays.
///
///   EquipmentRigs::Mount(root);  // in the robot template, after its controls

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class EquipmentRigs {
 public:
  EquipmentRigs() = delete;

  static constexpr const char* MineTemplate = "Mine";
  /// The heal area reaches this far from the robot.
  static constexpr float HealRadius = 4.5f;

  /// Hangs the items on `root`; registers the mine with the world's networking layer.
  static void Mount(SceneObject& root);
  /// One mine as every peer builds it.
  static void BuildMine(SceneObject& root);
};

}  // namespace Gearvolt
