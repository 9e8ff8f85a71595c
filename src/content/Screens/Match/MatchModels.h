#pragma once
/// The models that the match screens put into the world: the king's crown.

#include "platform/Graphics/Mesh.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class MatchModels {
 public:
  MatchModels() = delete;

  /// A chunky gold crown with five points and glowing jewels, about 0.7 m across.
  static Mesh Crown();
  /// The crown as an object under `parent`, turning slowly and bobbing, drawn a third larger
  /// than the mesh, as the king's robot wears it over its head.
  static SceneObject& SpawnCrown(World& world, Transform* parent);
};

}  // namespace Gearvolt
