#pragma once
/// The Depo yard: a free-for-all warehouse yard with six spawns, two pick-up pads, a pair of
/// portal bases, bushes and a saw, walled in, with scenery on every side past the fence.

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class DepoArena {
 public:
  DepoArena() = delete;

  static constexpr const char* SceneName = "Depo";

  /// Builds the yard into the world's active scene; its root is named "Depo".
  static SceneObject& Build(World& world);
};

}  // namespace Gearvolt
