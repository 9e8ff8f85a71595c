/*
 * Connects the match screens to the running game by turning services, singletons and global events
 * into the callbacks they take. AddMatchScreens fills the hooks and builds the screens, while
 * AddKeptMatchResults builds the prize manager on its own. The two meet in the multiplier video:
 * its completion raises AdMobEvents::OnRewardAdCompleted, the same event the prize manager
 * receives as RewardAdCompleted.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Data/Database.h"
#include "game/Data/Events/AdMobEvents.h"
#include "game/Data/Scriptable/Character/PlayerCustomize_SO.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "platform/Audio/Audio.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

/// Dulls the sounds of the world while the local robot is down, and gives each its own cutoff
/// back afterwards.
void Muffle(bool on) {
  // Static, so that the call that ends the muffling finds what the earlier one changed. Handles
  // are kept because a source may be destroyed in between.
  static std::vector<std::pair<Handle<AudioSource>, float>> muffled;
  // Restoring comes first even when muffling again. Otherwise a second call with true would record
  // the lowered 700 as a source's own cutoff, and a source that began at 5000 would stay dull for
  // good.
  for (auto& [source, cutoff] : muffled) {
    if (AudioSource* alive = source.Get()) alive->SetLowPassCutoff(cutoff);
  }
  muffled.clear();
  if (!on) return;
  for (AudioSource* source : Audio::Sources()) {
    muffled.emplace_back(source, source->LowPassCutoff());
    // A source already below the limit keeps its own value: 500 stays 500, while 5000 drops to
    // 700. The old cutoff has to be recorded before this line.
    source->SetLowPassCutoff(std::min(source->LowPassCutoff(), 700.0f));
  }
}

PrizeSources Prize() {
  return {.PayCoins =
              [](int coins) {
                if (UserWalletManager* wallet = UserWalletManager::Instance.Get())
                  wallet->SetCoin(wallet->Coin() + coins);
              },
          .WornHead =
              [] {
                const Database* hub = Database::Instance.Get();
                return hub && hub->PlayerCustomizeSO ? hub->PlayerCustomizeSO->CurrentUpperbody() : UpperBodyType::None;
              },
          .HeadLevel =
              [](UpperBodyType head) {
                PlayerDataManager* levels = PlayerDataManager::Instance.Get();
                const int* level = levels ? levels->HeadLevels.Find(head) : nullptr;
                // A head with no stored level counts as level 1, and so does every head while
                // there is no data manager.
                return level ? *level : 1;
              },
          .CoinIncreasePercentage =
              [] {
                const Database* hub = Database::Instance.Get();
                return hub ? hub->Data_Head.Data_CoinIncreasePercentage : std::vector<int>{};
              },
          .RewardAdCompleted = &AdMobEvents::OnRewardAdCompleted};
}

/// The multiplier videos, played from the rewarded ads of the services.
ClaimAds Videos(const OnlineServices& online) {
  // The callbacks copy these pointers and do not refer to the services struct afterwards. Either
  // may be null: a missing ad service reports Loading, just like an ad that is not ready, and
  // events are then simply not logged.
  RewardedAds* ads = online.Ads;
  OffersPlatform* offers = online.Offers;
  return {.AdState = [ads] { return ads && ads->IsReady() ? RewardAdState::ReadyToShow : RewardAdState::Loading; },
          .ShowMultiplierAd =
              [ads] {
                GameEndPrizeManager* prize = GameEndPrizeManager::Instance.Get();
                if (!ads || !prize) return;
                ads->Show().Then(*prize, [](const Outcome<AdClosed>& closed) {
                  // Both conditions matter: a failed outcome holds no result to read, and an ad
                  // closed early earns no multiplier.
                  if (closed && closed.Value().Completed)
                    AdMobEvents::OnRewardAdCompleted.Raise(RewardAdType::RewardMultiplier);
                });
              },
          .LogEvent =
              [offers](const std::string& name) {
                if (offers) offers->LogEvent(name);
              }};
}

/// Adds damage the local player dealt to its lifetime statistics, which saves them.
void AddDealtDamage(int damage) {
  PlayerDataManager* player = PlayerDataManager::Instance.Get();
  if (!player) return;
  // This is a copy, so the new total takes effect when it is handed back through
  // SetPlayerStatistic.
  PlayerStatistic statistic = player->PlayerStatistic();
  statistic.DealedDamageCount += damage;
  player->SetPlayerStatistic(statistic);
}

}  // namespace

void SceneParts::AddKeptMatchResults(World& world, const GameServices&) { MatchScreens::BuildPrize(world, Prize()); }

void SceneParts::AddMatchScreens(World& world, const GameServices& services) {
  // The Mode and Leave callbacks keep this pointer, so the world must outlive the screens.
  World* into = &world;
  // The hooks are a local variable, so the builders must copy whatever they need after this
  // function returns.
  MatchScreenHooks hooks{.StatsChanged = &ServerGameplayData::OnPlayerStatsChanged,
                         .Mode =
                             [into] {
                               // Looked up at each call, so a map generator that arrives later is
                               // still found. Until then the mode is free-for-all, which agrees
                               // with the king lookup in ScreenLinks.
                               const MapGenerator* maps = MatchRoom::Of(*into).Maps.Get();
                               return maps ? maps->GetGameMode() : GameMode::FFA;
                             },
                         .Ads = Videos(services.Online),
                         .Leave = [into] { into->Scenes().Load(SceneCatalog::MainMenu); },
                         .AddDealtDamage = AddDealtDamage,
                         .PositionOf = MatchScreens::PositionOf,
                         .LowPass = Muffle};
  if (services.Ui) {
    MatchScreens::Build(world, *services.Ui, hooks);
    return;
  }
  // Without an interface the floating numbers have no screen to land on.
  MatchScreens::BuildCamera(world, hooks);
  // The enemy pointers are left out too, since their in-picture test needs the UiSystem.
  MatchScreens::BuildHud(world, hooks);
  MatchScreens::BuildResult(world, hooks);
}

}  // namespace Gearvolt
