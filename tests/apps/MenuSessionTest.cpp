/*
 * Opens the main menu scene in the drive tool and checks which widgets are shown after taps. Each
 * test starts the tool, sends commands one by one and compares the set of names on screen. Waits
 * between a tap and the next look let virtual time pass so that the screens can change. The data
 * folder is shared by the runs of one test, so a second start shows what was kept.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "apps/Bench/ChildProcess.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

/// The real menu in the drive tool, over a data folder that outlives each run.
class MenuSessionTest : public ::testing::Test {
 protected:
  MenuSessionTest() {
    // Lets a write to an ended child fail as an error instead of killing the test process.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    folder = fs::temp_directory_path() / ("gearvolt-menu-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left, so each test begins with
    // no saved data.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::unique_ptr<ChildProcess> Start() {
    return std::make_unique<ChildProcess>(
        GEARVOLT_DRIVE,
        std::vector<std::string>{"--virtual-time", "--data-dir", (folder / "data").string(), "--scene", "MainMenu"},
        (folder / "drive.log").string());
  }

  /// The names of the widgets on screen.
  static std::set<std::string> Shown(ChildProcess& drive) {
    std::set<std::string> names;
    const JsonValue answer = drive.AskJson("screen");
    if (const JsonValue* list = answer.Find("widgets")) {
      for (const JsonValue& widget : list->Items()) names.insert(widget.Find("name")->AsString());
    }
    return names;
  }

  static bool Ok(const JsonValue& answer) {
    const JsonValue* ok = answer.Find("ok");
    // An answer that was no JSON has no "ok" and counts as a failure.
    return ok && ok->AsBool();
  }

  fs::path folder;
};

TEST_F(MenuSessionTest, BattleOpensTheLobbyWithItsCardsAndSearch) {
  auto drive = Start();
  ASSERT_TRUE(Ok(drive->AskJson("wait 0.5")));
  std::set<std::string> shown = Shown(*drive);
  EXPECT_TRUE(shown.count("BattleButton"));
  // Shows that the search button belongs to the lobby, so finding it after the tap proves that the
  // lobby opened.
  EXPECT_FALSE(shown.count("SearchButton"));
  ASSERT_TRUE(Ok(drive->AskJson("tap BattleButton")));
  ASSERT_TRUE(Ok(drive->AskJson("wait 0.5")));
  shown = Shown(*drive);
  for (const char* name : {"MapButton_Depo", "MapButton_Island", "MapButton_Sumo", "SearchButton"}) {
    EXPECT_TRUE(shown.count(name)) << name;
  }
  EXPECT_FALSE(shown.count("BattleButton")) << "the lobby takes the menu's place";
  // Choosing a map must leave the lobby open, since the next tap needs its close button.
  EXPECT_TRUE(Ok(drive->AskJson("tap MapButton_Island")));
  ASSERT_TRUE(Ok(drive->AskJson("tap LobbyClose")));
  ASSERT_TRUE(Ok(drive->AskJson("wait 0.2")));
  shown = Shown(*drive);
  EXPECT_TRUE(shown.count("BattleButton"));
  EXPECT_FALSE(shown.count("SearchButton"));
  EXPECT_EQ(drive->Ask("quit"), R"({"ok":true})");
  EXPECT_EQ(drive->Wait(), 0) << drive->Errors();
}

TEST_F(MenuSessionTest, DeveloperModeSwitchedOnByTapsSurvivesARestart) {
  {
    auto drive = Start();
    ASSERT_TRUE(Ok(drive->AskJson("wait 0.5")));
    EXPECT_FALSE(Shown(*drive).count("DeveloperBadge"));
    // Each tap must succeed by itself, so the button has to stay on screen until the seventh.
    for (int tap = 0; tap < 7; ++tap) ASSERT_TRUE(Ok(drive->AskJson("tap DeveloperButton"))) << tap;
    ASSERT_TRUE(Ok(drive->AskJson("wait 0.2")));
    const std::set<std::string> shown = Shown(*drive);
    EXPECT_TRUE(shown.count("DeveloperBadge"));
    // Once the mode is on, the badge is shown and the button is gone.
    EXPECT_FALSE(shown.count("DeveloperButton"));
    EXPECT_EQ(drive->Ask("quit"), R"({"ok":true})");
    EXPECT_EQ(drive->Wait(), 0);
  }
  // The first process has ended by now, so the mode can only come from the data folder.
  auto again = Start();
  ASSERT_TRUE(Ok(again->AskJson("wait 0.5")));
  const std::set<std::string> shown = Shown(*again);
  EXPECT_TRUE(shown.count("DeveloperBadge"));
  EXPECT_TRUE(shown.count("LogConsole"));
  EXPECT_FALSE(shown.count("DeveloperButton"));
  EXPECT_EQ(again->Ask("quit"), R"({"ok":true})");
}

}  // namespace
}  // namespace Gearvolt
