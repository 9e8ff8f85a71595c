#pragma once
/// The wreck that a destroyed robot leaves: its head and lower body, thrown and scorched, loose
/// bolts and plates, and a blast of fire and smoke for each; all of it sinks away after a while.

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class RobotWreck {
 public:
  RobotWreck() = delete;

  /// Adds the scene's wreck thrower; one per arena.
  static SceneObject& AddTo(World& world);
};

}  // namespace Gearvolt
