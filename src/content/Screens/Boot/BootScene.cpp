/*
 * Assembles the startup scene from the looks and the managers that run it. AddStartup draws the
 * stage and the canvas first, stops with an error if an online service is missing, then makes the
 * managers kept across scenes and at last the Startup object with the components of the start
 * chain. Services, widgets and callbacks are passed in as these are built, so the order follows
 * who needs whom.
 */
#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Ads/AdScreen.h"
#include "content/Screens/Boot/BootScreen.h"
#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Data/Database.h"
#include "game/Frontend/Startup/AppVersionChecker.h"
#include "game/Frontend/Startup/Authenticator.h"
#include "game/Frontend/Startup/GlobalNotification.h"
#include "game/Frontend/Startup/RemoteConfigManager.h"
#include "game/Progression/Ads/AdMobManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

/// The balancing assets of the run, shared by the loader, the data hub and every component.
BalancingAssets& Assets() {
  // Made on the first call and alive until the program ends, so references handed out here outlast
  // the scenes.
  static BalancingAssets assets;
  return assets;
}

/// The managers kept across scene loads; answers the ad manager, which the chain starts.
AdMobManager& KeptManagers(World& world, const GameServices& services) {
  Database& hub = world.Create("DataHub").Add<Database>(
      *services.Store, [&world](int from, int below) { return world.Chance().Range(from, below); });
  hub.UseAssets(Assets().References());
  // Set before the ad manager gets the service, so clips have a screen to play on from the start.
  services.Online.Ads->SetPresenter(AdScreen::Presenter(world));
  AdMobManager& ads = world.Create("AdMobManager").Add<AdMobManager>(*services.Online.Ads);
  Handle<Label> message;
  Handle<Pulse> pulse;
  // Fills in both handles, so it must run before the notification component takes them.
  SceneObject& banner = BootScreen::BuildBanner(world, message, pulse);
  banner.Add<GlobalNotification>(*services.Online.SignIn, message, pulse);
  return ads;
}

/// The kept wallet and prize manager, made by their rooms in this scene, found when the values come.
RemoteConfigTargets KeptTargets() {
  // The wallet is looked up when the value arrives, not when this is built; if there is none by
  // then, the value is dropped.
  return {[](int coins) {
            if (UserWalletManager* wallet = UserWalletManager::Instance.Get()) wallet->SetDefaultCoin(coins);
          },
          [](const Data_PrizeManager& prize, float multiplier) {
            if (GameEndPrizeManager* prizes = GameEndPrizeManager::Instance.Get()) prizes->SetData(prize, multiplier);
          }};
}

AppVersionCheckerDesign VersionCheck(const GameServices& services, const BootScreen::Built& screen) {
  // The callbacks keep this pointer and no copy, so the services must live as long as the update
  // dialog can be used.
  const GameServices* given = &services;
  return {services.AppVersion,
          screen.UpdatePanel,
          screen.UpdateButton,
          [given] {
            // Without a link opener or a store page the press does nothing.
            if (given->OpenLink && !given->Links.StorePage.empty()) given->OpenLink(given->Links.StorePage);
          },
          [given] {
            if (given->Quit) given->Quit();
          },
          {}};
}

}  // namespace

void SceneParts::AddStartup(World& world, const GameServices& services) {
  BootScreen::BuildStage(world);
  const BootScreen::Built screen = BootScreen::BuildCanvas(world, services.AppVersion);
  const OnlineServices& online = services.Online;
  // Checked after the canvas is built, so the player sees the boot screen even when startup stops
  // here.
  if (!online.SignIn || !online.GameAnalytics || !online.Configuration || !online.Offers || !online.Ads) {
    Log::Error("The boot scene was opened without the online services; it cannot start the game");
    return;
  }
  AdMobManager& ads = KeptManagers(world, services);
  SceneObject& startup = world.Create("Startup");
  // Comes before the Authenticator, which takes a reference to it.
  auto& configuration =
      startup.Add<RemoteConfigManager>(*online.Configuration, *online.Offers, Assets().References(), KeptTargets());
  startup.Add<AppVersionChecker>(VersionCheck(services, screen));
  startup.Add<Authenticator>(online, configuration, ads);
  startup.Add<Bootstrap_UIManager>(*online.SignIn, screen.Widgets);
}

}  // namespace Gearvolt
