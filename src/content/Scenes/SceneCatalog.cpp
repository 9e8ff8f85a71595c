/*
 * Ties scene names to the functions that fill a world, so that loading a name later runs the
 * matching parts in order.
 */
#include "content/Scenes/SceneCatalog.h"

#include "content/Robots/RobotYard.h"
#include "content/Scenes/Gallery.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

const char* SceneCatalog::FirstScene() { return Boot; }

void SceneCatalog::RegisterAll(World& world, const GameServices& services) {
  // The builders run long after this call returns, so they copy this pointer. The services object
  // itself must therefore stay alive and in place as long as a scene can load.
  const GameServices* given = &services;
  world.Scenes().Register(Gallery::SceneName, [given](World& into) {
    SceneParts::AddSound(into, *given);
    Gallery::Build(into, *given->Store, *given->Ui);
  });
  world.Scenes().Register(Boot, [given](World& into) {
    SceneParts::AddStartup(into, *given);
    SceneParts::AddKeptEconomy(into, *given);
    SceneParts::AddKeptMatchResults(into, *given);
  });
  world.Scenes().Register(MainMenu, [given](World& into) {
    SceneParts::AddSound(into, *given);
    SceneParts::AddMenu(into, *given);
    SceneParts::AddEconomy(into, *given);
    SceneParts::AddMatch(into, *given);
    SceneParts::AddMatchScreens(into, *given);
  });
  RobotYard::Register(world, services.Ui);
  SceneParts::RegisterArenas(world, services);
}

}  // namespace Gearvolt
