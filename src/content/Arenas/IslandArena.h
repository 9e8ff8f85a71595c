#pragma once
/// Island: the team matches' scrapyard on a sandy island in turquoise water. Two bases face
/// each other down three lanes; bushes line the flanks and the pick-ups wait in the middle.

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class IslandArena {
 public:
  IslandArena() = delete;

  static constexpr const char* SceneName = "Island";

  /// Builds the yard into the world's active scene; its root is named "Island".
  static SceneObject& Build(World& world);
};

}  // namespace Gearvolt
