/*
 * Checks how published player records become a ranking, and what the ranking then drives: the rows
 * of the panel, the announced king, the local player's place and the panel's fade. The fixture
 * owns the stats event, and Publish raises a list on it as a match would. The mode is asked for
 * through a lambda, so a test can switch it between two lists. King announcements travel over a
 * global hub, and the fixture collects them in Kings.
 */
#include "game/Arena/Match/HUD/RankManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

PlayerData Record(int id, int kills, const char* name = "Robot#1234") {
  PlayerData record;
  record.DisplayName = name;
  record.KillCount = kills;
  record.UniqueId = id;
  return record;
}

// Cuts records down to their ids, so that two orders can be compared at once.
std::vector<int> Ids(const std::vector<PlayerData>& records) {
  std::vector<int> ids;
  for (const PlayerData& record : records) ids.push_back(record.UniqueId);
  return ids;
}

/// A ranking with a three-row panel in a world without a session, so the local player is id 0.
class RankManagerTest : public ::testing::Test {
 protected:
  RankManagerTest() {
    // The rank is static and would otherwise carry over from the test before. No list here is long
    // enough to give this value.
    RankManager::LocalPlayerRank = 9999;
    for (int i = 0; i < 3; ++i) {
      SceneObject& row = _world.Create("Row");
      Names.push_back(&row.Add<Label>());
      Rows.emplace_back(&row.Add<UI_RankItem>(RankItemParts{.Name = Names.back(),
                                                            .LocalPlayerTextColor = Color::Hex(0x3DDC84),
                                                            .EnemyPlayerTextColor = Color::Hex(0xFF4D5E)}));
    }
    SceneObject& panel = _world.Create("Ranking");
    Group = &panel.Add<CanvasGroup>();
    Group->Alpha = 0.0f;
    Ranking = &panel.Add<RankManager>(
        Stats, [this] { return Mode; }, Rows);
    // Collects each announcement, so the size of Kings tells how often a king was named and not
    // just who it was.
    GameplayEvents::OnKingStateChanged.Add(this, 1, [this](int king) { Kings.push_back(king); });
  }
  // The hub outlives the fixture, and the listener holds a pointer to it.
  void TearDown() override { GameplayEvents::OnKingStateChanged.Remove(this, 1); }

  // Raises its own copy and hands it back, so the caller can see whether a listener reordered the
  // list it was given.
  std::vector<PlayerData> Publish(std::vector<PlayerData> records) {
    Stats.Raise(records);
    return records;
  }

  World _world;
  PlayerStatsEvent Stats;
  GameMode Mode = GameMode::FFA;
  std::vector<Label*> Names;
  std::vector<Handle<UI_RankItem>> Rows;
  CanvasGroup* Group = nullptr;
  RankManager* Ranking = nullptr;
  std::vector<int> Kings;
};

TEST_F(RankManagerTest, SortsByKillsKeepingThePublishedOrderAmongEquals) {
  struct Case {
    std::vector<PlayerData> Published;
    std::vector<int> Ranked;
  };
  // The sort must be stable. In the last case 8 and 6 have four kills each and 9 and 7 one each;
  // both pairs keep their published order, which gives 8, 6, 9, 7.
  const std::vector<Case> cases = {
      {{Record(5, 0), Record(0, 0), Record(7, 0)}, {5, 0, 7}},  // all level: as published
      {{Record(5, 1), Record(0, 3), Record(7, 2)}, {0, 7, 5}},  // most kills first
      {{Record(5, 2), Record(0, 3), Record(7, 3)}, {0, 7, 5}},  // a tie keeps the earlier first
      {{Record(1000, 3), Record(0, 3)}, {1000, 0}},             // a duel 3 to 3: first listed wins
      {{Record(9, 1), Record(8, 4), Record(7, 1), Record(6, 4)}, {8, 6, 9, 7}},
  };
  for (const Case& c : cases) {
    const std::vector<PlayerData> published = Publish(c.Published);
    EXPECT_EQ(Ids(published), Ids(c.Published)) << "the other listeners keep the published order";
    EXPECT_EQ(Ids(Ranking->PlayerDatas()), c.Ranked);
    EXPECT_EQ(Ranking->GetKingUniqueID(), c.Ranked.front());
    EXPECT_EQ(Kings.back(), c.Ranked.front());
  }
}

