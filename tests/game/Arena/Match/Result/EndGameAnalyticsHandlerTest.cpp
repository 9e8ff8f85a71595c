/*
 * Checks the result screen from the end of a match to the text, tint and picture of each row. The
 * fixture wires a ranking, a prize and the screen into one world and keeps pointers to their
 * labels and images. End feeds the records through the stats event and then raises game over; the
 * screen opens by itself after a delay, or at once when a test calls OpenResultScreen. The local
 * player is the record with id 0, and its place by kills decides victory in each mode.
 */
#include "game/Arena/Match/Result/EndGameAnalyticsHandler.h"

#include <gtest/gtest.h>

#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Data/Events/GameEvents.h"
#include "platform/Core/Enum.h"

namespace Gearvolt {
namespace {

const Color Green = Color::Hex(0x3DDC84), Blue = Color::Hex(0x3FA9FF), Red = Color::Hex(0xFF4D5E);
// The tests tell plates apart by comparing Face, so each plate has a colour of its own.
const Plate AlliedPlate{Blue}, EnemyPlate{Red}, WinPlate{Color::Hex(0xFFC933)}, LossPlate{Color::Hex(0x59607A)};

// The avatar follows from the id: 1000 gives 6, 1003 gives 2, 1005 gives 4 and 0 gives 0. Ids that
// differ by a multiple of 7 share an avatar; 1001 would look the same as the local player.
PlayerData Record(int id, int kills, Teams team = Teams::TeamA, const char* name = "Robot#0000") {
  PlayerData record;
  record.AvatarID = id % 7;
  record.DisplayName = name;
  record.KillCount = kills;
  record.DeathCount = 1;
  record.UniqueId = id;
  record.Team = team;
  return record;
}

// Gives each avatar a texture id that can be computed again in a check: avatar 6 becomes 506.
TextureRef PictureOf(int avatarId) { return {TextureRef::Kind::Image, 500u + static_cast<std::uint32_t>(avatarId)}; }

/// The labels of one result row.
struct Row {
  // The components belong to the world; a row only points at them and is valid as long as the
  // fixture's world.
  Label *Name, *Kill, *Death, *Rank;
  Image *Background, *Avatar;
  Handle<UI_GameResultSlot> Slot;
};

/// A result panel with four rows per table, as the host (local id 0) sees it.
class ResultScreenTest : public ::testing::Test {
 protected:
  ResultScreenTest() {
    // The rank is static and outlives a test, so it is reset before the new ranking is built.
    RankManager::LocalPlayerRank = 9999;
    // The mode is passed as a function that reads the member, so End can change it long after the
    // ranking and the screen were built.
    Ranking = &_world.Create("Ranking").Add<RankManager>(
        Stats, [this] { return Mode; }, std::vector<Handle<UI_RankItem>>{});
    // No coin values are set on this prize, which is why the panel test expects "+0" even for a
    // win with two kills.
    _world.Create("Prize").Add<GameEndPrizeManager>(PrizeSources{});
    ResultScreenParts parts;
    parts.LocalPlayerFFA = MakeRow(LocalRow).Slot;
    parts.PlayerRewardPrice = &_world.Create("PrizeLabel").Add<Label>();
    parts.GameOverState = State = &_world.Create("ResultLabel").Add<Label>();
    parts.ResultFFA = &_world.Create("FFA");
    parts.ResultDuello = &_world.Create("Duello");
    parts.ResultTeamDeathmatch = &_world.Create("Teams");
    // Each table gets its full size before its rows are built, so the addresses of the rows stay
    // fixed while the tests point at them.
    for (auto* table : {&FFA, &Duel, &Allied, &Enemy}) {
      table->resize(4);
      for (Row& row : *table) MakeRow(row);
    }
    for (Row& row : FFA) parts.SlotsFFA.push_back(row.Slot);
    for (Row& row : Duel) parts.SlotsDuello.push_back(row.Slot);
    for (Row& row : Allied) parts.SlotsAllied.push_back(row.Slot);
    for (Row& row : Enemy) parts.SlotsEnemy.push_back(row.Slot);
    Icon = &_world.Create("Icon").Add<Image>();
    parts.TitleIcons = {Icon};
    parts.TitleIconVictory = WinPlate;
    parts.TitleIconLoose = LossPlate;
    parts.ResultPanel = Panel = &_world.Create("ResultPanel");
    // Hidden from the start, so that an active panel later shows that the screen opened it.
    Panel->SetActive(false);
    parts.Mode = [this] { return Mode; };
    parts.Avatar = PictureOf;
    Screen = &_world.Create("Result").Add<EndGameAnalyticsHandler>(std::move(parts));
  }

