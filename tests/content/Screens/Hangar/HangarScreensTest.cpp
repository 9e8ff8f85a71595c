// The menu's hangar, shop, wheel and quests as a player reaches them: the real game booted on
// the embedded services over the shipped configuration, driven by touches on the screen.
#include <gtest/gtest.h>

#include <set>

#include "backend/Embedded/EmbeddedServices.h"
#include "content/Scenes/SceneCatalog.h"
#include "game/Data/Database.h"
#include "game/Data/Scriptable/Character/PlayerCustomize_SO.h"
#include "game/Progression/Customize/CustomizeManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "game/Progression/Quests/Quest.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "platform/Core/DateTime.h"
#include "platform/Core/Log.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Ui/TextField.h"

namespace Gearvolt {
namespace {

/// One run of the game over a store that outlives it, as a phone keeps its saves.
class Playthrough {
 public:
  // The order of the boot matters: the services open first because the pointers gathered in
  // _services.Online are taken from them, and the catalog is registered with _services before the
  // first scene is loaded. The store comes in by reference and must outlive this object, which is
  // what lets a second Playthrough find what the first one saved.
  explicit Playthrough(KeyValueStore& store) : _store(store) {
    auto opened = EmbeddedServices::Open({.ConfigDir = GEARVOLT_SHIPPED_CONFIG_DIR, .Seed = 5}, _store, Game);
    EXPECT_TRUE(opened) << opened.Error();
    _online = std::move(opened.Value());
    _services.Store = &_store;
    _services.Ui = &Ui;
    _services.Online = {&_online->SignIn(), &_online->GameAnalytics(), &_online->Configuration(),
                        &_online->Offers(), &_online->Matchmaking(),   &_online->Ads(),
                        &_online->Web()};
    _store.Follow(Game);
    Ui.SetScreen({1280.0f, 720.0f});
    SceneCatalog::RegisterAll(Game, _services);
    Game.Scenes().Load(SceneCatalog::FirstScene());
    Wait(0.6f);
    // Every ad is watched to the end at once.
    _online->Ads().SetPresenter([](const AdClip&, Pending<AdClosed> closed) { closed.Resolve(AdClosed{true}); });
    Wait(2.5f);  // the ad pool fills
  }

  // Steps the game in fixed sixtieths of a second without sleeping, so 0.6 seconds is about 36
  // frames however fast the machine is. A wait of zero runs no frame, and a positive one runs at
  // least one.
  void Wait(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Game.Frame(1.0f / 60.0f);
  }

  /// A finger down and up on the middle of the named widget; false when it is not there to touch.
  bool Tap(std::string_view name) {
    // True means only that the widget offered a point to touch, not that it reacted, so callers
    // check the effect separately. No input is pushed when the point is missing.
    const std::optional<Vector2> at = Ui.TapPoint(name);
    if (!at) return false;
    Ui.Input().Push(InputEvent::Down(1, *at));
    // Frames run between the press and the release so that the two don't land in the same frame,
    // and again after the release so that its effects show before the caller looks.
    Wait(0.05f);
    Ui.Input().Push(InputEvent::Up(1, *at));
    Wait(0.1f);
    return true;
  }

  // Coins still flying to the counter are added to the settled ones, so a balance read right after
  // a payment is already complete. The wallet is reached through its Instance, so a Playthrough
  // must be alive when this is called.
  [[nodiscard]] static int Coins() {
    return UserWalletManager::Instance->Coin() + UserWalletManager::Instance->CoinInFlight();
  }
  [[nodiscard]] static int Gems() { return UserWalletManager::Instance->Gem(); }

 private:
  KeyValueStore& _store;
  std::unique_ptr<EmbeddedServices> _online;
  GameServices _services;

