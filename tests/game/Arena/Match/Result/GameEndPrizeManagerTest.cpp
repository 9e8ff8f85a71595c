/*
 * Checks how many coins a finished match is worth and that they are paid once. PrizeTest builds a
 * ranking and a prize manager whose coins land in a list, and EndMatch plays out a result by
 * raising the records and then game over. ClaimButtonTest adds the claim buttons on top, with the
 * state of the video service held in members the test sets. A claim can come from ClaimReward, a
 * button or a completed video, and all of them draw on the same prize.
 */
#include "game/Arena/Match/Result/GameEndPrizeManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Arena/Match/HUD/RankManager.h"
#include "game/Arena/Match/Result/Button_TryClaimReward.h"
#include "game/Data/Events/GameEvents.h"

namespace Gearvolt {
namespace {

PlayerData Record(int id, int kills) {
  PlayerData record;
  record.KillCount = kills;
  record.UniqueId = id;
  return record;
}

/// A ranking of the host's match (local id 0) and a prize that pays into a counted wallet.
class PrizeTest : public ::testing::Test {
 protected:
  PrizeTest() {
    // This static value would otherwise carry over from the test before.
    RankManager::LocalPlayerRank = 9999;
    _world.Create("Ranking").Add<RankManager>(
        Stats, [] { return GameMode::FFA; }, std::vector<Handle<UI_RankItem>>{});
    // The head and its level are read through functions, so a test can change Head and
    // ChickenLevel between matches without building a new prize.
    Prize = &_world.Create("Prize").Add<GameEndPrizeManager>(PrizeSources{
        .PayCoins = [this](int coins) { Paid.push_back(coins); },
        .WornHead = [this] { return Head; },
        .HeadLevel = [this](UpperBodyType head) { return head == UpperBodyType::Chicken ? ChickenLevel : 1; },
        .CoinIncreasePercentage =
            [] {
              // Indexed by head level from 1: level 1 adds 10 percent and level 2 adds 25.
              return std::vector<int>{10, 25};
            },
        .RewardAdCompleted = &AdCompleted});
    Prize->SetData({.Data_CoinValue_Default = 50,
                    .Data_CoinValue_First = 100,
                    .Data_CoinValue_Second = 60,
                    .Data_CoinValue_Third = 30,
                    .Data_CoinValue_EachKill = 10},
                   2.5f);
  }

  /// Ends a match in which the local player has `kills` at `place` (0-based) among four robots.
  int EndMatch(int place, int kills) {
    std::vector<PlayerData> records;
    // Robots ahead of the local player get one kill more than it, the rest get none. For place 1
    // with 0 kills the others have 1, 0, 0, 0; the local record goes in at index 1 and wins the
    // ties by standing earlier. Place may run from 0 to 4, where 4 appends it at the end.
    for (int i = 0; i < 4; ++i) records.push_back(Record(1000 + i, i < place ? kills + 1 : 0));
    records.insert(records.begin() + place, Record(0, kills));
    Stats.Raise(records);
    GameEvents::OnGameOver.Raise();
    return Prize->PlayerRewardPrice();
  }

