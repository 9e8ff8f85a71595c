#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Match/MatchScreens.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

// The match records' publication; the match's own records take its place once they are
// wired into the menu.
PlayerStatsEvent& MatchRecords() {
  static PlayerStatsEvent records;
  return records;
}

}  // namespace

void SceneParts::AddKeptMatchResults(World& world, const GameServices&) {
  MatchScreens::BuildPrize(world, PrizeSources{.PayCoins = [](int coins) {
                             Log::Warning("Prize of {} coins has no wallet to go to", coins);
                           }});
}

void SceneParts::AddMatchScreens(World& world, const GameServices& services) {
  World* into = &world;
  MatchScreenHooks hooks{.StatsChanged = &MatchRecords(),
                         .Mode = [] { return GameMode::FFA; },
                         .Ads = {.AdState = [] { return RewardAdState::Loading; }},
                         .Leave = [into] { into->Scenes().Load(SceneCatalog::MainMenu); }};
  MatchScreens::Build(world, *services.Ui, hooks);
}

}  // namespace Gearvolt
