/*
 * Plays the game from its first scene through the drive tool, with taps and finger moves, and
 * checks what the screen then shows. Launch starts a process and waits for the menu, Ask sends a
 * command that must succeed, and Quit ends the run cleanly. Robot movement is judged by comparing
 * screenshots, and energy by the text of its label. Runs in one test share a data folder, so
 * progress carries over from one process to the next.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "apps/Bench/ChildProcess.h"
#include "devices/Renderer/Renderer.h"

// The game as it is launched, from its boot screen, driven by touches only.
namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

class LaunchSessionTest : public ::testing::Test {
 protected:
  LaunchSessionTest() {
    std::signal(SIGPIPE, SIG_IGN);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    folder = fs::temp_directory_path() / ("gearvolt-launch-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  /// A run from the first scene, once the menu is up.
  std::unique_ptr<ChildProcess> Launch(std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments{"--virtual-time", "--data-dir", (folder / "data").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    auto drive = std::make_unique<ChildProcess>(GEARVOLT_DRIVE, arguments, (folder / "drive.log").string());
    // Polls once per virtual second, ten at most. It returns even if the menu never came; the
    // checks that follow then fail.
    for (int second = 0; second < 10 && !Screen(*drive).count("BattleButton"); ++second) Ask(*drive, "wait 1");
    return drive;
  }

  /// The widgets on screen by name, with their text.
  static std::map<std::string, std::string> Screen(ChildProcess& drive) {
    std::map<std::string, std::string> shown;
    const JsonValue answer = drive.AskJson("screen");
    if (const JsonValue* list = answer.Find("widgets")) {
      for (const JsonValue& widget : list->Items())
        shown[widget.Find("name")->AsString()] = widget.Find("text")->AsString();
    }
    return shown;
  }

  // Returns nothing because ASSERT_TRUE needs a void function. A failure leaves only this
  // function, so the calling test runs on.
  static void Ask(ChildProcess& drive, const std::string& command) {
    const JsonValue answer = drive.AskJson(command);
    const JsonValue* ok = answer.Find("ok");
    ASSERT_TRUE(ok && ok->AsBool()) << command;
  }

  static void Quit(ChildProcess& drive) {
    EXPECT_EQ(drive.Ask("quit"), R"({"ok":true})");
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
  }

  ImageData Shot(ChildProcess& drive, const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    Ask(drive, "screenshot " + path);
    return ReadPng(path);
  }

  /// The share of pixels in the middle of the screen, where the robot stands, that changed.
  static float ChangeAtCentre(const ImageData& a, const ImageData& b) {
    // Pictures of different sizes count as unchanged, and an empty one never reaches the division
    // below.
    if (a.Width != b.Width || a.Height != b.Height || a.Width == 0) return 0.0f;
    int changed = 0;
    int seen = 0;
    // Samples every second pixel of the middle half in height and middle quarter in width: at 1280
    // by 720 that is y 180 to 540 and x 480 to 800, or 180 * 160 = 28800 samples.
    for (int y = a.Height / 4; y < a.Height * 3 / 4; y += 2) {
      for (int x = a.Width * 3 / 8; x < a.Width * 5 / 8; x += 2) {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.Width) + x) * 4;
        int difference = 0;
        // Sums red, green and blue and leaves out alpha. Differences of 15, 15 and 10 make 40,
        // which does not yet count as changed; 41 does.
        for (int c = 0; c < 3; ++c) difference += std::abs(a.Rgba[at + c] - b.Rgba[at + c]);
        changed += difference > 40 ? 1 : 0;
        ++seen;
      }
    }
    return static_cast<float>(changed) / static_cast<float>(seen);
  }

  /// A finger that lands on the robot and flicks to the right.
  static void Flick(ChildProcess& drive) {
    Ask(drive, "down 0 640 400");
    // Six moves of 45 pixels, 0.02 seconds apart, take the finger from 640 to 910: 270 pixels in
    // 0.12 seconds. Without the waits no virtual time would pass between the moves.
    for (int step = 1; step <= 6; ++step) {
      Ask(drive, "move 0 " + std::to_string(640 + step * 45) + " 400");
      Ask(drive, "wait 0.02");
    }
    Ask(drive, "up 0");
  }

  /// Starts a search, which spends one energy, and leaves before the match begins.
  void SpendOneEnergy() {
    auto drive = Launch();
    Ask(*drive, "tap BattleButton");
    Ask(*drive, "wait 0.3");
    Ask(*drive, "tap SearchButton");
    Ask(*drive, "wait 0.2");
    Quit(*drive);
  }

  fs::path folder;
};

TEST_F(LaunchSessionTest, TheShowroomRobotTurnsUnderAFingerAndSpinsOnAfterAFlick) {
  auto drive = Launch();
  Ask(*drive, "wait 1");
  const ImageData still = Shot(*drive, "still");
  Ask(*drive, "wait 0.5");
  // Low stretches a smaller picture, so the idle tremble touches a few more pixels than it moves.
  EXPECT_LT(ChangeAtCentre(still, Shot(*drive, "idle")), 0.065f) << "the robot only idles before a touch";
  Flick(*drive);
  const ImageData flicked = Shot(*drive, "flicked");
  EXPECT_GT(ChangeAtCentre(still, flicked), 0.05f) << "the finger turned the robot";
  Ask(*drive, "wait 0.3");
  // Compared with the picture taken just after the finger lifted, so only movement that goes on
  // without a touch counts.
  EXPECT_GT(ChangeAtCentre(flicked, Shot(*drive, "spinning")), 0.05f) << "the flick keeps it spinning";
  Quit(*drive);
}

TEST_F(LaunchSessionTest, AWatchedAdRefillsEnergyForGood) {
  // Four runs spend one energy each, which brings a full 6 down to 2.
  for (int search = 0; search < 4; ++search) SpendOneEnergy();
  {
    auto drive = Launch();
    EXPECT_EQ(Screen(*drive)["EnergyLabel"], "2/6");
    Ask(*drive, "wait 3");  // the ad pool fills after start-up
    Ask(*drive, "tap EnergyButton");
    Ask(*drive, "tap WatchAdButton");
    Ask(*drive, "wait 0.5");
    std::map<std::string, std::string> shown = Screen(*drive);
    ASSERT_TRUE(shown.count("AdCountdown")) << "the ad plays";
    EXPECT_EQ(shown["EnergyLabel"], "2/6") << "no reward before the ad ends";
    // Waits for the countdown to vanish, 30 virtual seconds at most; the check after the loop
    // tells whether it did.
    for (int second = 0; second < 30 && Screen(*drive).count("AdCountdown"); ++second) Ask(*drive, "wait 1");
    shown = Screen(*drive);
    EXPECT_FALSE(shown.count("AdCountdown"));
    // The ad adds 3 to the 2 that were left.
    EXPECT_EQ(shown["EnergyLabel"], "5/6");
    Quit(*drive);
  }
  // A new process has only the data folder to go by, so this shows that the reward was saved.
  auto again = Launch();
  EXPECT_EQ(Screen(*again)["EnergyLabel"], "5/6");
  Quit(*again);
}

TEST_F(LaunchSessionTest, TheVideoKeyShowsOnlyWithAnAddressSet) {
  auto plain = Launch();
  EXPECT_FALSE(Screen(*plain).count("VideoButton"));
  Quit(*plain);
  // The same data folder is used again, so the argument is the only thing that differs between the
  // two runs.
  auto linked = Launch({"--video", "https://video.example/gearvolt"});
  EXPECT_TRUE(Screen(*linked).count("VideoButton"));
  Quit(*linked);
}

}  // namespace
}  // namespace Gearvolt