TEST_F(RankManagerTest, TheLocalPlaceAndTheWinner) {
  EXPECT_FALSE(Ranking->IsLocalPlayerWinner()) << "before any ranking the placeholder is nobody";
  EXPECT_EQ(Ranking->GetKingUniqueID(), RankManager::PlaceholderId);

  // Places count from 0: 1000 and 1001 have two kills each, so the local player with one kill is
  // third, at place 2.
  Publish({Record(1000, 2), Record(0, 1), Record(1001, 2)});
  EXPECT_EQ(RankManager::LocalPlayerRank, 2);
  EXPECT_FALSE(Ranking->IsLocalPlayerWinner());

  Publish({Record(1000, 2), Record(0, 2)});
  EXPECT_FALSE(Ranking->IsLocalPlayerWinner()) << "a tie with the local player listed second is lost";

  // Level at three kills, but now the local player is listed first, and that decides the tie.
  Publish({Record(0, 3), Record(1000, 3)});
  EXPECT_TRUE(Ranking->IsLocalPlayerWinner());
  EXPECT_EQ(RankManager::LocalPlayerRank, 0);

  // 1000 leads here while the local rank still says 0, so the rank alone does not tell who won.
  Publish({Record(1000, 1), Record(1001, 0)});
  EXPECT_EQ(RankManager::LocalPlayerRank, 0) << "without a record of its own the place stays";

  Publish({});
  EXPECT_EQ(Ranking->GetKingUniqueID(), 1000) << "an empty list keeps the last ranking";
}

TEST_F(RankManagerTest, OnlyFreeForAllFillsThePanelAndNamesAKing) {
  // Ranked Zoe, Bolt, Rust, Nut: Rust and Nut are level at 0 and keep their order, so Nut is the
  // one without a row.
  Publish({Record(1000, 1, "Bolt#1111"), Record(0, 4, "Zoe#2222"), Record(1001, 0, "Rust#3333"),
           Record(1002, 0, "Nut#4444")});
  EXPECT_EQ(Names[0]->Text, "Zoe");
  EXPECT_EQ(Names[0]->Tint, Color::Hex(0x3DDC84));
  EXPECT_EQ(Names[1]->Text, "Bolt");
  EXPECT_EQ(Names[1]->Tint, Color::Hex(0xFF4D5E));
  EXPECT_EQ(Names[2]->Text, "Rust") << "records beyond the rows get none";
  ASSERT_EQ(Kings.size(), 1u);

  // In these modes the list is still sorted and its leader kept, but the rows are not filled and
  // no king is announced, so Kings stays at the one entry from above.
  for (GameMode mode : {GameMode::TeamDeathmatch, GameMode::Duello}) {
    Mode = mode;
    Publish({Record(1000, 0, "Bolt#1111"), Record(0, 5, "Zoe#2222")});
    EXPECT_EQ(Names[0]->Text, "Zoe") << "the panel is left as it was";
    EXPECT_EQ(Ranking->GetKingUniqueID(), 0) << "the ranking is still kept";
  }
  EXPECT_EQ(Kings.size(), 1u);
}

TEST_F(RankManagerTest, ThePanelFadesInForFreeForAllAndOutAtGameOver) {
  Mode = GameMode::Duello;
  GameEvents::OnGameStarted.Raise();
  // Longer than the 0.4 s in which the free-for-all fade below completes, so a fade begun by
  // mistake would be visible.
  _world.Frame(0.5f);
  EXPECT_EQ(Group->Alpha, 0.0f);
  Mode = GameMode::FFA;
  GameEvents::OnGameStarted.Raise();
  for (int i = 0; i < 20; ++i) _world.Frame(0.02f);
  EXPECT_FLOAT_EQ(Group->Alpha, 0.8f);
  GameEvents::OnGameOver.Raise();
  for (int i = 0; i < 20; ++i) _world.Frame(0.02f);
  EXPECT_FLOAT_EQ(Group->Alpha, 0.0f);
}

TEST_F(RankManagerTest, ASecondRankingInTheSceneRemovesItself) {
  SceneObject& second = _world.Create("SecondRanking");
  second.Add<RankManager>(
      Stats, [] { return GameMode::FFA; }, std::vector<Handle<UI_RankItem>>{});
  // Gives the second ranking a frame to go away before a list is published.
  _world.Frame(0.02f);
  EXPECT_EQ(RankManager::Instance.Get(), Ranking);
  Publish({Record(4, 1), Record(3, 2)});
  // Id 3 leads with two kills. Had both rankings answered, it would be in Kings twice.
  EXPECT_EQ(Kings, std::vector<int>{3}) << "only one ranking answers";
}

}  // namespace
}  // namespace Gearvolt
