#include "content/Scenes/SceneCatalog.h"

#include "content/Scenes/Gallery.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

// Until the boot screen and the menu exist, a run opens the gallery.
const char* SceneCatalog::FirstScene() { return Gallery::SceneName; }

void SceneCatalog::RegisterAll(World& world, const GameServices& services) {
  GameServices given = services;
  world.Scenes().Register(Gallery::SceneName, [given](World& into) { Gallery::Build(into, *given.Store, *given.Ui); });
}

}  // namespace Gearvolt
