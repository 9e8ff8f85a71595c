#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Menu/MenuParts.h"

namespace Gearvolt {

void SceneParts::AddMenu(World& world, const GameServices& services) {
  Camera& camera = MenuParts::BuildStage(world);
  const MenuScreenParts screen = MenuParts::BuildScreen(world, services);
  MenuParts::BuildShowroom(world, camera, *screen.Touches, services);
  MenuParts::BuildLobby(world, screen);
}

}  // namespace Gearvolt
