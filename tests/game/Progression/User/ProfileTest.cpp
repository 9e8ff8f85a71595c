/*
 * Builds the menu's profile panel with its wallet, name field, avatar picker and labels, then
 * works it as a player would. Type and the button events feed the managers, and the tests read the
 * result from the profile data, the widgets and the store. Open replaces the whole world and all
 * the widget pointers, so nothing fetched before it may be used after it. A frame runs before each
 * Kill that must keep a change, as Kill drops what was not committed.
 */
#include "game/Progression/User/ProfileManager.h"

#include "EconomyBoot.h"
#include "game/Data/Events/QuestEvents.h"
#include "game/Progression/Market/CoinSplashManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "game/Progression/User/AvatarPickManager.h"
#include "game/Progression/User/ButtonAvatarClicker.h"
#include "game/Progression/User/ProfileView.h"

namespace Gearvolt {
namespace {

/// The menu's profile panel with a name field, its card and a picker of four avatars.
class ProfileTest : public EconomyBoot {
 protected:
  // Handlers on the static event outlive a world, so this one is removed in TearDown.
  ProfileTest() {
    QuestEvents::OnQuestProgress.Add(this, 1, [this](QuestType quest, int) { Quests.push_back(quest); });
  }
  void TearDown() override { QuestEvents::OnQuestProgress.Remove(this, 1); }

  ProfileManager& Open(int walletCoins = 120) {
    ProfileManager* profile = nullptr;
    Boot([&](World& world) {
      Wallet = &world.Create("Wallet").Add<UserWalletManager>(*Store);
      SceneObject& panel = world.Create("Profile");
      Field = &UiBuild::Add<TextField>(panel, "NicknameField");
      Apply = &UiBuild::Add<Button>(panel, "ApplyNameButton");
      profile = &panel.Add<ProfileManager>(*Store, ProfileDesign{Field, Apply, nullptr});
      Card = &UiBuild::Add<Label>(panel, "PlayerName");
      Coins = &UiBuild::Add<Label>(panel, "ProfileCoins");
      ProfileViewDesign view;
      view._txtCoin = Coins;
      view._txtNickname_MainMenu = Card;
      panel.Add<ProfileView>(view);
      Pick = &UiBuild::Add<Button>(panel, "PickAvatarButton");
      AvatarPickDesign picker;
      picker._btnPick = Pick;
      picker._imageAvatarMain = Main = &UiBuild::Add<Image>(panel, "CardAvatar");
      Buttons.clear();
      for (int i = 0; i < 4; ++i) {
        Image& face = UiBuild::Add<Image>(panel, "Avatar_" + std::to_string(i));
        // Avatar i has texture 100 + i, which lets a test tell from an id which face is shown: 103
        // is avatar 3.
        face.Texture = {TextureRef::Kind::Image, static_cast<std::uint32_t>(100 + i)};
        face.Object().Add<Button>();
        Buttons.push_back(&face.Object().Add<ButtonAvatarClicker>(
            AvatarButtonDesign{i, &UiBuild::Node(face.Object(), "Highlight").Object()}));
        picker._avatars.emplace_back(face);
      }
      panel.Add<AvatarPickManager>(picker);
    });
    GetWorld().Frame(Frame);
    // The default is set once the panel is running, and the profile is expected to show it.
    Wallet->SetDefaultCoin(walletCoins);
    return *profile;
  }

  // Setting the text alone tells nobody; the Changed event is what makes the panel check the name.
  void Type(const std::string& name) {
    Field->Text = name;
    Field->Changed.Raise(Field->Text);
  }

