// The boot scene as the program opens it, on the embedded services over a copy of the shipped
// configuration: it reaches the menu, stops at the update panel for an older build, and shows
// what failed with a retry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/Embedded/EmbeddedServices.h"
#include "content/Scenes/SceneCatalog.h"
#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Data/Database.h"
#include "game/Frontend/Startup/AppVersionChecker.h"
#include "game/Frontend/Startup/Authenticator.h"
#include "game/Frontend/Startup/GlobalNotification.h"
#include "game/Progression/Ads/AdMobManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

/// The shipped configuration copied into a folder of the test's own, with one text replaced.
class ConfigCopy {
 public:
  // Without arguments the files are copied unchanged. Otherwise the first match in each file is
  // replaced, and a file without a match is copied as it is.
  ConfigCopy(const std::string& from = {}, const std::string& to = {}) {
    static int made = 0;
    // The process id keeps parallel runs apart, and the counter keeps copies within one process
    // apart.
    _path = std::filesystem::temp_directory_path() /
            ("gearvolt-boot-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(_path);
    for (const char* file : {"balancing.json", "offers.json"}) {
      std::ifstream in(std::string(GEARVOLT_SHIPPED_CONFIG_DIR) + "/" + file);
      std::stringstream text;
      text << in.rdbuf();
      std::string content = text.str();
      // An empty text would be found at position 0, so it is treated as no match.
      if (const auto at = from.empty() ? std::string::npos : content.find(from); at != std::string::npos) {
        content.replace(at, from.size(), to);
      }
      // The stream is a temporary that closes at the end of the statement, so the file is fully
      // written before services read it.
      std::ofstream(_path / file) << content;
    }
  }
  // The folder goes with this object, so a test declares it before the game that reads from it.
  ~ConfigCopy() { std::filesystem::remove_all(_path); }
  [[nodiscard]] std::string Path() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

/// The program's wiring around one world: saves, services, links and the scenes.
class BootedGame {
 public:
  // The order matters: the services open over the store and the world, their pointers fill the
  // bundle, and only then are the scenes registered with it and the first one loaded. Nothing
  // boots until Run steps the world.
  explicit BootedGame(const ConfigCopy& config) {
    // A fixed seed keeps the embedded services' draws the same from run to run.
    auto opened = EmbeddedServices::Open({.ConfigDir = config.Path(), .Seed = 5}, *_store, Game);
    EXPECT_TRUE(opened) << opened.Error();
    _online = std::move(opened.Value());
    _services.Store = _store.get();
    _services.Ui = &Ui;
    _services.Online = {&_online->SignIn(), &_online->GameAnalytics(), &_online->Configuration(),
                        &_online->Offers(), &_online->Matchmaking(),   &_online->Ads(),
                        &_online->Web()};
    _services.Links.StorePage = "https://store.example/gearvolt";
    // Links and quits are recorded instead of carried out, so a test can check them.
    _services.OpenLink = [this](const std::string& url) { Opened.push_back(url); };
    _services.Quit = [this] { ++Quits; };
    SceneCatalog::RegisterAll(Game, _services);
    Game.Scenes().Load(SceneCatalog::FirstScene());
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Game.Frame(1.0f / 60.0f);
  }
  [[nodiscard]] bool On(const char* scene) { return Game.Scenes().Find(scene) != nullptr; }
  template <class W>
  W& Widget(const char* name) {
    // The search takes true so that hidden widgets, such as a closed panel's button, are found as
    // well.
    for (W* widget : Game.FindAll<W>(true)) {
      if (widget->Name() == name) return *widget;
    }
    ADD_FAILURE() << "no " << name;
    // A reference cannot be null, so a missing widget ends the test by an exception after its name
    // is reported.
    throw std::runtime_error(name);
  }

  std::vector<std::string> Opened;
  int Quits = 0;

 private:
  std::unique_ptr<KeyValueStore> _store = KeyValueStore::InMemory();
  std::unique_ptr<EmbeddedServices> _online;
  GameServices _services;

 public:
  /// Last, so that it goes first: what its objects save on the way out reaches a live store.
  World Game;
  // Built over the world, so it comes after it and is destroyed just before it.
  UiSystem Ui{Game};
};

class BootScene : public ::testing::Test {
 protected:
  BootScene() {
    // Drops log output for the length of each test. TearDown puts the default sink back.
    Log::SetSink([](LogLevel, std::string_view) {});
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    // A static flag that the older-build test leaves raised. Left so, it would carry over into the
    // next test's boot.
    AppVersionChecker::IsUpdateNeeded = false;
  }
};

TEST_F(BootScene, AFreshGameReachesTheMenuKeepingItsManagersAndFillsItsAdPool) {
  ASSERT_STREQ(SceneCatalog::FirstScene(), SceneCatalog::Boot);
  ConfigCopy config;
  BootedGame game(config);
  game.Run(0.5f);
  EXPECT_TRUE(game.On(SceneCatalog::MainMenu));
  EXPECT_FALSE(game.On(SceneCatalog::Boot));
  ASSERT_TRUE(Database::Instance);
  ASSERT_TRUE(AdMobManager::HasInstance());
  ASSERT_TRUE(GlobalNotification::HasInstance());
  EXPECT_EQ(game.Widget<Label>("NotificationText").Text, "Signed In");
  // The shipped files are read afresh and compared with, so a change of the default coin there
  // does not break the test.
  EXPECT_FALSE(Database::Instance->Data_Weapons.empty());
  // The wallet and the prize manager, kept by their rooms, got their values from the loader.
  const auto shipped = ConfigFolder::Read(GEARVOLT_SHIPPED_CONFIG_DIR);
  ASSERT_TRUE(shipped);
  ASSERT_TRUE(UserWalletManager::HasInstance());
  EXPECT_EQ(UserWalletManager::Instance->DefaultCoin(), shipped.Value().Balancing.GetInt("DefaultCoin").Value());
  ASSERT_TRUE(GameEndPrizeManager::HasInstance());
  EXPECT_FLOAT_EQ(GameEndPrizeManager::Instance->RewardMultiplier(), 2.0f);
  // Brings the total to 2.7 seconds, by which time the pool has an ad loaded.
  game.Run(2.2f);
  EXPECT_EQ(AdMobManager::Instance->AdState(), RewardAdState::ReadyToShow);
}

TEST_F(BootScene, AnOlderBuildStopsAtTheUpdatePanelWhoseKeyOpensTheStoreAndQuits) {
  // The configuration now asks for version 9.5, which makes the running build the older one. The
  // quoted text must match the shipped file exactly, or nothing is replaced and the game boots to
  // the menu.
  ConfigCopy config("\"AppVersion\": 0.1", "\"AppVersion\": 9.5");
  BootedGame game(config);
  game.Run(1.0f);
  EXPECT_TRUE(game.On(SceneCatalog::Boot));
  EXPECT_FALSE(game.On(SceneCatalog::MainMenu));
  Button& update = game.Widget<Button>("UpdateButton");
  EXPECT_TRUE(update.Object().ActiveInHierarchy());
  // The panel alone must not open the store. That waits for the key.
  EXPECT_TRUE(game.Opened.empty());
  update.Clicked.Raise();
  EXPECT_EQ(game.Opened, std::vector<std::string>{"https://store.example/gearvolt"});
  EXPECT_EQ(game.Quits, 1);
}

TEST_F(BootScene, AnUnreadableValueIsShownByNameAndRetriedOnRequest) {
  // The file stays valid JSON: "Weapon" becomes a plain string, and the object that followed it
  // now belongs to "Unused". So the parse succeeds and the failure comes from reading that one
  // value.
  ConfigCopy config("\"Weapon\": {", "\"Weapon\": \"oops\", \"Unused\": {");
  BootedGame game(config);
  int failures = 0;
  // Counts the failures from outside the game. The event is static and the handler refers to a
  // local, so it is removed again at the end of the test.
  Authenticator::OnStartupFailed.Add(&game, 0, [&failures](const std::string&) { ++failures; });
  game.Run(1.0f);
  EXPECT_TRUE(game.On(SceneCatalog::Boot));
  EXPECT_EQ(failures, 1);
  Button& retry = game.Widget<Button>("RetryButton");
  EXPECT_TRUE(retry.Object().ActiveInHierarchy());
  EXPECT_NE(game.Widget<Label>("FailureMessage").Text.find("\"Weapon\""), std::string::npos);

  retry.Clicked.Raise();
  // Checked before any frame runs, so the panel must hide within the click itself.
  EXPECT_FALSE(retry.Object().ActiveInHierarchy());  // the panel goes while the chain runs again
  game.Run(1.0f);
  // The file is still broken, so the retry fails once more and the same panel returns.
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(retry.Object().ActiveInHierarchy());
  EXPECT_FALSE(game.On(SceneCatalog::MainMenu));
  Authenticator::OnStartupFailed.Remove(&game, 0);
}

}  // namespace
}  // namespace Gearvolt