  // Fills the caller's row and returns the same row, which lets the constructor take the Slot from
  // the call directly.
  Row& MakeRow(Row& row) {
    SceneObject& object = _world.Create("Slot");
    const auto label = [this] { return &_world.Create("Text").Add<Label>(); };
    const auto image = [this] { return &_world.Create("Image").Add<Image>(); };
    // The slot stays empty in this step because the component behind it needs the labels and
    // images created here.
    row = {label(), label(), label(), label(), image(), image(), {}};
    row.Slot = &object.Add<UI_GameResultSlot>(GameResultSlotParts{.Name = row.Name,
                                                                  .Kill = row.Kill,
                                                                  .Death = row.Death,
                                                                  .Rank = row.Rank,
                                                                  .LocalPlayer = Green,
                                                                  .EnemyPlayer = Red,
                                                                  .AlliedPlayer = Blue,
                                                                  .Background = row.Background,
                                                                  .Allied = AlliedPlate,
                                                                  .Enemy = EnemyPlate,
                                                                  .Avatar = row.Avatar});
    return row;
  }

  // The order matters: the mode is read when the events arrive, and the records must be ranked
  // before game over makes the listeners use the ranking.
  void End(GameMode mode, std::vector<PlayerData> records) {
    Mode = mode;
    Stats.Raise(records);
    GameEvents::OnGameOver.Raise();
  }

