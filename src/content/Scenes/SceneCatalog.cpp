#include "content/Scenes/SceneCatalog.h"

#include "content/Scenes/Gallery.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

// Until the boot screen and the menu exist, a run opens the gallery.
const char* SceneCatalog::FirstScene() { return Gallery::SceneName; }

void SceneCatalog::RegisterAll(World& world, const GameServices& services) {
  KeyValueStore* store = services.Store;
  world.Scenes().Register(Gallery::SceneName, [store](World& into) { Gallery::Build(into, *store); });
}

}  // namespace Gearvolt