  UserWalletManager* Wallet = nullptr;
  TextField* Field = nullptr;
  Button* Apply = nullptr;
  Button* Pick = nullptr;
  Label* Card = nullptr;
  Label* Coins = nullptr;
  Image* Main = nullptr;
  std::vector<ButtonAvatarClicker*> Buttons;
  std::vector<QuestType> Quests;
};

TEST_F(ProfileTest, AFirstRunIsAGearAgentWithTheWalletsCoins) {
  ProfileManager& profile = Open();
  EXPECT_EQ(profile.Data().Nickname, "GearAgent");
  EXPECT_EQ(profile.Data().Level, 1);
  EXPECT_EQ(profile.Data().Coin, 120);
  EXPECT_EQ(profile.Data().AvatarIndex, 0);
  EXPECT_EQ(Card->Text, "GearAgent");
  EXPECT_TRUE(Store->HasKey(ProfileManager::KEY_DATA_PROFILE));
  // A saved profile shows the wallet's balance, not the one it was saved with.
  Kill();
  // Written after Kill, because Kill replaces the store with a new one.
  Store->SetInt(UserWalletManager::KEY_COIN, 777);
  // The saved 777 wins over the default of 120 that Open sets.
  EXPECT_EQ(Open().Data().Coin, 777);
  EXPECT_EQ(Coins->Text, "777");
}

TEST_F(ProfileTest, ANicknameOfOneToThirteenCharactersIsAppliedAndKept) {
  Open();
  struct Case {
    const char* Text;
    bool Applies;
  };
  // The limit counts characters and not bytes. The last name has 13 characters, four of them two
  // bytes long in UTF-8, so 17 bytes must still pass; the one before it has 15 characters.
  for (const Case c : {Case{"", false}, Case{"Abcdefghijklmn", false}, Case{"Abcdefghijklm", true},
                       Case{"Zoë_Ünal_Çiğdem", false}, Case{"Zoë_Ünal_Çiğd", true}}) {
    Type(c.Text);
    EXPECT_EQ(Apply->Interactable, c.Applies) << c.Text;
  }
  Type("Ripley");
  Apply->Clicked.Raise();
  Type("Ripley 2");
  Apply->Clicked.Raise();
  // Each applied name advances the quest, the second rename as well as the first.
  EXPECT_EQ(std::count(Quests.begin(), Quests.end(), QuestType::ChangeNickname), 2);
  EXPECT_EQ(Card->Text, "Ripley 2");
  GetWorld().Frame(Frame);
  Kill();
  EXPECT_EQ(Open().Data().Nickname, "Ripley 2");
}

TEST_F(ProfileTest, ThePickButtonStoresTheTouchedAvatar) {
  ProfileManager& profile = Open();
  EXPECT_EQ(Main->Texture.Id, 100u);
  Buttons[3]->TryToHover();
  EXPECT_TRUE(Buttons[3]->IsHovered());
  EXPECT_EQ(profile.Data().AvatarIndex, 0) << "touching only marks";
  Pick->Clicked.Raise();
  EXPECT_EQ(profile.Data().AvatarIndex, 3);
  EXPECT_EQ(Main->Texture.Id, 103u);
  // A new mark takes the old one away, but without the pick button the stored avatar stays 3.
  Buttons[1]->TryToHover();
  EXPECT_TRUE(Buttons[1]->IsHovered());
  EXPECT_FALSE(Buttons[3]->IsHovered());
  EXPECT_EQ(profile.Data().AvatarIndex, 3);
  GetWorld().Frame(Frame);
  Kill();
  Open();
  EXPECT_EQ(Main->Texture.Id, 103u);
  // After a relaunch the stored avatar is both shown and marked; the mark on avatar 1 was never
  // stored.
  EXPECT_TRUE(Buttons[3]->IsHovered());
}

TEST_F(ProfileTest, ALandedSplashCoinRewritesTheProfile) {
  Open(50);
  SceneObject& menu = GetWorld().Create("Splash");
  menu.Add<CoinSplashManager>(CoinSplashDesign{});  // no images: the rise lands at once
  GetWorld().Frame(Frame);
  Wallet->SetCoin(80);
  // The saved text itself is searched, so a balance that changed just in memory or on the label
  // would not pass.
  EXPECT_NE(Store->GetString(ProfileManager::KEY_DATA_PROFILE).find("\"Coin\":80"), std::string::npos);
}

}  // namespace
}  // namespace Gearvolt
