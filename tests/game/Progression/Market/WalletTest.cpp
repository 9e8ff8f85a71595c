/*
 * Checks that coins and gems are paid, saved and shown correctly, with and without the coin
 * splash. With a splash, a rise is saved at once while the shown balance follows as the coins
 * land, so the tests compare Coin with Saved both before and after running time. BootWallet
 * prepares a wallet with a known balance, AddSplash adds the animation, and Recorder collects the
 * events raised on the way.
 */
#include <string>
#include <vector>

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/ShopEvents.h"
#include "game/Feedback/Settings.h"
#include "game/Progression/Market/CoinSplashManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

/// Counts raises of a static event for the length of a test.
template <class... Args>
class Recorder {
 public:
  // Registers under its own address, which the destructor uses to remove the handler again. The
  // handler keeps a pointer to this object, so a copy would not be registered and copying is
  // disabled.
  explicit Recorder(Event<Args...>& event) : _event(event) {
    _event.Add(this, 1, [this](Args... args) { Calls.push_back(std::make_tuple(args...)); });
  }
  ~Recorder() { _event.Remove(this, 1); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  std::vector<std::tuple<Args...>> Calls;

 private:
  Event<Args...>& _event;
};

class WalletTest : public EconomyBoot {
 protected:
  /// The boot scene's wallet, with the remote default coins given; and the menu's splash if asked.
  UserWalletManager& BootWallet(int defaultCoin, bool withSplash) {
    UserWalletManager* wallet = nullptr;
    Boot([&](World& world) { wallet = &world.Create("Wallet").Add<UserWalletManager>(*Store); });
    GetWorld().Frame(Frame);
    // The default coins are set before a splash exists, so the starting balance is there at once
    // and has not to wait for coins to land.
    wallet->SetDefaultCoin(defaultCoin);
    if (withSplash) AddSplash(GetWorld());
    GetWorld().Frame(Frame);
    return *wallet;
  }

  CoinSplashManager& AddSplash(World& world) {
    SceneObject& menu = world.Create("Menu");
    CoinSplashDesign design;
    // Ten coins per splash: the shares expected in the tests are the rise divided by ten.
    design._spawnableCoinCount = 10;
    design._coinTransforms = UiBuild::Node(menu, "Burst");
    design._coinTargetTransform = UiBuild::Node(menu, "CoinIcon");
    design._coinObject = [](SceneObject& parent) -> RectTransform& { return UiBuild::Node(parent, "Coin"); };
    design._claimMaxDelay = 0.5f;
    Splash = &menu.Add<CoinSplashManager>(design);
    return *Splash;
  }

  // The fallback of -1 tells a balance that was not saved from one saved as 0.
  [[nodiscard]] int Saved() const { return Store->GetInt(UserWalletManager::KEY_COIN, -1); }

  CoinSplashManager* Splash = nullptr;
};

TEST_F(WalletTest, FirstRunStartsWithTenGemsAndTheRemoteDefaultCoins) {
  UserWalletManager& wallet = BootWallet(250, false);
  EXPECT_EQ(wallet.Gem(), 10);
  EXPECT_EQ(Store->GetInt(UserWalletManager::KEY_GEM), 10);
  EXPECT_EQ(wallet.Coin(), 250);
  EXPECT_EQ(Saved(), 250);
  // A later run reads the saves, not the default.
  wallet.SetCoin(40);
  wallet.SetGem(3);
  Run(0.1f);
  UserWalletManager& again = BootWallet(250, false);
  EXPECT_EQ(again.Coin(), 40);
  EXPECT_EQ(again.Gem(), 3);
}

TEST_F(WalletTest, ASplashCreditsEveryCoinOfTheRiseInShares) {
  struct Case {
    int Rise;
    int Share;
    int Remainder;
  };
  // The rise is split over ten coins: 103 gives shares of 10 with 3 left over, 5 gives shares of 0
  // with all 5 left over, and 10 gives shares of 1 with nothing left.
  for (const Case c : {Case{103, 10, 3}, Case{5, 0, 5}, Case{10, 1, 0}}) {
    Wipe();
    UserWalletManager& wallet = BootWallet(1000, true);
    Recorder<int> claims(CoinSplashManager::OnClaimCoin);
    wallet.SetCoin(wallet.Coin() + c.Rise);
    EXPECT_EQ(wallet.Coin(), 1000) << "the shown balance counts up as coins land";
    EXPECT_EQ(Saved(), 1000 + c.Rise) << "the saved balance holds the rise at once";
    Run(3.0f);
    EXPECT_EQ(wallet.Coin(), 1000 + c.Rise);
    EXPECT_EQ(wallet.CoinInFlight(), 0);
    EXPECT_EQ(Saved(), 1000 + c.Rise);
    std::vector<int> amounts;
    for (const auto& call : claims.Calls) amounts.push_back(std::get<0>(call));
    // A remainder is claimed as a call of its own, so there are ten claims plus one. A rise of 5
    // still makes eleven, ten of them for 0 coins.
    const std::size_t steps = c.Remainder > 0 ? 11 : 10;
    ASSERT_EQ(amounts.size(), steps) << c.Rise;
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), c.Share), c.Share == c.Remainder ? 11 : 10) << c.Rise;
    if (c.Remainder > 0) {
      // The last coin created credits what is left over, and then its share.
      const auto at = std::find(amounts.begin(), amounts.end(), c.Remainder);
      ASSERT_NE(at, amounts.end());
      EXPECT_EQ(*(at + 1), c.Share);
    }
  }
}