  World _world;
  PlayerStatsEvent Stats;
  Event<RewardAdType> AdCompleted;
  GameEndPrizeManager* Prize = nullptr;
  UpperBodyType Head = UpperBodyType::Cyclops;
  int ChickenLevel = 1;
  std::vector<int> Paid;
};

TEST_F(PrizeTest, PlaceKillsBaseAndTheCoinHead) {
  struct Case {
    int Place, Kills;
    UpperBodyType Head;
    int ChickenLevel;
    int Prize;
  };
  // A prize is the place value, 10 for each kill and the base of 50. Second without kills is 60 +
  // 50 = 110; third with one kill is 30 + 10 + 50 = 90, as the level of a head other than the
  // chicken adds nothing. Fifth has no place value: 10 + 50 = 60, and 10 percent makes 66.
  const Case cases[] = {
      {0, 3, UpperBodyType::Cyclops, 1, 180},  // first: 100 + 3 x 10 + 50
      {1, 0, UpperBodyType::Cyclops, 1, 110}, {2, 1, UpperBodyType::BoxHead, 2, 90},
      {3, 0, UpperBodyType::Cyclops, 1, 50},   // fourth with no kills: the base alone
      {0, 3, UpperBodyType::Chicken, 2, 225},  // 180 and 25 percent
      {3, 0, UpperBodyType::Chicken, 1, 55},   // 50 and 10 percent
      {4, 1, UpperBodyType::Chicken, 1, 66},   // 60 and 10 percent
  };
  for (const Case& c : cases) {
    Head = c.Head;
    ChickenLevel = c.ChickenLevel;
    EXPECT_EQ(EndMatch(c.Place, c.Kills), c.Prize) << "place " << c.Place << ", kills " << c.Kills;
  }
  // Calls the formula directly with place 3, no kills and 10 percent: 55 x 1.1 = 60.5.
  Prize->CoinValue_Default = 55;
  EXPECT_EQ(Prize->Prize(3, 0, 10), 60) << "60.5 truncated";
}

TEST_F(PrizeTest, WithoutARecordOfTheLocalPlayerThereIsNoPrize) {
  // Leaves a prize of 180 unclaimed, so the test also shows that a match without the local player
  // clears it instead of leaving it to be paid.
  EndMatch(0, 3);
  std::vector<PlayerData> others = {Record(1000, 2)};
  Stats.Raise(others);
  GameEvents::OnGameOver.Raise();
  EXPECT_EQ(Prize->PlayerRewardPrice(), 0);
  EXPECT_FALSE(Prize->ClaimReward());
  EXPECT_TRUE(Paid.empty());
}

TEST_F(PrizeTest, EachMatchIsPaidOnceWhicheverWayItIsClaimed) {
  EndMatch(0, 3);
  EXPECT_TRUE(Prize->ClaimReward());
  EXPECT_FALSE(Prize->ClaimReward());
  // The plain claim has used up this match's prize, so the video's reward adds nothing.
  AdCompleted.Raise(RewardAdType::RewardMultiplier);
  EXPECT_EQ(Paid, std::vector<int>{180});

  // The next match opens a new prize. The completed video pays 60 x 2.5 = 150 and uses it up, so
  // neither a second completion nor a plain claim pays again.
  EndMatch(3, 1);  // 60
  AdCompleted.Raise(RewardAdType::Energy);
  EXPECT_EQ(Paid, std::vector<int>{180}) << "another video's reward is not the prize";
  AdCompleted.Raise(RewardAdType::RewardMultiplier);
  AdCompleted.Raise(RewardAdType::RewardMultiplier);
  EXPECT_FALSE(Prize->ClaimReward());
  EXPECT_EQ(Paid, (std::vector<int>{180, 150}));

  Prize->SetData({.Data_CoinValue_Default = 61}, 2.5f);
  // Fifth place without kills earns the base alone, so only the 61 enters the product of 152.5.
  EndMatch(4, 0);
  AdCompleted.Raise(RewardAdType::RewardMultiplier);
  EXPECT_EQ(Paid.back(), 152) << "2.5 x 61 truncated";
}

/// The two claim buttons over a controllable video service.
class ClaimButtonTest : public PrizeTest {
 protected:
  // Builds the button on the same object as the claim component, then remembers it so that tests
  // can raise its clicks. Info points to the label of the button made last.
  Button_TryClaimReward& Make(bool isRewardAd) {
    SceneObject& object = _world.Create(isRewardAd ? "ClaimAdButton" : "ClaimButton");
    Button& button = object.Add<Button>();
    Label& info = _world.Create("Info").Add<Label>();
    Info = &info;
    Buttons.push_back(&button);
    return object.Add<Button_TryClaimReward>(
        isRewardAd,
        ClaimAds{.AdState = [this] { return State; },
                 .ShowMultiplierAd = [this] { ++Shown; },
                 .LogEvent = [this](const std::string& name) { Logged.push_back(name); },
                 .StateChanged = &StateChanged},
        info);
  }

  // The state is reported in two ways: this member is what a click asks for, while StateChanged is
  // what turns the button on. A test must set both to act out a video that became ready.
  RewardAdState State = RewardAdState::Loading;
  Event<RewardAdState, RewardAdType> StateChanged;
  int Shown = 0;
  std::vector<std::string> Logged;
  std::vector<Button*> Buttons;
  Label* Info = nullptr;
};

TEST_F(ClaimButtonTest, ThePlainButtonPaysOnceHoweverOftenItIsClicked) {
  Button_TryClaimReward& claim = Make(false);
  int claimed = 0;
  // Claimed is raised on each click, even when no coins are left to pay: three clicks give three
  // calls and one payment.
  claim.Claimed.Add(this, 1, [&claimed] { ++claimed; });
  EndMatch(0, 3);
  for (int i = 0; i < 3; ++i) Buttons[0]->Clicked.Raise();
  EXPECT_EQ(Paid, std::vector<int>{180});
  EXPECT_EQ(claimed, 3);
}

TEST_F(ClaimButtonTest, TheVideoButtonFollowsTheVideosAndPaysPlainlyWithoutOne) {
  Make(true);
  // The multiplier was set in the base fixture's constructor, before this button was made.
  EXPECT_EQ(Info->Text, "x2.5");
  Button& button = *Buttons[0];
  EndMatch(0, 3);
  EXPECT_FALSE(button.Interactable) << "no video is ready";
  // Raising the event directly goes past Interactable, which a real click would have to respect.
  button.Clicked.Raise();
  EXPECT_EQ(Paid, std::vector<int>{180}) << "clicked anyway, it pays the plain prize";

  StateChanged.Raise(RewardAdState::ReadyToShow, RewardAdType::Energy);
  EXPECT_TRUE(button.Interactable) << "whatever the type";
  // From here a click finds a video ready and shows it instead of paying. Second place without
  // kills is 110, and the completed video pays 2.5 times that, 275.
  State = RewardAdState::ReadyToShow;
  EndMatch(1, 0);
  button.Clicked.Raise();
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(Logged, std::vector<std::string>{"ad_click_coinMultiplier"});
  EXPECT_EQ(Paid.size(), 1u) << "nothing until the video ends";
  AdCompleted.Raise(RewardAdType::RewardMultiplier);
  EXPECT_EQ(Paid.back(), 275);
}

}  // namespace
}  // namespace Gearvolt
