#include "game/Progression/DailyReward/DailyRewardHandler.h"

#include "game/Data/Events/AdMobEvents.h"
#include "game/Progression/Ads/AdMobManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

/// The shop's daily offer with an ad service that plays every ad to the end.
class DailyRewardTest : public EconomyBoot {
 protected:
  // AdReward is set before the handler is created, so the handler starts from these numbers: 100
  // coins an ad, 3 ads, and a cooldown of 12 hours.
  void Open() {
    Boot([&](World& world) {
      Hub->AdReward = {100, 3, 12, 0, 0, "", ""};
      Wallet = &world.Create("Wallet").Add<UserWalletManager>(*Store);
      DailyRewardDesign design;
      design._button = &world.Create("Watch").Add<Button>();
      design._txtRewardCount = &world.Create("Count").Add<Label>();
      design._txtShowAdButton = &world.Create("Amount").Add<Label>();
      design.AdReady = [] { return true; };
      design.ShowAd = [](RewardAdType type) { AdMobEvents::OnRewardAdCompleted.Raise(type); };
      Offer = &world.Create("Offer").Add<DailyRewardHandler>(*Store, design);
    });
    Run(0.05f);
  }

  // Ends only because each click completes an ad and lowers the count before Raise returns. With
  // an ad service that answers later or refuses, this loop would not end.
  void WatchAll() {
    while (Offer->AdData().AvailableRewardedAdCount > 0) Offer->_button->Clicked.Raise();
  }

  // The parts must form a real date, since the result of FromParts is dereferenced without a
  // check.
  static DateTime At(int year, int month, int day, int hour, int minute = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute);
  }

  UserWalletManager* Wallet = nullptr;
  DailyRewardHandler* Offer = nullptr;
};

TEST_F(DailyRewardTest, EachWatchedAdPaysTheShownAmountAndCountsOnceHoweverManyAdsLoad) {
  Open();
  EXPECT_EQ(Offer->_txtRewardCount->Text, "3 / 3");
  EXPECT_EQ(Offer->_txtShowAdButton->Text, "+100");
  Offer->_button->Clicked.Raise();
  // Further ads becoming ready must not count as watched: after one click the count stays at 3 - 1
  // = 2 and the wallet holds one reward.
  for (int i = 0; i < 3; ++i)
    AdMobManager::OnRewardAdStateChanged.Raise(RewardAdState::ReadyToShow, RewardAdType::InMarketDaily);
  EXPECT_EQ(Offer->AdData().AvailableRewardedAdCount, 2);
  EXPECT_EQ(Wallet->Coin(), Offer->RewardValue());
  WatchAll();
  EXPECT_EQ(Wallet->Coin(), 3 * Offer->RewardValue());
  EXPECT_EQ(Offer->_txtRewardCount->Text, "No More Reward Today");
  EXPECT_FALSE(Offer->_button->Interactable);
  Offer->_button->Clicked.Raise();  // an exhausted offer pays nothing more
  EXPECT_EQ(Wallet->Coin(), 3 * Offer->RewardValue());
}

TEST_F(DailyRewardTest, TheOfferFillsUpOnALaterDateOnceItsCooldownIsOverAcrossMonthsAndYears) {
  // While the offer stays open it fills up only on a date after the one its cooldown ended on.
  // Used on 31 January at 20:00, the cooldown ends on 1 February at 08:00, so 09:00 that day gives
  // nothing and 00:01 on 2 February fills it.
  const struct {
    DateTime Used, Later;
    bool Filled;
  } cases[] = {
      {At(2026, 1, 20, 10), At(2026, 1, 20, 23), false},  // the same day, cooldown over
      {At(2026, 1, 20, 10), At(2026, 1, 21, 0, 30), true},
      {At(2026, 1, 31, 20), At(2026, 2, 1, 7), false},  // the cooldown not over
      {At(2026, 1, 31, 20), At(2026, 2, 1, 9), false},  // over, on the date it ended
      {At(2026, 1, 31, 20), At(2026, 2, 2, 0, 1), true},
      {At(2026, 12, 31, 20), At(2027, 1, 2, 0, 1), true},
      {At(2026, 1, 20, 10), At(2026, 2, 15, 10), true},  // an earlier day of a later month
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Used.ToString() + " then " + c.Later.ToString());
    // Clears the saves so that the used-up count of one case does not reach the next.
    Wipe();
    Calendar::Set(c.Used);
    Open();
    WatchAll();
    Calendar::Set(c.Later);
    Run(1.1f);
    EXPECT_EQ(Offer->AdData().AvailableRewardedAdCount, c.Filled ? 3 : 0);
    Run(0.1f);
    Kill();
    Open();  // a restart after the cooldown fills up at once, whatever the date
    // Here only the 12 hours matter. Used at 10:00, the cooldown ends at 22:00, so a restart at
    // 23:00 shows 3 where the running offer still had 0.
    EXPECT_EQ(Offer->AdData().AvailableRewardedAdCount, c.Later >= c.Used + TimeSpan(12, 0, 0) ? 3 : 0);
  }
}

}  // namespace
}  // namespace Gearvolt
