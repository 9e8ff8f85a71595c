#include <algorithm>
#include <utility>
#include <vector>

#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "platform/Audio/Audio.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

/// Dulls the sounds of the world while the local robot is down, and gives each its own cutoff
/// back afterwards.
void Muffle(bool on) {
  static std::vector<std::pair<Handle<AudioSource>, float>> muffled;
  for (auto& [source, cutoff] : muffled) {
    if (AudioSource* alive = source.Get()) alive->SetLowPassCutoff(cutoff);
  }
  muffled.clear();
  if (!on) return;
  for (AudioSource* source : Audio::Sources()) {
    muffled.emplace_back(source, source->LowPassCutoff());
    source->SetLowPassCutoff(std::min(source->LowPassCutoff(), 700.0f));
  }
}

}  // namespace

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
                         .Leave = [into] { into->Scenes().Load(SceneCatalog::MainMenu); },
                         .LowPass = Muffle};
  MatchScreens::Build(world, *services.Ui, hooks);
}

}  // namespace Gearvolt
