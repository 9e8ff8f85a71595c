#pragma once
/// The developers' test scenes, opened only by name (`gearvolt-drive --scene TestRange`): a
/// range where a sliding saw, barrels and a bomb work over a row of damage dummies, and Island
/// with dummies standing in for bots while a camera watches one of them.

#include "content/Scenes/SceneCatalog.h"

namespace Gearvolt {

/// A static class.
class TestScenes {
 public:
  TestScenes() = delete;

  static constexpr const char* Range = "TestRange";
  static constexpr const char* Island = "TestIsland";

  static void Register(World& world, const GameServices& services);
};

}  // namespace Gearvolt
