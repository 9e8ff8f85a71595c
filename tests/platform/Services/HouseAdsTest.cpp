/*
 * Takes house ads through initialising, loading and showing, with the test pumping the service
 * queue by hand so that each step finishes at a known moment. Initialize and Load settle in a
 * Pump, while a refused call has its failure ready at once. The fixture's presenter stands in for
 * the screen: it notes the clip and keeps the pending result for the test to resolve.
 */
#include "platform/Services/HouseAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gearvolt {
namespace {

struct AdsFixture {
  ServiceQueue Queue;
  HouseAds Ads{Queue, {{"first", 5.0f}, {"second", 3.0f}}};
  std::vector<std::string> Shown;
  Pending<AdClosed> Closing;

  AdsFixture() {
    Ads.SetPresenter([this](const AdClip& clip, Pending<AdClosed> closed) {
      Shown.push_back(clip.Id);
      // Resolving this copy also settles the Pending that Show returned, as both refer to the same
      // result.
      Closing = closed;
    });
  }
};

TEST(HouseAds, LoadsAfterInitialisingAndReportsReadyInTheNextPump) {
  AdsFixture fixture;
  EXPECT_FALSE(fixture.Ads.Load().Result()) << "before initialisation";
  Pending<> initialised = fixture.Ads.Initialize();
  fixture.Queue.Pump();
  ASSERT_TRUE(initialised.Done());
  int loaded = 0;
  fixture.Ads.Loaded.Add(&loaded, 0, [&] { ++loaded; });
  Pending<> load = fixture.Ads.Load();
  // Load has only queued its work, so nothing is ready before the next Pump.
  EXPECT_FALSE(fixture.Ads.IsReady());
  fixture.Queue.Pump();
  EXPECT_TRUE(load.Done() && load.Result());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(fixture.Ads.ReadyCount(), 1);
}

TEST(HouseAds, ShowsTheOldestReadyAdAndReportsHowItClosed) {
  AdsFixture fixture;
  fixture.Ads.Initialize();
  fixture.Queue.Pump();
  fixture.Ads.Load();
  fixture.Ads.Load();
  fixture.Queue.Pump();
  ASSERT_EQ(fixture.Ads.ReadyCount(), 2);

  Pending<AdClosed> first = fixture.Ads.Show();
  EXPECT_EQ(fixture.Shown, std::vector<std::string>{"first"});
  EXPECT_EQ(fixture.Ads.ReadyCount(), 1) << "a shown ad cannot be shown again";
  EXPECT_FALSE(first.Done());
  fixture.Closing.Resolve({false});
  ASSERT_TRUE(first.Done());
  EXPECT_FALSE(first.Result().Value().Completed);

  fixture.Ads.Show();
  fixture.Closing.Resolve({true});
  EXPECT_EQ(fixture.Shown.back(), "second");
  EXPECT_FALSE(fixture.Ads.Show().Result()) << "none left";
  // The refused third Show never reached the presenter.
  EXPECT_EQ(fixture.Shown.size(), 2u);
}

TEST(HouseAds, ShowFailsWithoutAPresenter) {
  ServiceQueue queue;
  HouseAds ads(queue, {{"only", 1.0f}});
  ads.Initialize();
  queue.Pump();
  ads.Load();
  queue.Pump();
  EXPECT_FALSE(ads.Show().Result());
  // A Show that fails does not use up the ad.
  EXPECT_EQ(ads.ReadyCount(), 1);
}

}  // namespace
}  // namespace Gearvolt
