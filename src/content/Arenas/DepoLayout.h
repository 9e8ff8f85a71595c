#pragma once
/// Where everything solid stands in the Depo yard. The scene dresses these pieces with their
/// models; the navigation baker reads the same pieces' colliders, so the two never disagree.

#include <vector>

#include "platform/Scene/World.h"

namespace Gearvolt {

enum class DepoSolid { Wall, Container, ContainerStack, Crate, Barrier, Barrel, Saw };

struct DepoPiece {
  DepoSolid Kind = DepoSolid::Crate;
  Vector3 At{0.0f};
  float Yaw = 0.0f;
  /// The collider's box, standing on the floor at `At`.
  Vector3 Size{1.0f};
};

/// A static class.
class DepoLayout {
 public:
  DepoLayout() = delete;

  /// The yard's floor runs from -HalfSize to HalfSize on X and Z.
  static constexpr float HalfSize = 17.75f;
  /// The layer of walkable floors.
  static constexpr int GroundLayer = 6;

  static const std::vector<DepoPiece>& Pieces();
  static const std::vector<Vector3>& SpawnPoints();
  static const std::vector<Vector3>& PickUpPlaces();
  /// Two pairs of ends: each portal and the one it leads to.
  static const std::vector<Vector3>& PortalPlaces();
  /// Centre and size of each bush patch.
  static const std::vector<DepoPiece>& Bushes();

  /// Under one root: the floor, one object with a box collider for each piece in the order of
  /// Pieces(), then a trigger for each bush in the order of Bushes().
  static SceneObject& BuildSolids(World& world);
};

}  // namespace Gearvolt
