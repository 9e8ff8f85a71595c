/*
 * Runs a whole hosted match and reads its outcome from the screens a player would see.
 * ScreenedPhone adds the feed, ranking, prize and result panel to a MatchPeer, then starts
 * matchmaking and plays frames until the game begins. The test kills bots directly, lets the round
 * run out and compares the panel with the coins paid. The host is the record with id 0 throughout.
 */
#include <gtest/gtest.h>

#include "game/Arena/Match/HUD/KillLog.h"
#include "game/Arena/Match/Result/EndGameAnalyticsHandler.h"
#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "tests/game/Arena/MatchFixture.h"

// The screens on a phone that hosts its match with bots: the kill feed, the ranking, the prize
// and the result, from the match's own records.
namespace Gearvolt {
namespace {

PeerOptions Round(int seconds) {
  PeerOptions options;
  options.RoundSeconds = seconds;
  return options;
}

struct ScreenedPhone {
  ScreenedPhone() {
    RankManager::LocalPlayerRank = 9999;
    World& world = Phone.Scene;
    world.SetSeed(11);
    // Read at each call, because the map and with it the mode are chosen only further down.
    const auto mode = [&world] { return MatchRoom::Of(world).Maps->GetGameMode(); };
    Feed = &world.Create("Feed");
    world.Create("KillLogs").Add<KillLogManager>(*Feed, [](SceneObject& line) {
      // A line lives 30 seconds, so none has faded when the test counts them after 0.2 seconds.
      line.Add<KillLog>(KillLogDesign{._txtDeadName = line.Add<Label>(), ._lifeTime = 30.0f});
    });
    world.Create("Ranking").Add<RankManager>(ServerGameplayData::OnPlayerStatsChanged, mode,
                                             std::vector<Handle<UI_RankItem>>{});
    Prize = &world.Create("Prize").Add<GameEndPrizeManager>(PrizeSources{.PayCoins = [this](int c) { Paid += c; }});
    Prize->SetData({.Data_CoinValue_Default = 50, .Data_CoinValue_First = 100, .Data_CoinValue_EachKill = 10}, 2.0f);
    ResultScreenParts parts;
    parts.GameOverState = State = &world.Create("ResultLabel").Add<Label>();
    parts.PlayerRewardPrice = PrizeText = &world.Create("PrizeLabel").Add<Label>();
    parts.ResultPanel = Panel = &world.Create("ResultPanel");
    Panel->SetActive(false);
    parts.Mode = mode;
    world.Create("Result").Add<EndGameAnalyticsHandler>(std::move(parts));
    // The screens are in place before the search begins, so they hear the match's events from the
    // first one. No server is ever assigned, so the phone falls back to hosting. The loop gives up
    // after 900 frames, 15 seconds.
    Phone.Maps().ChangeMap(Map::Depo);
    Phone.Matchmaker().StartMatchmaking();
    for (int i = 0; i < 900 && !Phone.Game().IsGameStarted(); ++i) Play(1.0f / 60.0f, Phone);
  }

  std::vector<int> Bots() {
    std::vector<int> bots;
    for (const PlayerData& record : Phone.Records().GetPlayerData()) {
      if (record.IsAI) bots.push_back(record.UniqueId);
    }
    return bots;
  }

  // Declared before Phone, which keeps a reference to it: the network must be built first and
  // destroyed last.
  MemoryNetwork Network;
  MatchPeer Phone{Network, Round(20)};
  SceneObject* Feed = nullptr;
  GameEndPrizeManager* Prize = nullptr;
  Label* State = nullptr;
  Label* PrizeText = nullptr;
  SceneObject* Panel = nullptr;
  int Paid = 0;
};

TEST(HostedResultTest, TheHostsKillsRankItFirstFillTheFeedAndPayItsPrizeOnce) {
  ScreenedPhone match;
  ASSERT_TRUE(match.Phone.Game().IsGameStarted());
  const std::vector<int> bots = match.Bots();
  ASSERT_GE(bots.size(), 3u);
  // Far more than a robot's 100 health, so each hit kills at once. The host, id 0, gets two kills;
  // the third goes to a bot that is already dead, whose id still serves as the hitter.
  match.Phone.RobotOf(bots[0]).TakeDamage(10000, 0);
  match.Phone.RobotOf(bots[1]).TakeDamage(10000, 0);
  match.Phone.RobotOf(bots[2]).TakeDamage(10000, bots[1]);
  Play(0.2f, match.Phone);
  EXPECT_EQ(match.Feed->GetTransform().Children().size(), 3u);
  EXPECT_EQ(RankManager::Instance->GetKingUniqueID(), 0);
  // Places are counted from 0, so 0 is first.
  EXPECT_EQ(RankManager::LocalPlayerRank, 0);

  // Allows 40 seconds for a round of 20 and the delay of 4; a panel that never opens then fails
  // the test instead of hanging it.
  for (int i = 0; i < 60 * 40 && !match.Panel->ActiveSelf(); ++i) Play(1.0f / 60.0f, match.Phone);
  ASSERT_TRUE(match.Panel->ActiveSelf()) << "the result opens after the round and four seconds";
  EXPECT_FALSE(match.Phone.Network().IsListening()) << "by then the session has ended";
  EXPECT_EQ(match.State->Text, "VICTORY");
  EXPECT_EQ(match.PrizeText->Text, "+170");  // first, two kills: 100 + 20 + 50
  EXPECT_TRUE(match.Prize->ClaimReward());
  EXPECT_FALSE(match.Prize->ClaimReward());
  // Paid adds up all payments, so a second one would show as 340.
  EXPECT_EQ(match.Paid, 170);
}

}  // namespace
}  // namespace Gearvolt
