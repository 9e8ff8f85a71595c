/*
 * Runs the drive tool as a child process and checks its answers to text commands: widgets on
 * screen, taps, drags, screenshots and errors. Each test starts the tool on a scratch folder,
 * sends one command at a time and reads one JSON answer, so a step is finished before the next is
 * sent. Runs within one test share the data folder, which is how saved settings are checked. The
 * last test instead starts several programs with good and bad arguments and checks their exit
 * status.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "apps/Bench/ChildProcess.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

/// A scratch data folder and a drive tool on the offscreen driver, in virtual time.
class DriveSessionTest : public ::testing::Test {
 protected:
  DriveSessionTest() {
    // Writing to a child that has already ended would otherwise kill the test process with this
    // signal; ignored, the write just fails and the test can report it.
    std::signal(SIGPIPE, SIG_IGN);
    // Children inherit this environment, so it must be set before the first Start.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    Folder = fs::temp_directory_path() / ("gearvolt-drive-" + std::to_string(getpid()) + "-" + TestName());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }

  static std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  // Every call uses the same data folder, so a second run sees what the first one saved.
  std::unique_ptr<ChildProcess> Start(std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments{"--virtual-time", "--data-dir", (Folder / "data").string(), "--scene",
                                       "Gallery"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return std::make_unique<ChildProcess>(GEARVOLT_DRIVE, arguments, (Folder / "drive.log").string());
  }

  /// The widgets on screen by name: text and rectangle.
  struct Shown {
    std::string Text;
    std::vector<double> Rect;
  };
  static std::map<std::string, Shown> Screen(ChildProcess& drive) {
    const JsonValue answer = drive.AskJson("screen");
    std::map<std::string, Shown> widgets;
    const JsonValue* list = answer.Find("widgets");
    // Without a list the map stays empty, and the count checks in the tests fail instead of a null
    // being read.
    if (!list) return widgets;
    for (const JsonValue& widget : list->Items()) {
      Shown& shown = widgets[widget.Find("name")->AsString()];
      shown.Text = widget.Find("text")->AsString();
      // Numbers are appended, so two widgets of one name would leave eight here; the settings test
      // checks for four before it uses them.
      for (const JsonValue& value : widget.Find("rect")->Items()) shown.Rect.push_back(value.AsDouble());
    }
    return widgets;
  }

  static bool Ok(const JsonValue& answer) {
    const JsonValue* ok = answer.Find("ok");
    return ok && ok->AsBool();
  }

  fs::path Folder;
};

TEST_F(DriveSessionTest, TheSettingsPanelWorksByTapsAndDragsAndKeepsItsValuesAcrossARestart) {
  // Kept outside the block, because the first process must be gone before the second starts and
  // its value is still needed then.
  std::string sound;
  {
    auto drive = Start();
    auto first = Screen(*drive);
    // Must stop the test here: the lookups below would quietly create empty entries for missing
    // widgets.
    ASSERT_EQ(first.count("FrameRateButton"), 1u) << drive->Errors();
    EXPECT_EQ(first["FrameRateButton"].Text, "60 FPS");
    EXPECT_EQ(first["QualityButton"].Text, "LOW");
    EXPECT_EQ(first["VibrationToggle"].Text, "on");
    EXPECT_EQ(first["SoundSlider"].Text, "0.4");

    for (const char* control : {"FrameRateButton", "QualityButton", "VibrationToggle"}) {
      EXPECT_TRUE(Ok(drive->AskJson(std::string("tap ") + control))) << control;
    }
    // The rectangle is left, top, width, height. On a track at x 100 and 200 wide the finger goes
    // down at 180, which is 0.4 of the way, and moves to 280, which is 0.9.
    const std::vector<double> track = first["SoundSlider"].Rect;
    ASSERT_EQ(track.size(), 4u);
    const double y = track[1] + track[3] / 2;
    EXPECT_TRUE(Ok(drive->AskJson("down 1 " + std::to_string(track[0] + track[2] * 0.4) + " " + std::to_string(y))));
    EXPECT_TRUE(Ok(drive->AskJson("move 1 " + std::to_string(track[0] + track[2] * 0.9) + " " + std::to_string(y))));
    EXPECT_TRUE(Ok(drive->AskJson("up 1")));

    auto after = Screen(*drive);
    EXPECT_EQ(after["FrameRateButton"].Text, "30 FPS");
    EXPECT_EQ(after["QualityButton"].Text, "HIGH");
    EXPECT_EQ(after["VibrationToggle"].Text, "off");
    sound = after["SoundSlider"].Text;
    // Only a lower bound is asked of the drag; the exact text is kept to compare after the
    // restart.
    EXPECT_GT(std::stod(sound), 0.75);
    EXPECT_TRUE(Ok(drive->AskJson("quit")));
    // Waiting for a clean exit makes sure the first run is over before its data is read again.
    EXPECT_EQ(drive->Wait(), 0);
  }
  // This run is sent no quit; the ChildProcess destructor closes its input and waits for it to
  // end.
  auto again = Start();
  auto restored = Screen(*again);
  EXPECT_EQ(restored["FrameRateButton"].Text, "30 FPS");
  EXPECT_EQ(restored["QualityButton"].Text, "HIGH");
  EXPECT_EQ(restored["VibrationToggle"].Text, "off");
  EXPECT_EQ(restored["SoundSlider"].Text, sound);
  // The music slider was never touched, so the saved sound value must not turn up here.
  EXPECT_EQ(restored["MusicSlider"].Text, "0.4");
}

TEST_F(DriveSessionTest, AScreenshotIsAPictureOfTheScreenSize) {
  auto drive = Start({"--size", "1024x768"});
  const fs::path file = Folder / "gallery.png";
  const JsonValue answer = drive->AskJson("screenshot " + file.string());
  ASSERT_TRUE(Ok(answer)) << drive->Errors();
  std::ifstream png(file, std::ios::binary);
  // The first 24 bytes of a PNG reach to the end of the width and height fields.
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  // A missing file or one shorter than the header leaves the stream failed, so this catches both.
  ASSERT_TRUE(png) << "no picture at " << file;
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
  // Joins four bytes, highest first: 0, 0, 4, 0 gives 4 * 256 = 1024, and 0, 0, 3, 0 gives 768.
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  EXPECT_EQ(word(16), 1024);  // the width and height in the header
  EXPECT_EQ(word(20), 768);
  // A picture that cannot be written must be answered as a failure.
  EXPECT_FALSE(Ok(drive->AskJson("screenshot " + (Folder / "no-such-folder" / "x.png").string())));
}

TEST_F(DriveSessionTest, ATapScrollsItsWidgetIntoViewFirst) {
  auto drive = Start();
  // Compares left and right edges only, as the row scrolls sideways: x 20 and width 100 just fits
  // a view from 0 to 120.
  auto inside = [](const Shown& widget, const Shown& view) {
    return widget.Rect[0] >= view.Rect[0] && widget.Rect[0] + widget.Rect[2] <= view.Rect[0] + view.Rect[2];
  };
  auto before = Screen(*drive);
  ASSERT_EQ(before.count("Weapon_Cannon"), 1u);
  EXPECT_EQ(before.count("Weapon_Boxer"), 0u);  // out of the row's view, so not shown
  EXPECT_TRUE(Ok(drive->AskJson("tap Weapon_Boxer")));
  auto after = Screen(*drive);
  // Guards the rectangle lookups in the next check, which would index an empty vector.
  ASSERT_EQ(after.count("Weapon_Boxer"), 1u);
  EXPECT_TRUE(inside(after["Weapon_Boxer"], after["CardScroll"]));
  EXPECT_EQ(after.count("Weapon_Cannon"), 0u);  // scrolled out of view in its place
}

TEST_F(DriveSessionTest, BadCommandsAnswerWithAReasonAndTheToolGoesOn) {
  auto drive = Start();
  // Some lines are unknown, incomplete or hold bad numbers; others are well formed but name a
  // widget that is not there or a finger that is not down. The empty line needs an answer too, or
  // Ask would wait for ever.
  for (const char* line : {"bogus", "", "wait", "wait -1", "wait soon", "tap", "tap NoSuchWidget", "down 1 left 3",
                           "move 1 10 10", "up 7", "screen please", "type"}) {
    const JsonValue answer = drive->AskJson(line);
    EXPECT_FALSE(Ok(answer)) << line;
    const JsonValue* error = answer.Find("error");
    EXPECT_TRUE(error && !error->AsString().empty()) << line;
  }
  // The same process must still obey good commands after all the bad ones.
  const JsonValue robots = drive->AskJson("robots");
  EXPECT_TRUE(Ok(robots));
  ASSERT_NE(robots.Find("robots"), nullptr);
  EXPECT_TRUE(robots.Find("robots")->Items().empty());
  EXPECT_TRUE(Ok(drive->AskJson("wait 0.5")));
  EXPECT_TRUE(Ok(drive->AskJson("quit")));
  EXPECT_EQ(drive->Wait(), 0);
}

TEST_F(DriveSessionTest, HelpAndBadArgumentsExitAsTheyShould) {
  struct Case {
    const char* Program;
    std::vector<std::string> Arguments;
    // 0 is for help, 2 for arguments that are refused and 1 for a start that fails later, here for
    // want of a display.
    int Status;
    const char* VideoDriver = "offscreen";
  };
  // Each case needs at least one argument, since the first one labels its failures. Port 70000 is
  // refused because ports end at 65535.
  const Case cases[] = {
      {GEARVOLT_GAME, {"--help"}, 0},
      {GEARVOLT_DRIVE, {"--help"}, 0},
      {GEARVOLT_GAME, {"--bogus"}, 2},
      {GEARVOLT_GAME, {"--backend", "file:///etc"}, 2},
      {GEARVOLT_GAME, {"--config-dir", (Folder / "missing").string()}, 2},
      {GEARVOLT_GAME, {"--scene", "Gallery"}, 2},  // only the drive tool opens a scene by name
      {GEARVOLT_DRIVE, {"--size", "big"}, 2},
      {GEARVOLT_DRIVE, {"--seed", "many"}, 2},
      {GEARVOLT_DRIVE, {"--now", "someday", "--data-dir", Folder.string()}, 2},
      {GEARVOLT_DRIVE, {"--scene", "Nowhere", "--data-dir", Folder.string()}, 2},
      {GEARVOLT_GAME, {"--data-dir", Folder.string()}, 1, "nowhere"},  // no display
      {GEARVOLT_BACKEND, {"--help"}, 0},
      {GEARVOLT_BACKEND, {"--listen", "localhost"}, 2},
      {GEARVOLT_BACKEND, {"--listen", ":8080"}, 2},
      {GEARVOLT_SERVER, {"--bogus"}, 2},
      {GEARVOLT_SERVER, {"--listen", "127.0.0.1:70000"}, 2},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so the driver that fails on purpose does not carry over to the next
    // one.
    setenv("SDL_VIDEODRIVER", c.VideoDriver, 1);
    ChildProcess program(c.Program, c.Arguments, (Folder / "err.txt").string());
    program.CloseInput();
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    const std::string out = program.AllOutput();
    const std::string errors = program.Errors();
    const std::string shown = std::string(c.Program) + " " + c.Arguments[0];
    EXPECT_EQ(program.Wait(), c.Status) << shown << "\n" << errors;
    if (c.Status == 0) {
      EXPECT_NE(out.find("--data-dir"), std::string::npos) << shown;
    } else {
      // One line break means the reason is given as exactly one line.
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << shown << "\n" << errors;
    }
  }
}

}  // namespace
}  // namespace Gearvolt
