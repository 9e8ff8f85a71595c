/*
 * Checks the prize wheel from the weighted draw to the coins in the wallet. A press on spin uses
 * the free spin, or a spin that needs an ad; the wheel then turns and comes to rest, and the claim
 * button pays the prize. SpinAndClaim runs that whole path and returns the coins gained, while
 * AdsReady switches the ad service on or off in the middle of a test. Dates come from the
 * Calendar, so spins can be used up on one day and looked for on another.
 */
#include "game/Progression/LuckyWheel/LuckyWheelManager.h"

#include <cmath>

#include "game/Data/Events/AdMobEvents.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

// The amount is raised before it is used, so the pieces pay 200, 300, 400 and so on. No two pay
// the same, so the coins paid tell which piece won.
std::vector<WheelPiece> Pieces(std::initializer_list<float> chances) {
  std::vector<WheelPiece> pieces;
  int amount = 100;
  for (float chance : chances) pieces.push_back({{}, "COINS", amount += 100, chance, 0, 0.0});
  return pieces;
}

/// The menu's wheel with an ad service that either plays every ad to the end or has none.
class LuckyWheelTest : public EconomyBoot {
 protected:
  void Open(std::initializer_list<float> chances = {1, 1, 1, 1, 1, 1, 1, 1}) {
    Boot([&](World& world) {
      Wallet = &world.Create("Wallet").Add<UserWalletManager>(*Store);
      SpinKit::PickerWheelUI::PickerWheelDesign wheel;
      wheel.wheelPieces = Pieces(chances);
      Wheel = &world.Create("Wheel").Add<PickerWheel>(wheel);
      LuckyWheelDesign design;
      design._pickerWheel = Wheel;
      design._spinDuration = 2;
      design._spinButton = &world.Create("Spin").Add<Button>();
      design._buttonClaim = &world.Create("Claim").Add<Button>();
      design._txtRemainingSpinInfo = &world.Create("Left").Add<Label>();
      design._claimPanel = &world.Create("ClaimPanel");
      // Reads AdsReady through this on each call, so a test can change it after Open. When ads are
      // off, ShowAd raises nothing and the ad spin gets no completion.
      design.AdReady = [this] { return AdsReady; };
      design.ShowAd = [this](RewardAdType type) {
        if (AdsReady) AdMobEvents::OnRewardAdCompleted.Raise(type);
      };
      Manager = &world.Create("Manager").Add<LuckyWheelManager>(*Store, design);
    });
    Run(0.05f);
  }

  /// Presses spin, lets the wheel come to rest and claims the prize; the coins it paid.
  int SpinAndClaim(int claims = 1) {
    const int before = Wallet->Coin();
    Manager->_spinButton->Clicked.Raise();
    Run(2.5f);
    for (int i = 0; i < claims; ++i) Manager->_buttonClaim->Clicked.Raise();
    return Wallet->Coin() - before;
  }

  bool AdsReady = true;
  UserWalletManager* Wallet = nullptr;
  PickerWheel* Wheel = nullptr;
  LuckyWheelManager* Manager = nullptr;
};

TEST_F(LuckyWheelTest, WeightsChooseByRunningSumAndAZeroChanceWinsOnlyNever) {
  Open({1, 0, 3});
  Random pick(7);
  // The chances 1, 0, 3 have running sums 1, 1, 4, and the draw is scaled by 4. A draw of 0.25
  // gives exactly 1 and still belongs to piece 0, while 0.2501 gives 1.0004, passes over the piece
  // with no chance and lands on piece 2.
  const struct {
    double R;
    int Winner;
  } cases[] = {{0.0, 0}, {0.25, 0}, {0.2501, 2}, {0.99, 2}};
  for (const auto& c : cases) EXPECT_EQ(Wheel->Choose(c.R, pick), c.Winner) << c.R;
  Wipe();
  Open({0, 1, 0, 1});
  // A draw of 0 equals the running sum of a first piece without chance, so that piece could win by
  // mistake. Only the odd pieces have a chance here.
  for (int i = 0; i < 50; ++i) EXPECT_NE(Wheel->Choose(0.0, pick) % 2, 0);  // piece 0 has no chance
}

