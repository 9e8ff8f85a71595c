/*
 * Buys a coin pack with gems through the real buttons: the pack's button opens the confirm panel,
 * and the panel's button pays from the wallet or raises OnGemRequired. The wallet, the confirm
 * step and the pack live in one world that Open rebuilds, while the store carries balances over a
 * Kill.
 */
#include "game/Progression/Shop/GemExchange.h"

#include "game/Data/Events/ShopEvents.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

class GemExchangeTest : public EconomyBoot {
 protected:
  void Open() {
    Boot([&](World& world) {
      Wallet = &world.Create("Wallet").Add<UserWalletManager>(*Store);
      Panel = &world.Create("Confirm");
      CoinPurchaseDesign design{&world.Create("Coins").Add<Label>(),
                                &world.Create("Gems").Add<Label>(),
                                &world.Create("Confirm").Add<Button>(),
                                Panel,
                                nullptr,
                                Color::White(),
                                Color::Hex(0xFF0000)};
      world.Create("Validation").Add<CoinPurchaseValidation>(design);
      // The pack gives 500 coins for 10 gems.
      Slot = &world.Create("Pack").Add<ShopCoinSlot>(
          ShopCoinSlotDesign{&world.Create("PackButton").Add<Button>(), nullptr, nullptr, 500, 10, {}});
    });
    Run(0.05f);
  }

  UserWalletManager* Wallet = nullptr;
  SceneObject* Panel = nullptr;
  ShopCoinSlot* Slot = nullptr;
};

TEST_F(GemExchangeTest, ThePacksPriceIsPaidExactlyOnceAndTooFewGemsChangeNothing) {
  Open();  // a first run holds 10 gems: just enough for the pack
  int required = 0;
  // The handler refers to a local of this test and the event is static, so it has to be removed
  // before the test returns.
  ShopEvents::OnGemRequired.Add(this, 1, [&required] { ++required; });
  Slot->_tryToBuyButton->Clicked.Raise();
  EXPECT_TRUE(Panel->ActiveSelf());
  EXPECT_EQ(CoinPurchaseValidation::Instance->_txtGemValue->Tint, Color::White());
  CoinPurchaseValidation::Instance->_button->Clicked.Raise();
  EXPECT_FALSE(Panel->ActiveSelf());
  EXPECT_EQ(Wallet->Gem(), 0);
  EXPECT_EQ(Wallet->Coin(), 500);
  // With 0 gems against a price of 10 the panel still opens, now with a red price; confirming
  // raises the event and leaves both balances alone.
  Slot->_tryToBuyButton->Clicked.Raise();
  EXPECT_EQ(CoinPurchaseValidation::Instance->_txtGemValue->Tint, Color::Hex(0xFF0000));
  CoinPurchaseValidation::Instance->_button->Clicked.Raise();
  EXPECT_EQ(required, 1);
  EXPECT_EQ(Wallet->Gem(), 0);
  EXPECT_EQ(Wallet->Coin(), 500);
  Run(0.1f);
  Kill();
  Open();
  // A relaunch reads the saved 0 and does not hand out the first run's 10 gems again.
  EXPECT_EQ(Wallet->Gem(), 0);
  ShopEvents::OnGemRequired.Remove(this, 1);
}

}  // namespace
}  // namespace Gearvolt
