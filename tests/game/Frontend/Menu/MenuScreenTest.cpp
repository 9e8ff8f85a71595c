/*
 * Exercises the menu's battle button, map cards, main screen and way back to the lobby, each in a
 * world built for the test. Tests raise clicks or shared events, run frames where something is
 * animated or delayed, then read the scene objects. Energy and wallet come in as callbacks over
 * local variables, so a test sets the state simply by changing them. Listeners on shared events
 * are removed in teardown, because those events outlive a fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/ShopEvents.h"
#include "game/Data/Events/UIEvents.h"
#include "game/Frontend/Menu/BattleButtonHandler.h"
#include "game/Frontend/Menu/MainMenu_UIManager.h"
#include "game/Frontend/Menu/SceneNavigation.h"
#include "game/Frontend/Menu/UI_Button_MapSelecter.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

void RunFor(World& world, float seconds) {
  // Stopping 1e-4 early keeps float rounding from adding a frame, so 0.1 seconds is 6 frames.
  for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f) world.Frame(1.0f / 60.0f);
}

TEST(BattleButtonTest, OpensTheLobbyOnlyWithAMatchsEnergy) {
  // Each pass gets its own world, since the click leaves panels switched and the second pass must
  // start from the same layout.
  for (bool energy : {true, false}) {
    World world;
    BattleButtonParts parts;
    world.BuildWhole([&] {
      parts.Button = world.Create("Battle").Add<Button>();
      for (Handle<SceneObject>* panel :
           {&parts._lobbyGameobject, &parts._adIcon, &parts._energyAddPanel, &parts._resourcesPanel}) {
        *panel = world.Create("Panel");
      }
      // The lobby and the energy panel start hidden while the resources panel stays visible. With
      // energy the click must therefore swap resources for the lobby; without it the resources
      // stay and the energy panel joins them.
      parts._lobbyGameobject->SetActive(false);
      parts._energyAddPanel->SetActive(false);
      parts.IsEnergyAvailable = [&energy] { return energy; };
      world.Create("Handler").Add<BattleButtonHandler>(parts);
    });
    // The ad icon must be right after one frame, before the button is touched.
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(parts._adIcon->ActiveSelf(), !energy);
    parts.Button->Clicked.Raise();
    EXPECT_EQ(parts._lobbyGameobject->ActiveSelf(), energy);
    EXPECT_EQ(parts._resourcesPanel->ActiveSelf(), !energy);
    EXPECT_EQ(parts._energyAddPanel->ActiveSelf(), !energy);
  }
}

TEST(BattleButtonTest, ARefillHidesTheAdIconAtOnce) {
  World world;
  bool energy = false;
  SceneObject& icon = world.Create("AdIcon");
  // The handler has to work with the button and the other panels left null; only the icon and the
  // energy callback matter here.
  auto& handler = world.Create("Handler").Add<BattleButtonHandler>(
      BattleButtonParts{.Button = nullptr,
                        ._lobbyGameobject = nullptr,
                        ._adIcon = icon,
                        ._energyAddPanel = nullptr,
                        ._resourcesPanel = nullptr,
                        .IsEnergyAvailable = [&energy] { return energy; }});
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(icon.ActiveSelf());
  energy = true;
  // Changing the variable tells the handler nothing. The call makes it ask the callback again, and
  // the icon is checked with no frame in between.
  handler.CheckEnergy();
  EXPECT_FALSE(icon.ActiveSelf());
}

/// The lobby's three cards, Depo chosen by default.
class MapCardsTest : public ::testing::Test {
 protected:
  MapCardsTest() {
    UIEvents::OnMapChanged.Add(this, 1, [this](Map map) { chosen.push_back(map); });
    world.BuildWhole([this] {
      // Cards are stored in this order, so index 0 is Depo, 1 is Island and 2 is Sumo in the tests
      // below.
      for (Map map : {Map::Depo, Map::Island, Map::Sumo}) {
        SceneObject& card = world.Create("Card");
        Card made{&world.Create("Button", &card.GetTransform()).Add<Button>(),
                  &world.Create("Picture", &card.GetTransform()).Add<Image>(Plate{Color::White()}),
                  &world.Create("Frame", &card.GetTransform()).Add<Image>(), &card};
        card.Add<UI_Button_MapSelecter>(MapSelecterDesign{._currentMap = map,
                                                          ._isDefaultMap = map == Map::Depo,
                                                          ._selectedFrameSprite = Plate{Color::Hex(0xFFC933)},
                                                          ._deselectedFrameSprite = Plate{Color::Hex(0x22305A)}},
                                        MapSelecterParts{*made.Tap, *made.Picture, *made.Frame});
        cards.push_back(made);
      }
    });
  }
  void TearDown() override { UIEvents::OnMapChanged.Remove(this, 1); }

  struct Card {
    Button* Tap;
    Image* Picture;
    Image* Frame;
    SceneObject* Root;
  };

  // Demands that the card at index has the chosen look and that the others have the deselected
  // one, so two chosen cards fail as surely as none. The chosen card is opaque at scale 1.06; the
  // rest are at alpha 0.55 and scale 0.94. Call it after the restyle has had time to finish.
  void ExpectChosen(std::size_t index) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const bool on = i == index;
      EXPECT_FLOAT_EQ(cards[i].Picture->Look.Face.A, on ? 1.0f : 0.55f) << i;
      EXPECT_FLOAT_EQ(cards[i].Root->GetTransform().LocalScale().x, on ? 1.06f : 0.94f) << i;
      EXPECT_EQ(cards[i].Frame->Look.Face, on ? Color::Hex(0xFFC933) : Color::Hex(0x22305A)) << i;
    }
  }

  World world;
  std::vector<Card> cards;
  std::vector<Map> chosen;
};

TEST_F(MapCardsTest, TheDefaultIsChosenAtStartAndATapChoosesAnother) {
  RunFor(world, 0.3f);
  // The default card announces itself exactly once without a tap, so listeners learn the starting
  // map the same way as later ones.
  EXPECT_EQ(chosen, std::vector<Map>{Map::Depo});
  ExpectChosen(0);
  cards[2].Tap->Clicked.Raise();
  RunFor(world, 0.1f);
  cards[1].Tap->Clicked.Raise();  // a second choice midway through the first restyle
  RunFor(world, 0.3f);
  // Sumo is given up 0.1 seconds into its restyle, yet it is still reported. Its card must turn
  // round midway and settle at the deselected look, not stop in between or finish growing.
  EXPECT_EQ(chosen, (std::vector<Map>{Map::Depo, Map::Sumo, Map::Island}));
  ExpectChosen(1);
}

/// The menu screen over a wallet of our own.
class MainMenuScreenTest : public ::testing::Test {
 protected:
  // Builds the screen and runs one frame, after which the labels show the wallet. The tests call
  // it themselves, so they can set the wallet fields first. The result belongs to the world and
  // must not be used after it.
  MainMenu_UIManager& Build() {
    MainMenu_UIManager* made = nullptr;
    world.BuildWhole([this, &made] {
      coinLabel = &world.Create("Coins").Add<Label>();
      gemLabel = &world.Create("Gems").Add<Label>();
      gemPanel = &world.Create("GemPanel");
      gemPanel->SetActive(false);
      menu = &world.Create("Menu");
      warning = &world.Create("Warning").Add<CanvasGroup>();
      // Starts invisible, so the warning's alpha rises only if the screen raises it.
      warning->Alpha = 0.0f;
      made = &world.Create("UI").Add<MainMenu_UIManager>(MainMenuDesign{},
                                                         MainMenuParts{._coinTxt = *coinLabel,
                                                                       ._coinHangarTxt = nullptr,
                                                                       ._mainMenuCoinPanel = world.Create("CoinPanel"),
                                                                       ._gemValue = *gemLabel,
                                                                       ._gemPanel = *gemPanel,
                                                                       ._mainMenuObject = *menu,
                                                                       ._imageNotEnoughCoin = *warning,
                                                                       .Wallet = {.Coin = [this] { return coins; },
                                                                                  .Gem = [this] { return gems; },
                                                                                  .SetCoin = nullptr,
                                                                                  .CoinChanged = &coinChanged,
                                                                                  .GemChanged = &gemChanged}});
    });
    world.Frame(1.0f / 60.0f);
    return *made;
  }

  World world;
  int coins = 1250, gems = 40;
  Event<int> coinChanged, gemChanged;
  Label* coinLabel = nullptr;
  Label* gemLabel = nullptr;
  SceneObject* gemPanel = nullptr;
  SceneObject* menu = nullptr;
  CanvasGroup* warning = nullptr;
};

TEST_F(MainMenuScreenTest, ShowsTheWalletAndFollowsIt) {
  Build();
  EXPECT_EQ(coinLabel->Text, "1250");
  EXPECT_EQ(gemLabel->Text, "40");
  // The coins field still holds 1250 here, so a label that asked the wallet again would fail: it
  // must show the amount the event carries.
  coinChanged.Raise(90);
  gemChanged.Raise(7);
  EXPECT_EQ(coinLabel->Text, "90");
  EXPECT_EQ(gemLabel->Text, "7");
}

TEST_F(MainMenuScreenTest, AGemShortageSwapsTheMenuForTheGemPanel) {
  Build();
  int invoked = 0;
  // The listener is bound to the menu object, which the same shortage hides; it must still be
  // called, and only once.
  MainMenu_UIManager::Instance->_onGemRequired.Add<SceneObject>(*menu, [&invoked](SceneObject&) { ++invoked; });
  ShopEvents::OnGemRequired.Raise();
  EXPECT_TRUE(gemPanel->ActiveSelf());
  EXPECT_FALSE(menu->ActiveSelf());
  EXPECT_EQ(invoked, 1);
}

TEST_F(MainMenuScreenTest, AFailedPurchaseShowsTheWarningAndASecondRestartsIt) {
  Build();
  HangarEvents::OnPurchaseFailed.Raise();
  EXPECT_FLOAT_EQ(warning->Alpha, 1.0f);
  // The warning holds for two seconds and then fades, so at 2.4 seconds it is partway. The wide
  // bounds leave the exact curve free.
  RunFor(world, 2.4f);
  const float fading = warning->Alpha;
  EXPECT_LT(fading, 0.9f);
  EXPECT_GT(fading, 0.1f);
  HangarEvents::OnPurchaseFailed.Raise();
  EXPECT_FLOAT_EQ(warning->Alpha, 1.0f);
  // This is 4.3 seconds after the first failure, when its fade would be long over. Full alpha here
  // means the second failure replaced the first run instead of playing alongside it. One more
  // second, 2.9 after the restart, is enough for the fade to end.
  RunFor(world, 1.9f);
  EXPECT_FLOAT_EQ(warning->Alpha, 1.0f) << "the new warning waits its full two seconds";
  RunFor(world, 1.0f);
  EXPECT_FLOAT_EQ(warning->Alpha, 0.0f);
}

TEST_F(MainMenuScreenTest, ASecondMenuManagerGoesAway) {
  MainMenu_UIManager& first = Build();
  SceneObject& second = world.Create("Second");
  second.Add<MainMenu_UIManager>(MainMenuDesign{}, MainMenuParts{});
  // The newcomer's object is looked for only after a frame, so its removal may wait until then.
  // The reference to it is not used past this point.
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(MainMenu_UIManager::Instance.Get(), &first);
  EXPECT_EQ(world.Find("Second"), nullptr);
}

TEST(SceneNavigationTest, BackToLobbyReloadsTheMenuWhileEnabled) {
  World world;
  int loads = 0;
  // Stands in for the real menu scene and only counts, so a reload leaves the rest of the world's
  // behaviour out of the test.
  world.Scenes().Register("MainMenu", [&loads](World&) { ++loads; });
  Button& button = world.Create("Home").Add<Button>();
  world.Create("Back").Add<BackToLobby>(button).SetEnabled(false);
  button.Clicked.Raise();
  // The count is read after a few frames, so that a load carried out on a later frame would be
  // noticed too.
  RunFor(world, 0.1f);
  EXPECT_EQ(loads, 0);
  world.Find("Back")->Get<BackToLobby>()->SetEnabled(true);
  button.Clicked.Raise();
  RunFor(world, 0.1f);
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace Gearvolt