TEST_F(WalletTest, CoinsInFlightSurviveAKillAndAReload) {
  UserWalletManager& wallet = BootWallet(500, true);
  wallet.SetCoin(600);
  GetWorld().Frame(Frame);  // the frame of the gain commits
  Run(0.1f);
  // Makes sure that coins are still in flight; if they had landed already, the kill would prove
  // nothing.
  ASSERT_LT(wallet.Coin(), 600);
  Kill();
  UserWalletManager& relaunched = BootWallet(500, false);
  EXPECT_EQ(relaunched.Coin(), 600);

  // The menu reloads mid-splash: coins not yet landed are credited at once.
  relaunched.SetCoin(600);
  CoinSplashManager* splash = &AddSplash(GetWorld());
  GetWorld().Frame(Frame);
  relaunched.SetCoin(700);
  Run(0.1f);
  ASSERT_LT(relaunched.Coin(), 700);
  // Destroying the splash must hand over the coins it still holds, or the shown balance would stay
  // behind the saved 700.
  GetWorld().Destroy(splash->Object());
  GetWorld().Frame(Frame);
  EXPECT_EQ(relaunched.Coin(), 700);
  EXPECT_EQ(relaunched.CoinInFlight(), 0);
  EXPECT_EQ(Saved(), 700);
}

TEST_F(WalletTest, PaymentsNeverGoBelowZero) {
  UserWalletManager& wallet = BootWallet(100, true);
  Recorder<> coinsShort(HangarEvents::OnPurchaseFailed);
  Recorder<> gemsShort(ShopEvents::OnGemRequired);
  EXPECT_FALSE(wallet.TryToBuy(101));
  EXPECT_EQ(coinsShort.Calls.size(), 1u);
  // A price equal to the balance is allowed and leaves 0. A payment lowers the shown balance at
  // once; only a rise waits for the splash.
  EXPECT_TRUE(wallet.TryToBuy(100));
  EXPECT_EQ(wallet.Coin(), 0);
  EXPECT_EQ(Saved(), 0);

  // 11 gems against a balance of 10: neither gems nor coins may change, and the gem event is
  // raised in place of the coin one.
  EXPECT_FALSE(wallet.TryToBuyWithGems(11, 500));
  EXPECT_EQ(gemsShort.Calls.size(), 1u);
  EXPECT_EQ(wallet.Gem(), 10);
  EXPECT_EQ(wallet.Coin(), 0);
  EXPECT_TRUE(wallet.TryToBuyWithGems(10, 500));
  EXPECT_EQ(wallet.Gem(), 0);
  EXPECT_EQ(Saved(), 500) << "a gem purchase's coins are saved before they land";
  Run(3.0f);
  EXPECT_EQ(wallet.Coin(), 500);
}

TEST_F(WalletTest, CoinsLandingTogetherGiveOneFeedback) {
  UserWalletManager& wallet = BootWallet(0, true);
  GetWorld().Create("Settings").Add<Settings>(*Store, SettingsControls{});  // vibration is on at first
  // The interval of 10 seconds is longer than the 3 seconds run, so the ten landings of 5 coins
  // each may give only one pulse.
  Splash->_interactInterval = 10.0f;
  Splash->_claimMaxDelay = 0.0f;
  wallet.SetCoin(50);
  Run(3.0f);
  EXPECT_EQ(wallet.Coin(), 50);
  EXPECT_EQ(std::count(Pulses.begin(), Pulses.end(), HapticPulse::Medium), 1);
  // Once the interval has passed, the next landing gives feedback again.
  Splash->_interactInterval = 0.0f;
  wallet.SetCoin(60);
  Run(3.0f);
  // At least one more pulse is asked for, not an exact number, because with no interval several
  // landings may each give one.
  EXPECT_GE(std::count(Pulses.begin(), Pulses.end(), HapticPulse::Medium), 2);
}

}  // namespace
}  // namespace Gearvolt
