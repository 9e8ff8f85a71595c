/*
 * Plays the hangar as a user would, tapping cards and panel buttons, and checks coins, levels,
 * ownership and the equipped part together. Open seeds the coins, then creates wallet, levels,
 * view, loadout and item panel, and last the cards. A first tap on a card previews its part and a
 * second opens the buy view, from which the panel's buttons buy and upgrade. Tests that restart
 * run some frames, call Kill and open again.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/ItemConversion.h"
#include "game/Progression/Customize/CustomizeManager.h"
#include "game/Progression/Customize/PaintManager.h"
#include "game/Progression/Hangar/ItemPanelManager.h"
#include "game/Progression/Hangar/UpgradeButton.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Core/Enum.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

/// The hangar's managers and one card per item it is told of, each with its buttons and, for
/// parts, its upgrade button, over the hangar robot's part objects.
class HangarCardsTest : public EconomyBoot {
 protected:
  // The coins go into the Store before Boot, so the new wallet finds them as its saved balance;
  // this also replaces any balance from an earlier run. Cards is emptied first because its
  // pointers belong to the previous set of objects.
  void Open(int coins, std::initializer_list<Item> items) {
    Store->SetInt(UserWalletManager::KEY_COIN, coins);
    Cards.clear();
    Boot([&](World& world) {
      Hub->Data_UpgradePrices = Prices;
      Wallet = &world.Create("Wallet").Add<UserWalletManager>(*Store);
      Levels = &world.Create("Levels").Add<PlayerDataManager>(*Hub, *Store);
      CustomizeViewDesign view;
      view._isLobbyObject = true;
      // Counts through the weapon values up to None, which relies on None coming after the real
      // weapons and on the values having no gaps.
      for (int i = 0; i < static_cast<int>(WeaponType::None); ++i) {
        view.customizeObjects.Weapons.emplace_back(static_cast<WeaponType>(i), &world.Create("Weapon"));
      }
      View = &world.Create("HangarRobot").Add<CustomizeViewManager>(view);
      world.Create("Paint").Add<PaintManager>(PaintDesign{});
      Loadout = &world.Create("Loadout").Add<CustomizeManager>(*Hub, *Store, CustomizeDesign{View});
      ItemPanelDesign panel;
      panel._infoPanel = &world.Create("Panel");
      panel._buttonBuy = Key(world, "Buy");
      panel._buttonUpgrade = Key(world, "Upgrade");
      panel._txtPrice = &world.Create("Price").Add<Label>();
      Panel = &world.Create("ItemPanel").Add<ItemPanelManager>(panel);
      for (Item item : items) Cards[item] = &MakeCard(world, item);
    });
    Wallet->CheckCoinData();
    Run(0.1f);
  }

  static Button& Key(World& world, const char* name) { return world.Create(name).Add<Button>(); }

  // Builds one card priced at 300 coins. The item must have a kind, as KindOf is dereferenced
  // without a check. The upgrade button goes on the same object as the UI_Item and after it, and
  // only weapons and equipment get one here.
  UI_Item& MakeCard(World& world, Item item) {
    SceneObject& card = world.Create(std::string(EnumInfo<Item>::Name(item)));
    UI_ItemDesign design;
    design.Item = item;
    design.Item_Type = *ItemConversion::KindOf(item);
    design.BuyCost = 300;
    design.Btn_Card = &card.Add<Button>();
    design.Btn_Buy = Key(world, "CardBuy");
    design.Btn_Equip = Key(world, "CardEquip");
    design.Btn_Upgrade = Key(world, "CardUpgrade");
    UI_Item& added = card.Add<UI_Item>(design);
    if (ItemConversion::ToWeapon(item)) card.Add<UpgradeButton_Weapon>(UpgradeButtonDesign{});
    if (ItemConversion::ToEquipment(item)) card.Add<UpgradeButton_Equipment>(UpgradeButtonDesign{});
    return added;
  }

  // The assertion returns from this helper only, so a test carries on after a tap on a disabled
  // button, with the failure recorded. The short run lets the click take effect before the next
  // check.
  void Tap(Button& button) {
    ASSERT_TRUE(button.Interactable);
    button.Clicked.Raise();
    Run(0.05f);
  }
  // Looks the card up with at, which throws for an item that Open was not given, where the index
  // operator would insert a null pointer.
  void Tap(Item item) { Tap(*Cards.at(item)->Btn_Card); }

  // Entry 0 is the price of going from level 1 to level 2, so these 19 prices cover a table of 20
  // levels.
  std::vector<int> Prices{50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230};
  UserWalletManager* Wallet = nullptr;
  PlayerDataManager* Levels = nullptr;
  CustomizeViewManager* View = nullptr;
  CustomizeManager* Loadout = nullptr;
  ItemPanelManager* Panel = nullptr;
  std::map<Item, UI_Item*> Cards;
};

TEST_F(HangarCardsTest, UpgradingToTheTopChargesEachStepOnceAndNothingAtTheTop) {
  struct Case {
    Gearvolt::Item Part;
    int TableLength;  // the weapons' damage tables, or the mine's own
    int Top;
  };
  for (const Case& c :
       {Case{Item::Weapon_Minigun, 20, 20}, Case{Item::Weapon_Minigun, 4, 4}, Case{Item::Equipment_Mine, 0, 4}}) {
    SCOPED_TRACE(std::string(EnumInfo<Item>::Name(c.Part)));
    Wipe();
    // The table length must be set before Open boots the data. A length of 0 leaves the weapons'
    // setting as it was, since the mine brings its own table.
    if (c.TableLength) WeaponLevels = c.TableLength;
    Open(100000, {c.Part});
    // The mine has to be owned before it can be upgraded; the Minigun is part of the starter
    // loadout.
    if (c.Part == Item::Equipment_Mine) Cards[c.Part]->SetIsPurchased(true);
    // Reaching level n takes n - 1 steps. For a top of 4 that is 50 + 60 + 70 = 180 coins, and for
    // 20 it is all 19 prices, 2660 coins.
    const int paid = std::accumulate(Prices.begin(), Prices.begin() + (c.Top - 1), 0);
    // 25 presses are more than the 19 steps of the longest table, so at least six arrive at the
    // top and must cost nothing.
    for (int press = 0; press < 25; ++press) ItemPanelManager::OnTryUpgrade.Raise(c.Part);
    EXPECT_EQ(Wallet->Coin(), 100000 - paid);
    EXPECT_EQ(Cards[c.Part]->Level, c.Top);
    EXPECT_EQ(Store->GetInt(UserWalletManager::KEY_COIN), 100000 - paid);
  }
}

TEST_F(HangarCardsTest, TooFewCoinsChangeNothingAndSaySo) {
  // 49 coins are one short of the first upgrade at 50, and far below the card's 300. The upgrade
  // and the purchase each fail once, which makes the two failures expected below.
  Open(49, {Item::Weapon_Minigun, Item::Weapon_Cannon});
  int failures = 0;
  HangarEvents::OnPurchaseFailed.Add(this, 1, [&failures] { ++failures; });
  ItemPanelManager::OnTryUpgrade.Raise(Item::Weapon_Minigun);
  Tap(Item::Weapon_Cannon);
  Tap(Item::Weapon_Cannon);
  Tap(*Panel->_buttonBuy);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(Wallet->Coin(), 49);
  EXPECT_EQ(Levels->LevelOf(WeaponType::Minigun), 1);
  EXPECT_FALSE(Cards[Item::Weapon_Cannon]->IsPurchased());
  EXPECT_FALSE(Hub->Data_Items().Find(Item::Weapon_Cannon)->IsPurchased);
  // The event is static and the handler refers to the local counter, so it must be removed before
  // the test returns.
  HangarEvents::OnPurchaseFailed.Remove(this, 1);
}

TEST_F(HangarCardsTest, APreviewedPartIsShownButNeverEquippedSavedOrTakenIntoAMatch) {
  Open(100, {Item::Weapon_Minigun, Item::Weapon_Cannon});
  Tap(Item::Weapon_Cannon);
  EXPECT_EQ(Loadout->ShownItems().WeaponType, WeaponType::Cannon);
  EXPECT_EQ(Loadout->DataItems().WeaponType, WeaponType::Minigun);
  EXPECT_EQ(LoadoutAsset.CurrentWeapon(), WeaponType::Minigun);
  Tap(Item::Weapon_Cannon);  // the second tap opens the buy view: too few coins to buy
  Tap(*Panel->_buttonBuy);
  EXPECT_FALSE(Cards[Item::Weapon_Cannon]->IsPurchased());
  Run(0.1f);
  Kill();  // quitting while the cannon is shown
  Open(100, {Item::Weapon_Minigun, Item::Weapon_Cannon});
  EXPECT_EQ(Loadout->DataItems().WeaponType, WeaponType::Minigun);
  EXPECT_EQ(LoadoutAsset.CurrentWeapon(), WeaponType::Minigun);
  EXPECT_TRUE(Cards[Item::Weapon_Minigun]->IsEquipped());
  EXPECT_FALSE(Cards[Item::Weapon_Cannon]->IsEquipped());
}

TEST_F(HangarCardsTest, ABoughtAndUpgradedPartIsWhatTheNextMatchUsesAtThatLevel) {
  // Exactly enough for the cannon and its first two upgrades: 410 - 300 leaves 110, and 50 + 60
  // brings that to 0.
  Open(300 + 50 + 60, {Item::Weapon_Minigun, Item::Weapon_Cannon});
  Tap(Item::Weapon_Cannon);
  Tap(Item::Weapon_Cannon);
  Tap(*Panel->_buttonBuy);
  EXPECT_EQ(Wallet->Coin(), 110);
  EXPECT_TRUE(Cards[Item::Weapon_Cannon]->IsEquipped());
  EXPECT_FALSE(Cards[Item::Weapon_Minigun]->IsEquipped());
  Tap(*Panel->_buttonUpgrade);
  Tap(*Panel->_buttonUpgrade);
  EXPECT_EQ(Wallet->Coin(), 0);
  Run(0.1f);
  Kill();
  Open(0, {Item::Weapon_Minigun, Item::Weapon_Cannon});
  EXPECT_EQ(LoadoutAsset.CurrentWeapon(), WeaponType::Cannon);
  EXPECT_EQ(Levels->LevelOf(WeaponType::Cannon), 3);
  // Called directly in place of a match start, to write the levels into the shared values. The
  // cannon is entry 1 of the weapons, and its level 3 reads index 2.
  Levels->OnGameStart();
  EXPECT_EQ(Hub->CannonSO->Damage, Hub->Data_Weapons[1].Data_Damage[2]);
}

TEST_F(HangarCardsTest, ArrowsWrapAroundTheirKind) {
  Open(0, {Item::Weapon_Minigun, Item::Weapon_Cannon, Item::Weapon_Tesla});
  Tap(Item::Weapon_Minigun);
  // Left from the first weapon must land on the last one, and Right from there must come back. The
  // arrow event names the part it starts from by value and kind, so the selected card's own
  // PartValue is passed.
  HangarEvents::OnItemArrowPressed.Raise(UIDirection::Left, Cards[Item::Weapon_Minigun]->PartValue(),
                                         Item_Type::Weapon);
  EXPECT_TRUE(Cards[Item::Weapon_Tesla]->IsSelected);
  HangarEvents::OnItemArrowPressed.Raise(UIDirection::Right, Cards[Item::Weapon_Tesla]->PartValue(), Item_Type::Weapon);
  EXPECT_TRUE(Cards[Item::Weapon_Minigun]->IsSelected);
  EXPECT_FALSE(Cards[Item::Weapon_Tesla]->IsSelected);
}

}  // namespace
}  // namespace Gearvolt