 public:
  // Game is declared before Ui, which is built on it, and after _online. Destruction runs the
  // other way round: Ui, then Game, and only then the services that the game was given pointers
  // to.
  World Game;
  UiSystem Ui{Game};
};

// GoogleTest builds a new fixture for each test, so no save leaks from one test into the next. The
// clock is set to one fixed moment, which keeps both runs of a restart test on the same day.
class HangarScreens : public ::testing::Test {
 protected:
  HangarScreens() {
    Log::SetSink([](LogLevel, std::string_view) {});
    Calendar::Set(*DateTime::FromParts(2026, 1, 20, 10, 0, 0));
  }
  void TearDown() override { Log::SetSink(nullptr); }

  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();
};

TEST_F(HangarScreens, EveryPurchaseChangesTheBalanceByItsShownAmountAndSurvivesARestart) {
  Store->SetInt(UserWalletManager::KEY_COIN, 20000);  // saved from earlier play
  auto game = std::make_unique<Playthrough>(*Store);
  // Later balances are checked as differences from this reading, so coins the first run may add to
  // the saved 20000 don't upset them.
  const int start = Playthrough::Coins();
  ASSERT_TRUE(game->Tap("ShopButton"));
  ASSERT_TRUE(game->Tap("CoinPack_0"));
  ASSERT_TRUE(game->Tap("ConfirmExchangeButton"));  // the first run's 10 gems buy 500 coins
  EXPECT_EQ(Playthrough::Gems(), 0);
  EXPECT_EQ(Playthrough::Coins(), start + 500);
  ASSERT_TRUE(game->Tap("CoinPack_0"));
  ASSERT_TRUE(game->Tap("ConfirmExchangeButton"));  // no gems left: nothing changes
  EXPECT_EQ(Playthrough::Coins(), start + 500);
  // The notice is found by name, and a group alpha above zero is what proves it is visible.
  EXPECT_GT(game->Ui.Find("NotEnoughGemsNotice")->Box().GroupAlpha(), 0.0f);
  // The label is read before the tap because it names what this claim will pay.
  const std::string daily = game->Ui.Find("DailyRewardButton")->ScriptText();
  ASSERT_TRUE(game->Tap("DailyRewardButton"));
  game->Wait(3.0f);  // the coins fly in before they can be spent
  const int afterShop = Playthrough::Coins();
  // Takes the exchange's 500 out of the rise since the start: had the balance gone from start to
  // start + 600, the label would have to be "+100".
  EXPECT_EQ(daily, "+" + std::to_string(afterShop - start - 500));
  ASSERT_TRUE(game->Tap("CloseShopPanelButton"));

  ASSERT_TRUE(game->Tap("HangarButton"));
  ASSERT_TRUE(game->Tap("Weapon_Cannon"));
  ASSERT_TRUE(game->Tap("Weapon_Cannon"));
  ASSERT_TRUE(game->Tap("BuyButton"));
  EXPECT_EQ(Playthrough::Coins(), afterShop - 600);
  // Buys upgrades until the button goes dead. The price is read before each tap, since the label
  // moves on afterwards. The ASSERT inside also bounds the loop: an upgrade that took no coins
  // would not match its price and would end the test instead of repeating forever.
  while (game->Ui.Find("UpgradeButton")->IsInteractable()) {
    const int before = Playthrough::Coins();
    const std::string price = game->Ui.Find("ItemPrice")->ScriptText();
    ASSERT_TRUE(game->Tap("UpgradeButton"));
    ASSERT_EQ(std::to_string(before - Playthrough::Coins()), price);
  }
  // The label and the level together show that the loop stopped at the top level and not for some
  // other reason.
  EXPECT_EQ(game->Ui.Find("ItemPrice")->ScriptText(), "MAX");
  EXPECT_EQ(PlayerDataManager::Instance->LevelOf(WeaponType::Cannon), 20);
  const int atTop = Playthrough::Coins();
  // The result is ignored on purpose, because a dead button may offer no point to touch; what
  // counts is that the balance stays put.
  game->Tap("UpgradeButton");
  EXPECT_EQ(Playthrough::Coins(), atTop);
  ASSERT_TRUE(game->Tap("CloseItemPanelButton"));
  ASSERT_TRUE(game->Tap("Tab_Paint"));
  ASSERT_TRUE(game->Tap("Paint_MaviMor"));
  ASSERT_TRUE(game->Tap("Paint_MaviMor_Buy"));
  EXPECT_EQ(Playthrough::Coins(), atTop - 150);
  EXPECT_EQ(CustomizeManager::Instance->DataItems().Paint, Paint::MaviMor);
  ASSERT_TRUE(game->Tap("HangarBackButton"));
  game->Wait(0.2f);

  // The first game has to be gone before the second is built. Assigning the new one directly would
  // construct it while the old one still lived, with both using the same Instance pointers.
  game.reset();
  game = std::make_unique<Playthrough>(*Store);
  EXPECT_EQ(Playthrough::Coins(), atTop - 150);
  EXPECT_EQ(CustomizeManager::Instance->DataItems().WeaponType, WeaponType::Cannon);
  EXPECT_EQ(CustomizeManager::Instance->DataItems().Paint, Paint::MaviMor);
  EXPECT_EQ(PlayerDataManager::Instance->LevelOf(WeaponType::Cannon), 20);
  // The weapon choice is also kept in the database's customize object, and after a restart it has
  // to agree with the CustomizeManager.
  EXPECT_EQ(Database::Instance->PlayerCustomizeSO->CurrentWeapon(), WeaponType::Cannon);
}

TEST_F(HangarScreens, TooFewCoinsChangeNothingAndSaySo) {
  Store->SetInt(UserWalletManager::KEY_COIN, 100);  // below every price and the first upgrade
  auto game = std::make_unique<Playthrough>(*Store);
  // Looks the item up through the Database instance at each call and captures nothing, so the same
  // lambda still works after the restart.
  const auto owned = [](Item item) { return Database::Instance->Data_Items().Find(item)->IsPurchased; };
  // Expects a button that can be touched but buys nothing. Waiting first makes sure that a visible
  // notice comes from this tap and not from the refusal before it. The key is added to each
  // message because the checks are shared by three buttons.
  const auto refused = [&game](const char* key) {
    game->Wait(1.8f);  // the last notice has faded
    EXPECT_TRUE(game->Tap(key)) << key;
    EXPECT_EQ(Playthrough::Coins(), 100) << key;
    EXPECT_GT(game->Ui.Find("NotEnoughCoinsNotice")->Box().GroupAlpha(), 0.0f) << key;
  };
  ASSERT_TRUE(game->Tap("HangarButton"));
  ASSERT_TRUE(game->Tap("Weapon_Cannon"));
  ASSERT_TRUE(game->Tap("Weapon_Cannon"));
  refused("BuyButton");
  EXPECT_FALSE(owned(Item::Weapon_Cannon));
  ASSERT_TRUE(game->Tap("CloseItemPanelButton"));
  ASSERT_TRUE(game->Tap("Weapon_Minigun"));
  ASSERT_TRUE(game->Tap("Weapon_Minigun"));
  // No purchase comes before this one: the Minigun is upgraded straight away, and its level must
  // still be 1 afterwards.
  refused("UpgradeButton");
  EXPECT_EQ(PlayerDataManager::Instance->LevelOf(WeaponType::Minigun), 1);
  ASSERT_TRUE(game->Tap("CloseItemPanelButton"));
  ASSERT_TRUE(game->Tap("Tab_Paint"));
  ASSERT_TRUE(game->Tap("Paint_MaviMor"));
  refused("Paint_MaviMor_Buy");
  EXPECT_FALSE(owned(Item::Paint_MaviMor));
  game.reset();
  game = std::make_unique<Playthrough>(*Store);
  EXPECT_EQ(Playthrough::Coins(), 100);
  EXPECT_FALSE(owned(Item::Weapon_Cannon));
  EXPECT_FALSE(owned(Item::Paint_MaviMor));
}

TEST_F(HangarScreens, AStatRowsBubbleOpensOnItsTapAndClosesOnATapElsewhere) {
  Playthrough game(*Store);
  // Gives one flag per row, so a single comparison shows both that the right bubble opened and
  // that the others are closed. The bubble is reached through its row's transform, which finds it
  // even while it is hidden.
  const auto bubbles = [&game] {
    std::vector<bool> shown;
    for (int row = 0; row < 3; ++row) {
      const Widget* widget = game.Ui.Find("RobotStat_" + std::to_string(row));
      shown.push_back(widget->GetTransform().Find("InfoBubble")->Object().ActiveInHierarchy());
    }
    return shown;
  };
  ASSERT_TRUE(game.Tap("HangarButton"));
  EXPECT_EQ(bubbles(), (std::vector<bool>{false, false, false}));
  ASSERT_TRUE(game.Tap("RobotStat_1"));
  EXPECT_EQ(bubbles(), (std::vector<bool>{false, true, false}));
  ASSERT_TRUE(game.Tap("RobotStat_2"));
  EXPECT_EQ(bubbles(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(game.Ui.Find("InfoBubbleText")->ScriptText().empty());
  // Tap needs a widget's name, and here a bare point on the screen is wanted, so the same press,
  // pause and release are pushed by hand.
  game.Ui.Input().Push(InputEvent::Down(1, {760.0f, 400.0f}));  // the robot on its stage
  game.Wait(0.05f);
  game.Ui.Input().Push(InputEvent::Up(1, {760.0f, 400.0f}));
  game.Wait(0.1f);
  EXPECT_EQ(bubbles(), (std::vector<bool>{false, false, false}));
}

TEST_F(HangarScreens, AnItemPanelRowsBubbleKeepsClearOfTheDescriptionAndOnTheScreen) {
  Playthrough game(*Store);
  ASSERT_TRUE(game.Tap("HangarButton"));
  ASSERT_TRUE(game.Tap("Weapon_Cannon"));
  ASSERT_TRUE(game.Tap("Weapon_Cannon"));
  // Measured once, before a bubble is opened, and used for all four rows.
  const Rect about = game.Ui.Find("ItemInfo")->Box().ScreenRect();
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(game.Tap("ItemStat_" + std::to_string(row)));
    const Widget* stat = game.Ui.Find("ItemStat_" + std::to_string(row));
    const Rect bubble = stat->GetTransform().Find("InfoBubble")->Object().Get<RectTransform>()->ScreenRect();
    // The product is the area the two rectangles share. Rectangles that only touch share no area
    // and pass, while an overlap of 10 by 40 gives 400 and fails.
    EXPECT_LE(bubble.Intersect(about).Width * bubble.Intersect(about).Height, 0.0f) << "the description stays readable";
    EXPECT_TRUE(bubble.Inside({0.0f, 0.0f, 1280.0f, 720.0f})) << "on the screen";
  }
}

TEST_F(HangarScreens, EveryCardIconShowsItsWholePartWithAMargin) {
  Playthrough game(*Store);
  ASSERT_TRUE(game.Tap("HangarButton"));
  for (const char* tab : {"Tab_Head", "Tab_LowerBody", "Tab_Weapon", "Tab_Equipment"}) ASSERT_TRUE(game.Tap(tab));
  int booths = 0;
  for (Transform* booth : game.Game.Find("ItemStudio")->GetTransform().Children()) {
    const Camera* eye = booth->Find("IconCamera")->Object().Get<Camera>();
    // Grows around each projected vertex of one booth, so it ends as the box the part fills in its
    // icon.
    Bounds seen;  // in the picture, 0 to 1 across
    for (Transform* child : booth->Children()) {
      // The backdrop would stretch the box far beyond the part, and the camera is no part of the
      // picture.
      if (child->Object().Name == "IconCamera" || child->Object().Name == "IconBackdrop") continue;
      for (const MeshRenderer* renderer : child->Object().GetAllInChildren<MeshRenderer>()) {
        // Vertices are stored in the mesh's own space. The matrix, with a fourth component of 1 so
        // that its translation applies, takes them to the world, and the camera then maps them
        // into a picture of aspect 1.
        const Matrix4 toWorld = renderer->GetTransform().LocalToWorld();
        for (const MeshVertex& vertex : renderer->MeshSource()->Get().Vertices)
          seen.Encapsulate(eye->WorldToViewport(Vector3(toWorld * Vector4(vertex.Position, 1.0f)), 1.0f));
      }
    }
    const std::string name = booth->Object().Name;
    // A part spanning 0.1 to 0.85 across and 0.3 to 0.6 up passes: its lowest edge is above 0.05,
    // its highest below 0.95, and its longer side measures 0.75. Only the longer side has to reach
    // 0.6, since a long thin part can't fill both.
    EXPECT_GE(std::min(seen.Min.x, seen.Min.y), 0.05f) << name;
    EXPECT_LE(std::max(seen.Max.x, seen.Max.y), 0.95f) << name;
    EXPECT_GE(std::max(seen.Size().x, seen.Size().y), 0.6f) << name << " fills its picture";
    ++booths;
  }
  // Keeps the walk from passing on too few booths. The number is the enum value of Paint_BeyazGri,
  // so changing the order of Item changes what is expected here.
  EXPECT_EQ(booths, static_cast<int>(Item::Paint_BeyazGri));
}

TEST_F(HangarScreens, TheFreeSpinAndAnAdSpinEachPayTheirPieceOnce) {
  Playthrough game(*Store);
  ASSERT_TRUE(game.Tap("WheelButton"));
  // The first pass uses the free spin and the second one pays with an ad, which the presenter set
  // up in Playthrough finishes at once.
  for (int spin = 0; spin < 2; ++spin) {
    const int before = Playthrough::Coins();
    ASSERT_TRUE(game.Tap("SpinButton")) << spin;
    game.Wait(6.0f);
    // Read before the claim, while the panel still shows it, and compared with what the wallet
    // gained: a rise of 50 must read "+50 COINS".
    const std::string prize = game.Ui.Find("WheelPrize")->ScriptText();
    ASSERT_TRUE(game.Tap("ClaimPrizeButton"));
    EXPECT_FALSE(game.Tap("ClaimPrizeButton"));  // the claim closes with the payment
    EXPECT_EQ("+" + std::to_string(Playthrough::Coins() - before) + " COINS", prize);
  }
}

TEST_F(HangarScreens, WhatTheShopTheWheelAndAQuestPaySurvivesARestart) {
  auto game = std::make_unique<Playthrough>(*Store);
  ASSERT_TRUE(game->Tap("ShopButton"));
  ASSERT_TRUE(game->Tap("CoinPack_0"));
  ASSERT_TRUE(game->Tap("ConfirmExchangeButton"));
  ASSERT_TRUE(game->Tap("DailyRewardButton"));
  game->Wait(3.0f);
  // Unlike in the purchase test, this is read after the claim, so it holds the state of the offer
  // that the next run must show again.
  const std::string daily = game->Ui.Find("DailyRewardButton")->ScriptText();
  ASSERT_TRUE(game->Tap("CloseShopPanelButton"));
  ASSERT_TRUE(game->Tap("WheelButton"));
  ASSERT_TRUE(game->Tap("SpinButton"));
  game->Wait(6.0f);
  ASSERT_TRUE(game->Tap("ClaimPrizeButton"));
  ASSERT_TRUE(game->Tap("CloseWheelPanelButton"));
  ASSERT_TRUE(game->Tap("ProfileCard"));
  // Stands in for typing: the field gets its text, and raising Changed tells the listeners, which
  // setting Text directly is not relied on to do.
  game->Ui.Find("NicknameField")->Object().Get<TextField>()->Text = "Rivet";
  game->Ui.Find("NicknameField")->Object().Get<TextField>()->Changed.Raise("Rivet");
  ASSERT_TRUE(game->Tap("ApplyNameButton"));
  ASSERT_TRUE(game->Tap("CloseProfilePanelButton"));
  ASSERT_TRUE(game->Tap("QuestsButton"));
  ASSERT_TRUE(game->Tap("Quest_ChangeNickname_Claim"));
  // Lets the flying coins land before the balances are noted and the game is torn down.
  game->Wait(3.0f);
  const int coins = Playthrough::Coins(), gems = Playthrough::Gems();
  game.reset();
  game = std::make_unique<Playthrough>(*Store);
  EXPECT_EQ(Playthrough::Coins(), coins);
  EXPECT_EQ(Playthrough::Gems(), gems);
  ASSERT_TRUE(game->Tap("QuestsButton"));
  EXPECT_FALSE(game->Tap("Quest_ChangeNickname_Claim")) << "a claimed quest stays claimed";
  ASSERT_TRUE(game->Tap("CloseQuestPanelButton"));
  ASSERT_TRUE(game->Tap("ShopButton"));
  ASSERT_NE(game->Ui.Find("DailyRewardButton"), nullptr);
  EXPECT_EQ(game->Ui.Find("DailyRewardButton")->ScriptText(), daily) << "the day's offer goes on where it was";
}

TEST_F(HangarScreens, EveryQuestTheGameAdvancesHasACardAndNoOtherDoes) {
  Playthrough game(*Store);
  std::set<QuestType> cards;
  // A set keeps each type once, so the size checked below counts distinct quests and not cards.
  for (Quest* quest : game.Game.FindAll<Quest>(true)) cards.insert(quest->Data().QuestType);
  for (QuestType advanced : {QuestType::ChangeNickname, QuestType::KBXR10, QuestType::KBXR10000, QuestType::KTSLA100,
                             QuestType::FFAKill1, QuestType::TeamDeathmatchKill1000, QuestType::FKTD100,
                             QuestType::MVPFFA1, QuestType::UBXR20, QuestType::UMGN2}) {
    EXPECT_TRUE(cards.count(advanced)) << Quest::KeyOf(advanced);
  }
  for (QuestType idle : {QuestType::MPVFFA50, QuestType::MOSTDMG100, QuestType::KMNGU10, QuestType::FKTD50}) {
    EXPECT_FALSE(cards.count(idle)) << Quest::KeyOf(idle);
  }
  // Catches a card for a type that neither list above names.
  EXPECT_EQ(cards.size(), 63u);
  // A finished quest is claimed through its card once.
  ASSERT_TRUE(game.Tap("ProfileCard"));
  game.Ui.Find("NicknameField")->Object().Get<TextField>()->Text = "Rivet";
  game.Ui.Find("NicknameField")->Object().Get<TextField>()->Changed.Raise("Rivet");
  ASSERT_TRUE(game.Tap("ApplyNameButton"));
  ASSERT_TRUE(game.Tap("CloseProfilePanelButton"));
  ASSERT_TRUE(game.Tap("QuestsButton"));
  const int before = Playthrough::Coins();
  ASSERT_TRUE(game.Tap("Quest_ChangeNickname_Claim"));
  // A second payment is ruled out twice: the button can no longer be touched, and the balance has
  // risen by a single reward of 50.
  EXPECT_FALSE(game.Tap("Quest_ChangeNickname_Claim"));
  EXPECT_EQ(Playthrough::Coins(), before + 50);
}

TEST_F(HangarScreens, ALongRunOfRandomTapsNeverCrashesNorGoesNegativeNorStrands) {
  Playthrough game(*Store);
  // The fixed seed repeats the same choices on each run, so a failure can be reproduced from the
  // tap number in its message.
  Random chance(11);
  // The backdrop and close button names below are built from these, as in "ShopPanelBackdrop" and
  // "CloseShopPanelButton". A new modal has to follow that pattern and be listed here to be
  // covered.
  const std::vector<std::string> modals{"ShopPanel", "WheelPanel",       "QuestPanel",
                                        "ItemPanel", "GemExchangePanel", "ProfilePanel"};
  for (int tap = 0; tap < 400; ++tap) {
    std::vector<std::string> names;
    for (const WidgetInfo& shown : game.Ui.Shown()) {
      if (shown.Interactable && shown.Name != "Showroom" && shown.Name != "BattleButton") names.push_back(shown.Name);
    }
    // With nothing left to touch the player would be stuck, and there would be no name to draw.
    ASSERT_FALSE(names.empty());
    game.Tap(names[static_cast<std::size_t>(chance.Range(0, static_cast<int>(names.size())))]);
    ASSERT_GE(Playthrough::Coins(), 0);
    ASSERT_GE(Playthrough::Gems(), 0);
    // Being somewhere means that the hangar's title or a modal's backdrop is found; having a way
    // back means that the hangar's back button or some modal's close button can be touched. With
    // modals stacked, one reachable button is enough.
    bool open = game.Ui.Find("HangarTitle") != nullptr;
    bool back = game.Ui.TapPoint("HangarBackButton").has_value();
    for (const std::string& modal : modals) {
      open = open || game.Ui.Find(modal + "Backdrop");
      back = back || game.Ui.TapPoint("Close" + modal + "Button");
    }
    ASSERT_TRUE(!open || back) << "no way back after tap " << tap;
  }
}

}  // namespace
}  // namespace Gearvolt
