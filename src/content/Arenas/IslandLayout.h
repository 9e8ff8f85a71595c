#pragma once
/// Where everything solid stands on Island, the scrapyard of the team matches: a base at each
/// end, three lanes between them split by wrecks, a scrap heap in the middle with the pick-ups
/// beside it, and bushes on the flanks. The two halves are each other turned half round, so
/// neither team starts better off. The navigation baker reads the same pieces' colliders.

#include <vector>

#include "platform/Scene/World.h"

namespace Gearvolt {

enum class IslandSolid { Wall, Car, Bus, Cube, Heap, Tyres, Crate, Barrel };

struct IslandPiece {
  IslandSolid Kind = IslandSolid::Cube;
  Vector3 At{0.0f};
  float Yaw = 0.0f;
  /// The collider's box, standing on the floor at `At`.
  Vector3 Size{1.0f};
};

/// A static class.
class IslandLayout {
 public:
  IslandLayout() = delete;

  /// The yard runs from -HalfWidth to HalfWidth on X and -HalfLength to HalfLength on Z.
  static constexpr float HalfWidth = 14.0f;
  static constexpr float HalfLength = 22.0f;
  static constexpr int GroundLayer = 6;

  static const std::vector<IslandPiece>& Pieces();
  /// The south base's points; the north base's are these turned half round.
  static const std::vector<Vector3>& TeamASpawnPoints();
  static const std::vector<Vector3>& TeamBSpawnPoints();
  /// Where the pick-ups stand, beside the heap in the middle.
  static const std::vector<Vector3>& PickUpPlaces();
  /// Centre and size of each bush patch.
  static const std::vector<IslandPiece>& Bushes();
  /// Whether a piece breaks (crates, barrels, tyre stacks) rather than standing for good.
  static bool Breaks(IslandSolid kind);

  /// Under one root: the floor, one object with a box collider for each piece in the order of
  /// Pieces(), then a trigger for each bush in the order of Bushes().
  static SceneObject& BuildSolids(World& world);
};

}  // namespace Gearvolt
