/*
 * Covers the strict decimal reader and the version check used at start-up. Tables pair inputs with
 * the expected result, and a trace names the failing row. The checker compares its own version
 * text with the server's number, then sets a shared flag, the panel and an event together. The
 * last test follows the update button through injected callbacks.
 */
#include "game/Frontend/Startup/AppVersionChecker.h"

#include <gtest/gtest.h>

#include "game/Frontend/Startup/DecimalText.h"
#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

TEST(DecimalText, ReadsPlainDecimalsOnly) {
  struct Case {
    const char* Text;
    bool CommaToo;
    std::optional<double> Expected;
  };
  // A missing digit on one side of the point is accepted, but not on both. A comma counts as the
  // point only when the flag allows it, and spaces, exponents, hex and trailing letters make the
  // whole text unreadable rather than cut short.
  const Case cases[] = {{"2", false, 2.0},   {"1.10", false, 1.1}, {"-0.5", false, -0.5}, {".5", false, 0.5},
                        {"7.", false, 7.0},  {"1,5", true, 1.5},   {"1,5", false, {}},    {"1.2.3", false, {}},
                        {"", false, {}},     {".", false, {}},     {" 1", false, {}},     {"1e3", false, {}},
                        {"0x10", false, {}}, {"-", false, {}},     {"12abc", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::optional<double> read = DecimalText::Parse(c.Text, c.CommaToo);
    // Stops here on a mismatch, so the expected value read below is known to exist.
    ASSERT_EQ(read.has_value(), c.Expected.has_value());
    if (read) {
      EXPECT_DOUBLE_EQ(*read, *c.Expected);
    }
  }
}

TEST(AppVersionChecker, ComparesVersionsAsNumbersAndShowsThePanelExactlyWhenOlder) {
  Log::SetSink([](LogLevel, std::string_view) {});
  struct Case {
    const char* App;
    float Server;
    bool Needed;
  };
  // Precision matters in the first row: 0.1f widened to double is about 0.1000000015, more than
  // the double 0.1, so a comparison in double would ask for an update that does not exist. In the
  // rows with 1.2.3 the text counts as 1.2, which is below 1.25 but equal to 1.2f.
  const Case cases[] = {
      {"0.1", 0.1f, false},  // equal, also in float: the configuration's 0.1 is no more than ours
      {"0.1", 0.0f, false},  // absent
      {"0.1", 0.2f, true},    {"1.10", 1.9f, true},       // 1.10 is lower than 1.9
      {"1.9", 1.10f, false},  {"1.2.3", 1.25f, true},     // a third number is left out
      {"1.2.3", 1.2f, false}, {"nightly", 99.0f, false},  // no version at all never locks a player out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.App) + " against " + std::to_string(c.Server));
    World world;
    SceneObject& panel = world.Create("UpdatePanel");
    // The panel starts in the opposite state, so the check has to hide it as well as show it.
    panel.SetActive(!c.Needed);
    int announced = 0;
    AppVersionCheckerDesign design;
    design._appVersion = c.App;
    design._upgradePanel = &panel;
    SceneObject& host = world.Create("Checker");
    AppVersionChecker& checker = host.Add<AppVersionChecker>(design);
    checker._onUpdateNeeded.Add<SceneObject>(host, [&announced](SceneObject&) { ++announced; });
    checker.CheckAppVersion(c.Server);
    EXPECT_EQ(AppVersionChecker::IsUpdateNeeded, c.Needed);
    EXPECT_EQ(panel.ActiveSelf(), c.Needed);
    EXPECT_EQ(announced, c.Needed ? 1 : 0);
  }
  // The flag is static and would carry over into whichever test runs next.
  AppVersionChecker::IsUpdateNeeded = false;
  Log::SetSink(nullptr);
}

TEST(AppVersionChecker, TheUpdateButtonOpensTheStorePageThenQuits) {
  World world;
  Button& button = world.Create("UpdateButton").Add<Button>();
  std::vector<std::string> done;
  AppVersionCheckerDesign design;
  design._appVersion = "0.1";
  design._btnUpgrade = &button;
  design._openStorePage = [&done] { done.push_back("store page"); };
  design._quit = [&done] { done.push_back("quit"); };
  world.Create("Checker").Add<AppVersionChecker>(design);
  button.Clicked.Raise();
  // The order counts: quitting first could end the program before the store page opens.
  EXPECT_EQ(done, (std::vector<std::string>{"store page", "quit"}));
}

}  // namespace
}  // namespace Gearvolt
