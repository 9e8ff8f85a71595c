#pragma once
/// Where everything solid stands on Sumo, the duel's ring: a round platform high over a pit,
/// four pillars to duck behind, and nothing at the edge to stop a fall. The navigation baker
/// reads the same colliders.

#include <vector>

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class SumoLayout {
 public:
  SumoLayout() = delete;

  static constexpr float Radius = 9.0f;
  static constexpr float PillarRadius = 0.7f;
  static constexpr float PillarHeight = 3.2f;
  static constexpr int Segments = 48;
  static constexpr int GroundLayer = 6;

  static const std::vector<Vector3>& Pillars();
  static Vector3 TeamASpawnPoint() { return {0.0f, 0.0f, -6.0f}; }
  static Vector3 TeamBSpawnPoint() { return {0.0f, 0.0f, 6.0f}; }

  /// Under one root: the platform's top as a mesh collider, then a capsule for each pillar.
  static SceneObject& BuildSolids(World& world);
};

}  // namespace Gearvolt
