#include "content/Arenas/DepoArena.h"
#include "content/Scenes/SceneCatalog.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

void SceneParts::RegisterArenas(World& world, const GameServices&) {
  world.Scenes().Register(DepoArena::SceneName, [](World& into) { DepoArena::Build(into); });
}

}  // namespace Gearvolt
