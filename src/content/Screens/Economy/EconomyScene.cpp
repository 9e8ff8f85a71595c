/*
 * Assembles the economy in a scene: the wallet on an object of its own, or a whole canvas with
 * managers and screens. Managers are made first, then the screens, and the handles those return
 * feed the energy and profile wiring before the hangar is built on the same canvas.
 */
#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Economy/EconomyWiring.h"
#include "content/Screens/Hangar/HangarScreens.h"
#include "game/Frontend/Widgets/HideDuringMatch.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {

void SceneParts::AddKeptEconomy(World& world, const GameServices& services) {
  world.Create("Wallet").Add<UserWalletManager>(*services.Store);
}

void SceneParts::AddEconomy(World& world, const GameServices& services) {
  SceneObject& canvas = world.Create("EconomyCanvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>().SortOrder = 10;  // over the menu
  canvas.Add<HideDuringMatch>();
  EconomyWiring::Managers(world, services);
  // Braced initializers run left to right, so the bar, the offer and the profile panel are created
  // in this order.
  EconomyScreensBuilt screens{EconomyScreens::Bar(canvas), EconomyScreens::EnergyOffer(canvas),
                              EconomyScreens::ProfilePanel(canvas)};
  EconomyScreens::CoinSplash(canvas, *screens.Bar.CoinIcon, *screens.Bar.CoinLabel);
  EconomyScreens::AvatarStudio(world, canvas);
  EconomyWiring::Energy(world, services, screens);
  EconomyWiring::Profile(world, services, screens);
  HangarScreens::Build(world, services, canvas);
}

}  // namespace Gearvolt
