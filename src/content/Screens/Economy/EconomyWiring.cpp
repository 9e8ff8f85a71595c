#include "content/Screens/Economy/EconomyWiring.h"

#include "content/Robots/AvatarPortraits.h"
#include "game/Data/Events/AdMobEvents.h"
#include "game/Data/Scriptable/Character/PlayerCustomize_SO.h"
#include "game/Progression/Ads/AdMobManager.h"
#include "game/Progression/Customize/CustomizeManager.h"
#include "game/Progression/Customize/PaintManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "game/Progression/Market/WalletView.h"
#include "game/Progression/User/AvatarPickManager.h"
#include "game/Progression/User/ButtonAvatarClicker.h"
#include "game/Progression/User/EnergyAdButtonHandler.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "game/Progression/User/ProfileView.h"
#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A menu opened on its own, without the boot scene, still reads the saved coins: before the
/// splash exists, so they are not flown in.
class LoadSavedCoins final : public Component {
 protected:
  void Awake() override {
    if (UserWalletManager::HasInstance()) UserWalletManager::Instance->CheckCoinData();
  }
};

/// Holds the local player's loadout asset where the data hub lives, when nothing else gave one.
class LoadoutAssetHolder final : public Component {
 public:
  PlayerCustomize_SO Asset;
};

/// Shows a rewarded ad through the kept ad manager, which pauses the sound and grants the reward
/// when the ad closes. A menu opened without the boot scene has no manager: it shows the ad itself
/// and grants the reward once the ad has been watched to the end.
void ShowRewardedAd(RewardedAds* ads, Component& owner, RewardAdType type) {
  if (AdMobManager::HasInstance()) return AdMobManager::Instance->ShowAd(type);
  if (!ads || !ads->IsReady()) {
    Log::Error("Rewarded ad is not ready yet.");
    if (ads) ads->Load();
    return;
  }
  ads->Show().Then(owner, [type](const Outcome<AdClosed>& closed) {
    if (closed && closed.Value().Completed) AdMobEvents::OnRewardAdCompleted.Raise(type);
  });
}

void ShowModal(const Handle<SceneObject>& panel) {
  if (panel) panel->SetActive(true);
}

}  // namespace

void EconomyWiring::Managers(World& world, const GameServices& services) {
  KeyValueStore& store = *services.Store;
  SceneObject& economy = world.Create("Economy");
  Database* hub = Database::Instance.Get();
  if (!hub) {
    Random chance = world.NewRandom();
    hub = &world.Create("Database").Add<Database>(store, [chance](int low, int high) mutable {
      return chance.Range(low, high);
    });
  }
  if (!hub->PlayerCustomizeSO) hub->PlayerCustomizeSO = &hub->Object().Add<LoadoutAssetHolder>().Asset;
  if (!UserWalletManager::HasInstance()) {
    world.Create("Wallet").Add<UserWalletManager>(store);
    economy.Add<LoadSavedCoins>();
  }
  economy.Add<PlayerDataManager>(*hub, store);
  economy.Add<PaintManager>(PaintDesign{});
  economy.Add<CustomizeManager>(*hub, store, CustomizeDesign{});
}

void EconomyWiring::Energy(World& world, const GameServices& services, const EconomyScreensBuilt& screens) {
  EnergyDesign design;
  design._txtEnergyView = screens.Bar.EnergyLabel;
  design._txtRemainingTime = screens.Bar.EnergyTimer;
  design._energyFillPanel = screens.Bar.EnergyButton;
  design._energyCooldownTime = {0.0f, 10.0f, 0.0f};
  design._energyCost = 1;
  design._rewardAdRewardEnergy = 3;
  design._txtRewardAdCountView = screens.Energy.Reward;
  design.MaxEnergy = 6;
  world.Create("Energy").Add<EnergyController>(*services.Store, design);
  Button& watch = *screens.Energy.WatchAd;
  EnergyAdButtonDesign ad;
  ad._energyAdPanel = screens.Energy.Panel;
  ad.Offers = services.Online.Offers;
  EnergyAdButtonHandler& handler = watch.Object().Add<EnergyAdButtonHandler>(ad);
  RewardedAds* ads = services.Online.Ads;
  handler.ShowAd = [ads, &handler](RewardAdType type) { ShowRewardedAd(ads, handler, type); };
  Handle<SceneObject> panel = screens.Energy.Panel;
  screens.Bar.EnergyButton->Listen(screens.Bar.EnergyButton->Clicked, [panel] { ShowModal(panel); });
}

void EconomyWiring::Profile(World& world, const GameServices& services, const EconomyScreensBuilt& screens) {
  const ProfilePanelParts& parts = screens.Profile;
  SceneObject& host = world.Create("Profile");
  host.Add<ProfileManager>(*services.Store,
                           ProfileDesign{parts.NicknameField, parts.ApplyName, services.Online.SignIn});
  ProfileViewDesign view;
  view._txtLevel = parts.Level;
  view._txtTotalMatch = parts.Matches;
  view._txtKillRecord = parts.Kills;
  view._txtWinRate = parts.WinRate;
  view._txtNickname_MainMenu = screens.Bar.Nickname;
  host.Add<ProfileView>(view);
  ProfileViewDesign card;
  card._txtLevel = screens.Bar.Level;
  host.Add<ProfileView>(card);
  host.Add<WalletView>(WalletViewDesign{screens.Bar.CoinLabel, screens.Bar.GemLabel});
  AvatarPickDesign picker;
  picker._btnPick = parts.Pick;
  picker._imageAvatarMain = screens.Bar.CardAvatar;
  picker._imageAvatarProfile = parts.Avatar;
  for (std::size_t i = 0; i < parts.Avatars.size(); ++i) {
    Image& portrait = *parts.Avatars[i];
    portrait.Texture = EconomyScreens::Portrait(static_cast<int>(i));
    portrait.Uv = EconomyScreens::PortraitCrop;
    SceneObject& tile = portrait.Object().GetTransform().Parent()->Object();
    tile.Add<ButtonAvatarClicker>(AvatarButtonDesign{static_cast<int>(i), parts.Highlights[i]});
    picker._avatars.push_back(parts.Avatars[i]);
  }
  host.Add<AvatarPickManager>(picker);
  Handle<SceneObject> panel = parts.Panel;
  Handle<TextField> field = parts.NicknameField;
  screens.Bar.ProfileCard->Listen(screens.Bar.ProfileCard->Clicked, [panel, field] {
    if (field && ProfileManager::HasInstance()) {  // the name as it is, until the player types a new one
      field->Placeholder = ProfileManager::Instance->Data().Nickname;
      field->Text.clear();
      field->Changed.Raise(field->Text);
    }
    ShowModal(panel);
  });
}

}  // namespace Gearvolt
