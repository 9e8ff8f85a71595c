/*
 * Checks when the match HUD fades in and out, and which kill is called out as the first of a
 * match. The HUD tests raise events on the global hubs and then run frames with Pass, so that the
 * fades can finish before an alpha is read. The callout test publishes whole lists of player
 * records instead and collects the callouts they lead to.
 */
#include "game/Arena/Match/HUD/MatchHudGroup.h"

#include <gtest/gtest.h>

#include "game/Arena/Match/HUD/KillCallouts.h"
#include "game/Arena/Match/HUD/RankManager.h"
#include "game/Arena/Match/HUD/ScoreboardUIManager.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

PlayerData Record(int id, int kills, const char* name) {
  PlayerData record;
  record.DisplayName = name;
  record.KillCount = kills;
  record.UniqueId = id;
  return record;
}

// Steps of 0.05 s. The small margin keeps float rounding in t from adding a frame, so 0.3 s is six
// frames.
void Pass(World& world, float seconds) {
  for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) world.Frame(0.05f);
}

TEST(MatchHudGroupTest, TheDisplayShowsFromWhicheverSignOfAMatchComesFirst) {
  for (Event<>* start : {&GameEvents::OnGameStarted, &GameplayEvents::OnLocalPlayerRespawn}) {
    // A new world for each event starts the group hidden again, so neither event can lean on the
    // other.
    World world;
    SceneObject& hud = world.Create("Hud");
    CanvasGroup& group = hud.Add<CanvasGroup>();
    hud.Add<MatchHudGroup>();
    EXPECT_EQ(group.Alpha, 0.0f) << "hidden over the menu";
    start->Raise();
    Pass(world, 0.3f);
    EXPECT_FLOAT_EQ(group.Alpha, 1.0f);
    GameEvents::OnGameOver.Raise();
    Pass(world, 0.3f);
    EXPECT_FLOAT_EQ(group.Alpha, 0.0f);
  }
}

TEST(MatchHudGroupTest, ARemoteClientSeesClockScoresAndRankingFromTheFirstClockPush) {
  World world;
  SceneObject& hud = world.Create("Hud");
  CanvasGroup& group = hud.Add<CanvasGroup>();
  hud.Add<MatchHudGroup>();
  SceneObject& panel = world.Create("ScorePanel");
  // Switched off by hand, so finding it active later shows that the clock push turned it on.
  panel.SetActive(false);
  world.Create("Scoreboard").Add<ScoreboardUIManager>(ScoreboardParts{.GlobalScoreboardPanel = panel, .Mode = [] {
                                                                        return GameMode::FFA;
                                                                      }});
  PlayerStatsEvent stats;
  SceneObject& ranking = world.Create("Ranking");
  CanvasGroup& rankingGroup = ranking.Add<CanvasGroup>();
  rankingGroup.Alpha = 0.0f;
  ranking.Add<RankManager>(
      stats, [] { return GameMode::FFA; }, std::vector<Handle<UI_RankItem>>{});

  GameplayEvents::OnRoundCountdownChanged.Raise(3, 0);  // no match start is heard here
  Pass(world, 0.3f);
  EXPECT_FLOAT_EQ(group.Alpha, 1.0f);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(rankingGroup.Alpha, 0.8f);
}

TEST(KillCalloutsTest, OnlyTheFirstKillOfAMatchIsFirstBlood) {
  World world;
  PlayerStatsEvent stats;
  KillCallouts& callouts = world.Create("Callouts").Add<KillCallouts>(stats);
  std::vector<std::pair<std::string, bool>> calls;
  callouts.FirstBlood.Add(&calls, 1,
                          [&calls](const std::string& name, bool local) { calls.emplace_back(name, local); });
  const auto publish = [&stats](std::vector<PlayerData> records) { stats.Raise(records); };

  publish({Record(0, 0, "")});  // the placeholder at spawn
  // Nobody has a kill yet, so this list must raise nothing. Id 0 is the local player, hence the
  // true expected beside Zoe.
  publish({Record(1000, 0, "Bolt#1111"), Record(0, 0, "Zoe#2222")});
  publish({Record(1000, 0, "Bolt#1111"), Record(0, 0, "Zoe#2222")});  // a self-kill: a death, no kill
  publish({Record(1000, 0, "Bolt#1111"), Record(0, 1, "Zoe#2222")});
  publish({Record(1000, 1, "Bolt#1111"), Record(0, 1, "Zoe#2222")});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(std::string("Zoe"), true));

  // A list back at zero kills makes the next kill a first blood again, although Bolt had already
  // scored in the match before.
  publish({Record(0, 0, "")});  // the next match
  publish({Record(1000, 1, "Bolt#1111"), Record(0, 0, "Zoe#2222")});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1], std::make_pair(std::string("Bolt"), false));
  // The listener writes to calls by reference, so it is removed before calls goes out of scope.
  callouts.FirstBlood.Remove(&calls, 1);
}

}  // namespace
}  // namespace Gearvolt
