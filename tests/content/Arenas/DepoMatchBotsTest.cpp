// The whole game, headless, hosting its local match in the Depo yard over several seeds: the
// real robots, weapons, yard and navigation mesh. The player's robot is left standing where it
// spawned, so the bots must find it round the cover as they find each other.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include "backend/Embedded/EmbeddedServices.h"
#include "content/Scenes/SceneCatalog.h"
#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Data/Events/LobbyEvents.h"
#include "platform/Core/Log.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

/// What one robot did over the match.
struct Deeds {
  bool Bot = false;
  WeaponType Weapon = WeaponType::None;
  float Travelled = 0.0f;
  int Dealt = 0;  // health taken off others, credited by the victims' last hitter
  int Taken = 0;
  int StuckSeconds = 0;  // the longest stretch alive with no way made and nobody in reach
};

/// The program's wiring around one world, as the game opens it on its embedded services.
class HeadlessGame {
 public:
  explicit HeadlessGame(std::uint64_t seed) {
    Game.SetSeed(seed);
    auto opened = EmbeddedServices::Open({.ConfigDir = GEARVOLT_SHIPPED_CONFIG_DIR, .Seed = seed}, *_store, Game);
    EXPECT_TRUE(opened) << opened.Error();
    _online = std::move(opened.Value());
    _services.Store = _store.get();
    _services.Online = {&_online->SignIn(), &_online->GameAnalytics(), &_online->Configuration(),
                        &_online->Offers(), &_online->Matchmaking(),   &_online->Ads(),
                        &_online->Web()};
    _services.NewTransport = [this] { return std::make_unique<MemoryTransport>(_network); };
    _services.LocalMatchAfter = 1.0f;
    SceneCatalog::RegisterAll(Game, _services);
    Game.Scenes().Load(SceneCatalog::FirstScene());
  }
  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) Game.Frame(1.0f / 60.0f);
  }

 private:
  std::unique_ptr<KeyValueStore> _store = KeyValueStore::InMemory();
  MemoryNetwork _network;
  std::unique_ptr<EmbeddedServices> _online;
  GameServices _services;

 public:
  World Game;
};

/// Plays one seeded match for `seconds` after "FIGHT" and tells what every robot did.
std::map<int, Deeds> Watch(std::uint64_t seed, float seconds) {
  HeadlessGame game(seed);
  game.Run(2.0f);  // the start-up chain reaches the menu
  LobbyEvents::OnFindMatch.Raise();
  game.Run(7.0f);  // the search falls back to the local match; the map loads; the countdown
  MatchRoom& room = MatchRoom::Of(game.Game);
  std::map<int, Deeds> deeds;
  for (const PlayerData& record : room.PlayerDatas) deeds[record.UniqueId] = {record.IsAI, record.Weapon};
  std::map<int, Vector3> lastSecond, lastFrame;
  std::map<int, int> health, idle;
  for (int frame = 1; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
    game.Run(1.0f / 60.0f);
    for (const LiveRobot& entry : room.AlivePlayers) {
      const Component* body = entry.Health.Get();
      if (!body || entry.Robot->Health() <= 0) continue;
      const int id = entry.Robot->UniqueId();
      const Vector3 at = body->GetTransform().Position();
      if (lastFrame.count(id) && glm::distance(at, lastFrame[id]) < 1.0f) {  // a respawn is no journey
        deeds[id].Travelled += glm::distance(at, lastFrame[id]);
      }
      lastFrame[id] = at;
      const auto* victim = dynamic_cast<const PlayerHealthHandler*>(body);
      if (victim && health.count(id) && entry.Robot->Health() < health[id]) {
        // The arena's saw and barrels, and the robots' turrets, hit too: only robots are counted.
        const auto hitter = deeds.find(victim->PreviousHitterId());
        if (hitter != deeds.end()) hitter->second.Dealt += health[id] - entry.Robot->Health();
        deeds[id].Taken += health[id] - entry.Robot->Health();
      }
      health[id] = entry.Robot->Health();
      if (frame % 60 != 0) continue;
      const AI_EnemyDetector* eyes = body->Object().GetInChildren<AI_EnemyDetector>(true);
      const bool still = lastSecond.count(id) && glm::distance(at, lastSecond[id]) < 0.25f;
      idle[id] = still && !(eyes && eyes->IsEnemyInRange()) ? idle[id] + 1 : 0;
      deeds[id].StuckSeconds = std::max(deeds[id].StuckSeconds, idle[id]);
      lastSecond[id] = at;
    }
  }
  return deeds;
}

bool Armed(WeaponType weapon) { return weapon != WeaponType::None; }

TEST(DepoMatchBotsTest, OverManySeedsEveryBotGetsAboutNoneStaysStuckAndTheArmedOnesHurtSomeone) {
  Log::SetSink([](LogLevel, std::string_view) {});
  int playerHurt = 0;  // seeds in which the bots found the standing player
  const std::uint64_t seeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (std::uint64_t seed : seeds) {
    const std::map<int, Deeds> deeds = Watch(seed, 20.0f);
    ASSERT_EQ(deeds.size(), 6u) << "seed " << seed;
    for (const auto& [id, did] : deeds) {
      if (!did.Bot) continue;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", bot " + std::to_string(id));
      EXPECT_GT(did.Travelled, 10.0f);
      EXPECT_LT(did.StuckSeconds, 5);
      if (Armed(did.Weapon)) {
        EXPECT_GT(did.Dealt, 0);
      }
    }
    for (const auto& [id, did] : deeds) playerHurt += !did.Bot && did.Taken > 0;
  }
  Log::SetSink(nullptr);
  EXPECT_GE(playerHurt, 6) << "the bots seldom came for the player";
}

}  // namespace
}  // namespace Gearvolt
