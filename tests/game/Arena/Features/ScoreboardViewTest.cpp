// The duel's score panel: who stands on which side, what the clock reads, when it shows.
#include <gtest/gtest.h>

#include "game/Arena/Match/Scoreboard/ScoreboardView.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// Adds a tag to the name as player names carry one. The tests expect the bare name, so the view
// has to cut the tag off.
PlayerData Entry(int id, const char* name, int kills) {
  PlayerData record;
  record.UniqueId = id;
  record.DisplayName = std::string(name) + "#1234";
  record.KillCount = kills;
  return record;
}

struct Board {
  explicit Board(GameMode mode, int local = 7) {
    SceneObject& root = world.Create("Board");
    SceneObject& panel = world.Create("Panel", &root.GetTransform());
    // The labels must exist before the view is added below, because it is handed these pointers as
    // they are at that moment.
    for (Label** label : {&name1, &name2, &score1, &score2, &time})
      *label = &world.Create("Label", &panel.GetTransform()).Add<Label>();
    // The lambda for the server's records holds this Board's address, so a Board must stay where
    // it was built. It reads Server when called, which lets a test fill the list afterwards.
    View = &root.Add<ScoreboardView>(ScoreboardViewParts{.txt_Player1Name = name1,
                                                         .txt_Player2Name = name2,
                                                         .txt_GameTime = time,
                                                         .txt_Player1Score = score1,
                                                         .txt_Player2Score = score2,
                                                         .Panel = &panel,
                                                         .StatsChanged = &Stats,
                                                         .ServerRecords = [this] { return Server; },
                                                         .Mode = [mode] { return mode; },
                                                         .LocalId = [local] { return local; }});
    Panel = &panel;
  }
  World world;
  Event<const std::vector<PlayerData>&> Stats;
  std::vector<PlayerData> Server;
  Label *name1 = nullptr, *name2 = nullptr, *score1 = nullptr, *score2 = nullptr, *time = nullptr;
  ScoreboardView* View = nullptr;
  SceneObject* Panel = nullptr;
};

TEST(ScoreboardViewTest, TheLocalPlayerHasTheFirstSideAndTheLastOtherRecordTheSecond) {
  Board board(GameMode::Duello);
  board.Stats.Raise({Entry(7, "Ada", 3), Entry(1500, "Rusty", 1)});
  EXPECT_EQ(board.name1->Text, "Ada");
  EXPECT_EQ(board.score1->Text, "3");
  EXPECT_EQ(board.name2->Text, "Rusty");
  EXPECT_EQ(board.score2->Text, "1");
  // The local player now comes second, so sides cannot follow the order of the list. Of the two
  // others, 1600 comes last and takes the second side from 1500.
  board.Stats.Raise({Entry(1500, "Rusty", 1), Entry(7, "Ada", 4), Entry(1600, "Cog", 9)});
  EXPECT_EQ(board.name2->Text, "Cog");
  EXPECT_EQ(board.score2->Text, "9");
  EXPECT_EQ(board.score1->Text, "4");
}

TEST(ScoreboardViewTest, NamesComeFromTheServersRecordsWhenEveryoneHasSpawned) {
  Board board(GameMode::Duello, 0);
  // Stats is not raised in this test, so the names can come only from these records. The local id
  // is 0 here, which has to count as a real player.
  board.Server = {Entry(0, "Host", 0), Entry(1200, "Bolt", 0)};
  GameplayEvents::OnAllPlayersSpawned.Raise();
  EXPECT_EQ(board.name1->Text, "Host");
  EXPECT_EQ(board.name2->Text, "Bolt");
}

TEST(ScoreboardViewTest, TheClockReadsPlainNumbersAndItsFirstPushShowsTheDuelPanel) {
  // In both modes the clock's text is kept up to date, but only the duel opens the panel.
  for (const auto& [mode, shown] : {std::pair{GameMode::Duello, true}, std::pair{GameMode::FFA, false}}) {
    Board board(mode);
    EXPECT_FALSE(board.Panel->ActiveSelf());
    GameplayEvents::OnRoundCountdownChanged.Raise(3, 0);
    EXPECT_EQ(board.time->Text, "3 : 0");
    EXPECT_EQ(board.Panel->ActiveSelf(), shown);
    // The seconds get no leading zero: 2 and 5 read "2 : 5", not "2 : 05".
    GameplayEvents::OnRoundCountdownChanged.Raise(2, 5);
    EXPECT_EQ(board.time->Text, "2 : 5");
    // Closes the panel in the duel, and in the other mode must leave it closed.
    GameEvents::OnGameOver.Raise();
    EXPECT_FALSE(board.Panel->ActiveSelf());
  }
}

}  // namespace
}  // namespace Gearvolt
