// The ad manager over the game's own ad layer, with a presenter that the test closes by hand.
#include "game/Progression/Ads/AdMobManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Data/Events/AdMobEvents.h"
#include "platform/Audio/Audio.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Services/HouseAds.h"

namespace Gearvolt {
namespace {

// The members are initialised before the constructor body runs, so Manager already exists when the
// handlers and the presenter are attached. Ads uses Queue and Manager uses both Game and Ads, so
// their order must be kept.
class AdRig : public ::testing::Test {
 protected:
  AdRig() {
    Queue.Follow(Game);
    Log::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); });
    AdMobEvents::OnRewardAdCompleted.Add(this, 0, [this](RewardAdType type) { Rewards.push_back(type); });
    AdMobManager::OnRewardAdStateChanged.Add(this, 0,
                                             [this](RewardAdState state, RewardAdType) { States.push_back(state); });
    Ads.SetPresenter([this](const AdClip&, Pending<AdClosed> closed) { Showing.push_back(closed); });
  }
  // The events, the log sink and the audio pause are shared by the whole program. Resetting the
  // pause here keeps a test that stops halfway from leaving the sound off for the next one.
  void TearDown() override {
    AdMobEvents::OnRewardAdCompleted.Remove(this, 0);
    AdMobManager::OnRewardAdStateChanged.Remove(this, 0);
    Log::SetSink(nullptr);
    Audio::SetPaused(false);
  }

  // Runs whole frames of 0.1 seconds, so a time in between is rounded up: 0.15 gives two frames,
  // or 0.2 seconds.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.1f) Game.Frame(0.1f);
  }
  /// Brings the service up and lets the pool check run for `seconds`.
  void Start(float seconds) {
    Manager.InitializeMobileAdsAsync();
    Run(seconds);
  }

  World Game;
  ServiceQueue Queue;
  HouseAds Ads{Queue, {{"hangar", 5.0f}, {"arena", 5.0f}}};
  AdMobManager& Manager = Game.Create("AdMobManager").Add<AdMobManager>(Ads);
  std::vector<std::string> Lines;
  std::vector<RewardAdType> Rewards;
  std::vector<RewardAdState> States;
  // Keeps the handle of each ad on screen. Resolving or failing an entry is how a test closes that
  // ad, and the outcome reaches the manager through the same pending answer.
  std::vector<Pending<AdClosed>> Showing;
};

TEST_F(AdRig, ThePoolFillsOneAdACheckUpToFourOnceTheServiceIsUp) {
  Run(3.0f);
  EXPECT_EQ(Ads.ReadyCount(), 0);  // nothing is loaded before the start-up chain brings ads up
  EXPECT_EQ(Manager.AdState(), RewardAdState::Loading);
  Pending<bool> up = Manager.InitializeMobileAdsAsync();
  Run(0.15f);
  ASSERT_TRUE(up.Done());
  EXPECT_TRUE(up.Result().Value());
  Run(2.0f);
  EXPECT_EQ(Ads.ReadyCount(), 1);
  EXPECT_EQ(Manager.AdState(), RewardAdState::ReadyToShow);
  Run(20.0f);
  EXPECT_EQ(Ads.ReadyCount(), AdMobManager::PoolSize);
  // One change is reported for each ad loaded, even though the state is already ReadyToShow after
  // the first.
  EXPECT_EQ(States.size(), static_cast<std::size_t>(AdMobManager::PoolSize));
}

TEST_F(AdRig, ShowingWithNothingReadyLogsAndKeepsThePurpose) {
  Manager.ShowAd(RewardAdType::Energy);
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0], "There isn't any showable ads!!! ");
  EXPECT_TRUE(Showing.empty());
  EXPECT_FALSE(Audio::Paused());

  Start(2.1f);
  // An ad is loaded by now, but without a presenter it cannot be shown. This second way to fail
  // has its own log line, and like the first it must leave the sound running.
  Ads.SetPresenter(nullptr);
  Manager.ShowAd(RewardAdType::LuckyWheel);
  EXPECT_EQ(Lines.back(), "Rewarded ad is not ready yet.");
  EXPECT_FALSE(Audio::Paused());
  EXPECT_TRUE(Rewards.empty());
}

// The manager remembers one purpose, not one for each ad. The second request replaces Energy, so
// closing the first ad reports RewardMultiplier, and closing the second reports once more.
// Completed = false makes no difference to the reward, and the first close already gives the sound
// back.
TEST_F(AdRig, TheCloseReportsTheLastPurposeAskedForEvenWhenClosedEarly) {
  Start(4.1f);
  ASSERT_EQ(Ads.ReadyCount(), 2);
  Manager.ShowAd(RewardAdType::Energy);
  EXPECT_TRUE(Audio::Paused());
  Manager.ShowAd(RewardAdType::RewardMultiplier);
  ASSERT_EQ(Showing.size(), 2u);
  Showing[0].Resolve({.Completed = false});
  EXPECT_EQ(Rewards, std::vector<RewardAdType>{RewardAdType::RewardMultiplier});
  EXPECT_FALSE(Audio::Paused());
  Showing[1].Resolve({.Completed = true});
  EXPECT_EQ(Rewards.size(), 2u);
}

TEST_F(AdRig, AnAdThatFailsOnScreenGrantsNothingAndGivesTheSoundBack) {
  Start(2.1f);
  Manager.ShowAd(RewardAdType::InMarketDaily);
  ASSERT_EQ(Showing.size(), 1u);
  // Fails the answer instead of resolving it, which is the difference from an ad closed early: no
  // reward is reported, but the sound must still come back.
  Showing[0].Fail("the screen went away");
  EXPECT_TRUE(Rewards.empty());
  EXPECT_FALSE(Audio::Paused());
  EXPECT_EQ(Lines.back(), "2 : Ad Failed!  REASON ::: the screen went away");
}

}  // namespace
}  // namespace Gearvolt