TEST_F(LuckyWheelTest, EveryLandingStaysWellInsideItsPiece) {
  Open();
  Random pick(3);
  for (int i = 0; i < 200; ++i) {
    const float landing = Wheel->LandingAngle(3, pick);
    // Eight pieces of 45 degrees put the centre of piece 3 at -135. The limits are 16.875 degrees
    // to either side, 5.625 short of the piece's edges at 22.5.
    EXPECT_GE(landing, -151.875f);
    EXPECT_LE(landing, -118.125f);
  }
}

TEST_F(LuckyWheelTest, TheWheelStopsOnThePiecePaidAndEachSpinPaysOnce) {
  Open();
  const int paid = SpinAndClaim(3);
  ASSERT_TRUE(Manager->Data().IsFreeSpinClaimed);
  const std::vector<WheelPiece>& pieces = Wheel->Pieces();
  const float step = Wheel->PieceAngle();
  // Brings the angle into 0 to 360, as fmod keeps a negative sign, and shifts it by half a piece
  // because the pieces are centred on multiples of the step. An angle of 90 becomes 112.5, and
  // 112.5 / 45 gives piece 2.
  const float under = std::fmod(std::fmod(Wheel->Angle(), 360.0f) + 360.0f + step * 0.5f, 360.0f);
  EXPECT_EQ(paid, pieces[static_cast<std::size_t>(under / step) % pieces.size()].Amount);
  EXPECT_EQ(Store->GetInt(UserWalletManager::KEY_COIN), paid);
  EXPECT_EQ(Manager->_txtRemainingSpinInfo->Text, "3 / 3");
}

TEST_F(LuckyWheelTest, AnAdSpinIsSpentAtThePressAndSpinsOnlyWhenItsAdWasWatched) {
  Open();
  SpinAndClaim();
  AdsReady = false;
  Run(1.1f);
  EXPECT_FALSE(Manager->_spinButton->Interactable);
  AdsReady = true;
  Run(1.1f);
  EXPECT_GT(SpinAndClaim(), 0);
  AdMobEvents::OnRewardAdCompleted.Raise(RewardAdType::LuckyWheel);  // an ad nobody paid a spin for
  Run(2.5f);
  EXPECT_FALSE(Manager->PendingPrize());
  // One of the three ad spins was pressed, so 2 are left; the stray completion took none and
  // started no spin.
  EXPECT_EQ(Manager->Data().ClaimedSpinCountWithAd, 2);
}

TEST_F(LuckyWheelTest, UsedUpSpinsComeBackOnALaterDateAcrossMonthsAndYears) {
  // Only the date counts, not the hours passed: 23:00 to 00:01 across the end of a month is
  // enough, while 10:00 to 23:59 on one day is not. Going from the 20th to the 15th of the next
  // month catches a check that compares day numbers alone.
  const struct {
    DateTime Used, Later;
    bool Back;
  } cases[] = {{*DateTime::FromParts(2026, 1, 20, 10), *DateTime::FromParts(2026, 1, 20, 23, 59), false},
               {*DateTime::FromParts(2026, 1, 20, 10), *DateTime::FromParts(2026, 2, 15, 9), true},
               {*DateTime::FromParts(2026, 1, 31, 23), *DateTime::FromParts(2026, 2, 1, 0, 1), true},
               {*DateTime::FromParts(2026, 12, 31, 23), *DateTime::FromParts(2027, 1, 1, 0, 1), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Later.ToString());
    Wipe();
    Calendar::Set(c.Used);
    Open();
    // One free spin and three with ads use up the day.
    for (int spin = 0; spin < 4; ++spin) SpinAndClaim();
    EXPECT_EQ(Manager->_txtRemainingSpinInfo->Text, "No More \n Spins Today");
    Calendar::Set(c.Later);
    Run(1.1f);
    EXPECT_EQ(!Manager->Data().IsFreeSpinClaimed, c.Back);
    Run(0.1f);
    Kill();
    Open();
    EXPECT_EQ(Manager->_txtRemainingSpinInfo->Text, c.Back ? "FREE SPIN" : "No More \n Spins Today");
  }
}

}  // namespace
}  // namespace Gearvolt
