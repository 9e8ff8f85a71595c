#include <gtest/gtest.h>

#include "game/Arena/Match/Result/EndGameAnalyticsHandler.h"
#include "tests/game/Arena/MatchFixture.h"

// The result on a client of a dedicated match server: its session has ended by the time the
// panel opens, yet the panel still knows which record was its own.
namespace Gearvolt {
namespace {

PeerOptions Player(const std::string& id) {
  PeerOptions options;
  options.PlayerId = id;
  options.FallbackSeconds = 3.0f;
  return options;
}

PeerOptions Server() {
  PeerOptions options;
  options.Assignment = MatchAssignment{GameMode::FFA, {"alice"}};
  return options;
}

TEST(ServedResultTest, AClientsResultIsItsOwnAfterTheSessionHasEnded) {
  MemoryNetwork network;
  MatchPeer host{network, Server()};
  MatchPeer alice{network, Player("alice")};
  ASSERT_TRUE(host.Network().StartServer());
  alice.Tickets.Answer = ServerAssignment{AssignmentState::Found, "memory", host.Network().ListenPort(), ""};
  alice.Matchmaker().StartMatchmaking();

  World& world = alice.Scene;
  world.Create("Ranking").Add<RankManager>(
      ServerGameplayData::OnPlayerStatsChanged, [] { return GameMode::FFA; }, std::vector<Handle<UI_RankItem>>{});
  ResultScreenParts parts;
  Label& state = world.Create("ResultLabel").Add<Label>();
  parts.GameOverState = state;
  parts.Mode = [] { return GameMode::FFA; };
  EndGameAnalyticsHandler& screen = world.Create("Result").Add<EndGameAnalyticsHandler>(std::move(parts));

  for (int i = 0; i < 600 && !host.Game().IsGameStarted(); ++i) Play(1.0f / 60.0f, host, alice);
  ASSERT_TRUE(host.Game().IsGameStarted());
  const int aliceId = static_cast<int>(alice.Network().LocalClientId());
  ASSERT_NE(aliceId, 0) << "a client's id is not the server's";
  int bot = -1;
  for (const PlayerData& record : host.Records().GetPlayerData()) {
    if (record.IsAI) bot = record.UniqueId;
  }
  host.RobotOf(bot).TakeDamage(100000, aliceId);
  for (int i = 0; i < 60 * 12 && state.Text.empty(); ++i) Play(1.0f / 60.0f, host, alice);
  EXPECT_EQ(state.Text, "VICTORY") << "alice ranks first with the only kill";
  Play(0.5f, host, alice);
  ASSERT_FALSE(alice.Network().IsListening()) << "the session ended with the wrap-up";
  screen.OpenResultScreen();  // as the panel does whenever it opens after the session
  EXPECT_EQ(state.Text, "VICTORY") << "the local record is still alice's, not the server's";
}

}  // namespace
}  // namespace Gearvolt
