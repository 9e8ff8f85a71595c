#pragma once
/// Every scene the game can open by name, and the one it opens first.

#include "platform/Scene/World.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

/// What the program hands the scenes.
struct GameServices {
  KeyValueStore* Store = nullptr;
  const UiSystem* Ui = nullptr;
};

/// A static class.
class SceneCatalog {
 public:
  SceneCatalog() = delete;

  /// The scene a new run opens.
  static const char* FirstScene();
  /// Registers every scene with the world's scene loader; the services must outlive the world.
  static void RegisterAll(World& world, const GameServices& services);
};

}  // namespace Gearvolt
