/*
 * Checks the hidden developer switch by tapping its button and reloading the menu around it. Each
 * Load builds a new world, while the store and the coins stay in the fixture, so what a test sees
 * after a second Load is what was saved. The fifth tap within one load turns the mode on, saves it
 * and pays the first gift. Later loads read the saved flag, pay again and show the console.
 */
#include "game/Frontend/Testing/DeveloperMode.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// The menu's developer switch over one store and one wallet that outlive each load of the menu.
class DeveloperModeTest : public ::testing::Test {
 protected:
  DeveloperModeTest() : store(KeyValueStore::InMemory()) {}

  /// Loads the menu afresh, as a return from a match or a restart does.
  DeveloperMode& Load() {
    // Destroys the old world before the new one is constructed; assigning alone would construct
    // the new one first and let the two overlap. References and pointers from an earlier Load are
    // invalid from here on, so tests must take the returned one again.
    world.reset();
    world = std::make_unique<World>();
    DeveloperMode* made = nullptr;
    world->BuildWhole([this, &made] {
      indicator = &world->Create("Indicator");
      indicator->SetActive(false);
      button = &world->Create("Secret").Add<Button>();
      console = &world->Create("Console");
      console->SetActive(false);
      WalletLink wallet{.Coin = [this] { return coins; }, .SetCoin = [this](int value) { coins = value; }};
      made = &world->Create("DeveloperMode")
                  .Add<DeveloperMode>(*store, DeveloperModeParts{*indicator, *button, 5, wallet});
      world->Create("Checker").Add<DevModeChecker>(*store, *console);
    });
    world->Frame(1.0f / 60.0f);
    return *made;
  }
  // Raises the click directly, without hit testing, so taps still reach the listeners after the
  // button has been hidden. The test of extra taps depends on this.
  void Tap(int times) {
    for (int i = 0; i < times; ++i) button->Clicked.Raise();
  }

  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<World> world;
  SceneObject* indicator = nullptr;
  Button* button = nullptr;
  SceneObject* console = nullptr;
  int coins = 250;
};

TEST_F(DeveloperModeTest, AFirstRunSavesOffAndGivesNothing) {
  DeveloperMode& mode = Load();
  EXPECT_TRUE(store->HasKey(DeveloperMode::KEY_DEVELOPERMODE));
  // The default of -1 tells a saved 0 from a missing key.
  EXPECT_EQ(store->GetInt(DeveloperMode::KEY_DEVELOPERMODE, -1), 0);
  EXPECT_FALSE(mode.IsDeveloperModeOn());
  EXPECT_EQ(coins, 250);
  EXPECT_TRUE(button->Object().ActiveSelf());
  EXPECT_FALSE(console->ActiveSelf());
}

TEST_F(DeveloperModeTest, TheLastTapSwitchesItOnOnceAndForGood) {
  DeveloperMode& mode = Load();
  Tap(4);
  EXPECT_FALSE(mode.IsDeveloperModeOn());
  EXPECT_EQ(coins, 250);
  Tap(1);
  EXPECT_TRUE(mode.IsDeveloperModeOn());
  EXPECT_EQ(coins, 250 + DeveloperMode::CoinGift);
  EXPECT_FALSE(button->Object().ActiveSelf());
  EXPECT_TRUE(indicator->ActiveSelf());
  EXPECT_EQ(store->GetInt(DeveloperMode::KEY_DEVELOPERMODE), 1);
  Tap(5);
  EXPECT_EQ(coins, 250 + DeveloperMode::CoinGift) << "more taps give nothing more";
  EXPECT_FALSE(console->ActiveSelf()) << "the console waits for the next load";
}

TEST_F(DeveloperModeTest, EveryLoadAfterwardsGivesCoinsAndShowsTheConsole) {
  Load();
  Tap(5);
  for (int load = 2; load <= 3; ++load) {
    DeveloperMode& mode = Load();
    EXPECT_TRUE(mode.IsDeveloperModeOn());
    // The tap during the first load paid one gift and each later load pays one more, so load 2
    // stands at two gifts and load 3 at three.
    EXPECT_EQ(coins, 250 + load * DeveloperMode::CoinGift);
    EXPECT_TRUE(console->ActiveSelf());
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_FALSE(button->Object().ActiveSelf());
  }
}

TEST_F(DeveloperModeTest, TapsCountOnlyWithinOneLoadOfTheMenu) {
  Load();
  Tap(4);
  DeveloperMode& mode = Load();
  // Four taps before the reload and one after make five in total, but the count starts again with
  // each load, so the mode stays off.
  Tap(1);
  EXPECT_FALSE(mode.IsDeveloperModeOn());
  EXPECT_EQ(store->GetInt(DeveloperMode::KEY_DEVELOPERMODE), 0);
  EXPECT_FALSE(console->ActiveSelf());
}

}  // namespace
}  // namespace Gearvolt