  World _world;
  PlayerStatsEvent Stats;
  GameMode Mode = GameMode::FFA;
  RankManager* Ranking = nullptr;
  Row LocalRow;
  std::vector<Row> FFA, Duel, Allied, Enemy;
  Label* State = nullptr;
  Image* Icon = nullptr;
  SceneObject* Panel = nullptr;
  EndGameAnalyticsHandler* Screen = nullptr;
};

TEST_F(ResultScreenTest, ThePanelOpensFourSecondsAfterGameOver) {
  End(GameMode::FFA, {Record(0, 2), Record(1000, 1)});
  // 39 frames of 0.1 reach 3.9 seconds, just short of the delay. The next frame of 0.15 brings
  // 4.05, far enough past 4 that float rounding cannot decide the test.
  for (int i = 0; i < 39; ++i) _world.Frame(0.1f);
  EXPECT_FALSE(Panel->ActiveSelf());
  _world.Frame(0.15f);
  EXPECT_TRUE(Panel->ActiveSelf());
  EXPECT_EQ(State->Text, "VICTORY");
  EXPECT_EQ(_world.Find("PrizeLabel")->Get<Label>()->Text, "+0");
}

TEST_F(ResultScreenTest, WinningIsRankingFirstByKillsInEveryMode) {
  struct Case {
    GameMode Mode;
    std::vector<PlayerData> Records;
    const char* Result;
  };
  // Only the local player's own place counts. In the second case its team has 4 kills against 6
  // and it still wins; in the third a team-mate has 5 against its 4 and it loses. Equal kills keep
  // the order of the records.
  const std::vector<Case> cases = {
      {GameMode::Duello, {Record(0, 1, Teams::TeamA), Record(1000, 2, Teams::TeamB)}, "DEFEAT"},
      // first on kills though the other team scored more
      {GameMode::TeamDeathmatch,
       {Record(0, 4, Teams::TeamA), Record(1000, 3, Teams::TeamB), Record(1001, 3, Teams::TeamB)},
       "VICTORY"},
      {GameMode::TeamDeathmatch, {Record(1000, 5, Teams::TeamA), Record(0, 4, Teams::TeamA)}, "DEFEAT"},
      {GameMode::FFA, {Record(1000, 2), Record(0, 2)}, "DEFEAT"},  // a tie, listed second
  };
  for (const Case& c : cases) {
    // All cases run on one screen, so each result must also replace the text and icon left by the
    // case before it. Opening directly saves the wait.
    End(c.Mode, c.Records);
    Screen->OpenResultScreen();
    EXPECT_EQ(State->Text, c.Result);
    EXPECT_EQ(Icon->Look.Face, (c.Result[0] == 'V' ? WinPlate : LossPlate).Face);
  }
}

// The opponent is listed second but has 2 kills against 1, so ranking moves it to the first row.
// The local player's own row is tinted green on the allied plate.
TEST_F(ResultScreenTest, ALostDuelShowsTheOpponentFirstAsAnEnemy) {
  End(GameMode::Duello, {Record(0, 1, Teams::TeamA, "Zoe#1111"), Record(1000, 2, Teams::TeamB, "Bolt#2222")});
  Screen->OpenResultScreen();
  EXPECT_TRUE(_world.Find("Duello")->ActiveSelf());
  // The object was created in the constructor, so null here means that Find passes over inactive
  // objects.
  EXPECT_EQ(_world.Find("FFA"), nullptr) << "the other tables are hidden";
  EXPECT_EQ(Duel[0].Name->Text, "Bolt");
  EXPECT_EQ(Duel[0].Rank->Text, "#1");
  EXPECT_EQ(Duel[0].Name->Tint, Red);
  EXPECT_EQ(Duel[0].Background->Look.Face, EnemyPlate.Face);
  EXPECT_EQ(Duel[1].Name->Tint, Green);
  EXPECT_EQ(Duel[1].Background->Look.Face, AlliedPlate.Face);
}

// The ranking over both teams is E2 with 4, A1 with 3, Me with 2 and E1 with 1. Splitting it by
// team keeps that order inside each table, and the checked team row shows no place number.
TEST_F(ResultScreenTest, TeamsSplitInRankedOrder) {
  End(GameMode::TeamDeathmatch, {Record(1000, 1, Teams::TeamB, "E1#0000"), Record(1001, 3, Teams::TeamA, "A1#0000"),
                                 Record(0, 2, Teams::TeamA, "Me#0000"), Record(1002, 4, Teams::TeamB, "E2#0000")});
  Screen->OpenResultScreen();
  EXPECT_EQ(Allied[0].Name->Text, "A1");
  EXPECT_EQ(Allied[0].Name->Tint, Blue);
  EXPECT_EQ(Allied[1].Name->Text, "Me");
  EXPECT_EQ(Allied[1].Name->Tint, Green);
  EXPECT_EQ(Enemy[0].Name->Text, "E2");
  EXPECT_EQ(Enemy[1].Name->Text, "E1");
  EXPECT_EQ(Enemy[1].Rank->Text, "");
}

// Places are counted from 0 inside and shown from 1: the local player sits in FFA[2] and its own
// row reads "#3".
TEST_F(ResultScreenTest, FreeForAllShowsTheLocalPlaceInItsOwnRowToo) {
  End(GameMode::FFA, {Record(1000, 5, Teams::TeamA, "A#0000"), Record(1001, 4, Teams::TeamB, "B#0000"),
                      Record(0, 3, Teams::TeamC, "Me#0000"), Record(1002, 0, Teams::TeamD, "C#0000")});
  Screen->OpenResultScreen();
  EXPECT_EQ(FFA[2].Name->Text, "Me");
  EXPECT_EQ(FFA[2].Name->Tint, Green);
  EXPECT_EQ(FFA[0].Name->Tint, Red);
  EXPECT_EQ(LocalRow.Name->Text, "Me");
  EXPECT_EQ(LocalRow.Rank->Text, "#3");
  EXPECT_EQ(LocalRow.Kill->Text, "3");
}

TEST_F(ResultScreenTest, EveryFilledRowShowsItsRobotsAvatar) {
  // The records are already in order of kills, so an index into this list is also the place in the
  // ranking. Their ids give four different avatars, so a swapped row cannot pass.
  const std::vector<PlayerData> records{Record(1000, 5, Teams::TeamA, "A#0000"),
                                        Record(1003, 4, Teams::TeamB, "B#0000"), Record(0, 3, Teams::TeamA, "Me#0000"),
                                        Record(1005, 1, Teams::TeamB, "C#0000")};
  const struct {
    GameMode Mode;
    std::vector<std::pair<Row*, int>> Rows;  // a row and the record it shows
  } cases[] = {
      {GameMode::FFA, {{&FFA[0], 0}, {&FFA[1], 1}, {&FFA[2], 2}, {&FFA[3], 3}, {&LocalRow, 2}}},
      {GameMode::Duello, {{&Duel[0], 0}, {&Duel[1], 1}}},
      {GameMode::TeamDeathmatch, {{&Allied[0], 0}, {&Allied[1], 2}, {&Enemy[0], 1}, {&Enemy[1], 3}}},
  };
  for (const auto& c : cases) {
    End(c.Mode, records);
    Screen->OpenResultScreen();
    for (const auto& [row, record] : c.Rows) {
      EXPECT_EQ(row->Avatar->Texture.Id, PictureOf(records[static_cast<std::size_t>(record)].AvatarID).Id)
          << EnumInfo<GameMode>::Name(c.Mode) << " " << row->Name->Text;
    }
  }
}

}  // namespace
}  // namespace Gearvolt
