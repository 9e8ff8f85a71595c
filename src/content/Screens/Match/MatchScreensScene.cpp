#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

void SceneParts::AddKeptMatchResults(World& world, const GameServices&) {
  MatchScreens::BuildPrize(world, PrizeSources{.PayCoins = [](int coins) {
                             Log::Warning("Prize of {} coins has no wallet to go to", coins);
                           }});
}

void SceneParts::AddMatchScreens(World& world, const GameServices& services) {
  World* into = &world;
  MatchScreenHooks hooks{.StatsChanged = &ServerGameplayData::OnPlayerStatsChanged,
                         .Mode =
                             [into] {
                               const MapGenerator* maps = MatchRoom::Of(*into).Maps.Get();
                               return maps ? maps->GetGameMode() : GameMode::FFA;
                             },
                         .Ads = {.AdState = [] { return RewardAdState::Loading; }},
                         .Leave = [into] { into->Scenes().Load(SceneCatalog::MainMenu); }};
  MatchScreens::Build(world, *services.Ui, hooks);
}

}  // namespace Gearvolt
