/*
 * Registers the three arenas and the test scenes with the world under their scene names; each
 * arena is given as a callback that builds it into whichever world is passed in.
 */
#include "content/Arenas/DepoArena.h"
#include "content/Arenas/IslandArena.h"
#include "content/Arenas/SumoArena.h"
#include "content/Scenes/SceneCatalog.h"
#include "content/Scenes/TestScenes.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

void SceneParts::RegisterArenas(World& world, const GameServices& services) {
  world.Scenes().Register(DepoArena::SceneName, [](World& into) { DepoArena::Build(into); });
  world.Scenes().Register(IslandArena::SceneName, [](World& into) { IslandArena::Build(into); });
  world.Scenes().Register(SumoArena::SceneName, [](World& into) { SumoArena::Build(into); });
  TestScenes::Register(world, services);
}

}  // namespace Gearvolt
