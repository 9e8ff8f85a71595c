// A hundred local matches in one run of the game, over every arena and loadout, with random
// touches: no crash, no error in the log, and from the tenth match on no growth in memory or in
// the world's live components.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "DriveSession.h"
#include "apps/Common/GameRun.h"
#include "devices/Store/SqliteStore.h"
#include "platform/Core/Log.h"
#include "platform/Json/JsonValue.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

// Reads the second field of statm, the resident pages, and turns it into kilobytes: with 4096-byte
// pages, 25,000 pages give 25,000 * 4 = 100,000. If the file can't be read, the result is 0.
long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Copies the shipped settings into `folder` and rewrites the round's length there, so the shipped
// files stay untouched. The keys are found by exact text, spacing and old values included; when
// either is missing the test is marked failed, and the folder comes back with the unchanged copy.
fs::path ShortRoundConfig(const fs::path& folder, int seconds) {
  fs::create_directories(folder);
  for (const char* name : {"balancing.json", "offers.json"}) {
    fs::copy_file(fs::path(GEARVOLT_SHIPPED_CONFIG_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
  }
  std::stringstream text;
  // The temporary stream closes at the end of this statement, before the same file is opened for
  // writing below.
  text << std::ifstream(folder / "balancing.json").rdbuf();
  std::string balancing = text.str();
  const std::string minutes = "\"RoundTimeMinute\": 3,", secondsKey = "\"RoundTimeSecond\": 0";
  const auto m = balancing.find(minutes), s = balancing.find(secondsKey);
  EXPECT_TRUE(m != std::string::npos && s != std::string::npos) << "the round's length moved in balancing.json";
  if (m == std::string::npos || s == std::string::npos) return folder;
  // The seconds go in first because their text may grow, as from 0 to 15; `m` still points at the
  // minutes as long as these stand earlier in the file.
  balancing.replace(s, secondsKey.size(), "\"RoundTimeSecond\": " + std::to_string(seconds));
  balancing.replace(m, minutes.size(), "\"RoundTimeMinute\": 0,");
  std::ofstream(folder / "balancing.json") << balancing;
  return folder;
}

/// The game in this process, played by drive commands.
class Game {
 public:
  Game(const fs::path& data, const fs::path& config) {
    // Must be set before the run is built, since SDL picks its video driver when video starts;
    // this one needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameOptions options;
    options.DataDir = data;
    options.ConfigDir = config;
    options.VirtualTime = true;
    options.Now = "2026-01-20T10:00:00";
    _run = std::make_unique<GameRun>(
        options, GameRun::Shape{"gearvolt-long",
                                {.Window = {.Width = 1280, .Height = 720, .Resizable = false, .Hidden = true},
                                 .VirtualTime = true,
                                 .DrawFrames = false}});
    _session = std::make_unique<DriveSession>(_run->App(), _run->GetWorld(), _run->Ui(), true);
  }
  // True only when the answer reports success. Many callers ignore the result, as a tap may well
  // find nothing to hit.
  bool Do(const std::string& command) { return _session->Answer(command).find("\"ok\":true") != std::string::npos; }
  // Searches the raw answer for the whole quoted name, so a longer name that merely begins with
  // `name` does not match.
  bool Shows(const std::string& name) {
    return _session->Answer("screen").find("\"name\":\"" + name + "\"") != std::string::npos;
  }
  // Looks first and waits after, so something already shown costs no time. With 3.0 seconds it
  // looks 13 times, at 0, 0.25 and so on up to 3.0.
  bool WaitFor(const std::string& name, double seconds) {
    for (double waited = 0.0; waited <= seconds; waited += 0.25) {
      if (Shows(name)) return true;
      Do("wait 0.25");
    }
    return false;
  }
  World& GetWorld() { return _run->GetWorld(); }
  /// The names of what is shown, for a failure's message.
  std::string Shown() {
    std::string names;
    JsonValue screen;
    std::string error;
    if (!JsonText::Parse(_session->Answer("screen"), screen, error) || !screen.Find("widgets")) return error;
    for (const JsonValue& widget : screen.Find("widgets")->Items()) names += widget.Find("name")->AsString() + " ";
    return names;
  }

 private:
  std::unique_ptr<GameRun> _run;
  // Built from the run's app, world and interface, so it is declared after `_run` and thereby
  // destroyed before it.
  std::unique_ptr<DriveSession> _session;
};

const std::vector<std::string> Maps{"MapButton_Depo", "MapButton_Island", "MapButton_Sumo"};
// Each row starts with its tab, followed by that tab's cards. The helpers below rely on this order
// and need at least one card in every row.
const std::vector<std::vector<std::string>> Parts{
    {"Tab_Weapon", "Weapon_Cannon", "Weapon_Baseball", "Weapon_Rocket", "Weapon_Tesla", "Weapon_Boxer",
     "Weapon_Minigun"},
    {"Tab_Head", "Head_BoxHead", "Head_Chicken", "Head_CyberCat", "Head_Cyclops"},
    {"Tab_LowerBody", "LowerBody_BigFoot", "LowerBody_Mars", "LowerBody_Matrix", "LowerBody_Tachi",
     "LowerBody_Triangle", "LowerBody_Armored"},
    {"Tab_Equipment", "Equipment_Mine", "Equipment_Dash", "Equipment_Healer", "Equipment_PowerUp", "Equipment_Shield"}};

/// Buys every part once; the player starts rich.
void BuyEverything(Game& game) {
  game.Do("tap HangarButton");
  for (const auto& tab : Parts) {
    game.Do("tap " + tab[0]);
    for (std::size_t i = 1; i < tab.size(); ++i) {
      game.Do("tap " + tab[i]);
      // The first tap chooses the card, the second opens the panel that holds the buy button.
      game.Do("tap " + tab[i]);
      game.Do("tap BuyButton");
      game.Do("wait 0.2");
      game.Do("tap CloseItemPanelButton");
    }
  }
}

/// Picks a random part of every kind and goes back to the menu.
void ChooseLoadout(Game& game, std::mt19937& chance) {
  game.Do("tap HangarButton");
  for (const auto& tab : Parts) {
    game.Do("tap " + tab[0]);
    // Skips entry 0, the tab: the weapon row has 7 entries, so the index runs from 1 to 6.
    game.Do("tap " + tab[1 + chance() % (tab.size() - 1)]);
    game.Do("tap CloseItemPanelButton");  // a second tap on the chosen card opens its panel
  }
  game.Do("tap HangarBackButton");
  game.Do("wait 0.3");
}

/// Watches the energy offer's ad, which gives more energy than the three matches before the
/// next watch cost.
void RefillEnergy(Game& game) {
  game.Do("tap EnergyButton");
  game.Do("tap WatchAdButton");
  game.Do("wait 0.5");
  for (int second = 0; second < 30 && game.Shows("AdCountdown"); ++second) game.Do("wait 1");
  game.Do("tap CloseEnergyOfferPanelButton");
  game.Do("wait 0.3");
}

/// Random thumbs on the sticks and buttons until the result shows.
bool PlayToResult(Game& game, std::mt19937& chance) {
  // Gives up after 400 beats, each waiting 0.1 seconds, about 40 in all against a round of 15. The
  // result is looked for on every eighth beat only, and once more at the end.
  for (int beat = 0; beat < 400; ++beat) {
    if (beat % 8 == 0 && game.Shows("ClaimButton")) return true;
    // Starts at x 100 to 1179 and y 100 to 619; the move shifts each by -100 to 99, so the finger
    // stays inside the 1280 by 720 window.
    const int x = 100 + static_cast<int>(chance() % 1080), y = 100 + static_cast<int>(chance() % 520);
    const int finger = 1 + static_cast<int>(chance() % 2);
    game.Do("down " + std::to_string(finger) + " " + std::to_string(x) + " " + std::to_string(y));
    game.Do("move " + std::to_string(finger) + " " + std::to_string(x + static_cast<int>(chance() % 200) - 100) + " " +
            std::to_string(y + static_cast<int>(chance() % 200) - 100));
    game.Do("wait 0.1");
    game.Do("up " + std::to_string(finger));
    if (chance() % 6 == 0) game.Do(chance() % 2 ? "tap UltiControl" : "tap EquipmentButton");
  }
  return game.Shows("ClaimButton");
}

struct Reading {
  long Kilobytes = 0;
  std::size_t Components = 0;
};

TEST(HundredMatchesLong, NothingGrowsAndNothingFails) {
  const fs::path root = fs::temp_directory_path() / ("gearvolt-hundred-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "data");
  // The coins are stored before the game is built on this folder, so that it starts with them.
  SqliteStoreBackend::OpenStore(root / "data")->SetInt("KEY_COIN", 5'000'000);
  Game game(root / "data", ShortRoundConfig(root / "config", 15));
  std::vector<std::string> errors;
  // Gathers errors as they are logged; the check after each match then names the match that caused
  // the first one.
  Log::SetSink([&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  ASSERT_TRUE(game.WaitFor("BattleButton", 10.0));
  BuyEverything(game);
  game.Do("tap HangarBackButton");
  // A fixed seed, shared by reference with the helpers, so that loadouts and touches draw on one
  // repeatable sequence.
  std::mt19937 chance(100);
  std::vector<Reading> readings;
  // GEARVOLT_MATCHES shortens the run when the test itself is being worked on.
  const int matches = std::getenv("GEARVOLT_MATCHES") ? std::max(12, std::atoi(std::getenv("GEARVOLT_MATCHES"))) : 100;
  for (int match = 0; match < matches; ++match) {
    // Runs before matches 2, 5, 8 and so on, counted from 0.
    if (match % 3 == 2) RefillEnergy(game);
    ChooseLoadout(game, chance);
    ASSERT_TRUE(game.Do("tap BattleButton")) << "match " << match << " shows " << game.Shown();
    game.Do("tap " + Maps[static_cast<std::size_t>(match) % Maps.size()]);
    ASSERT_TRUE(game.WaitFor("SearchButton", 3.0)) << "match " << match;
    game.Do("tap SearchButton");
    ASSERT_TRUE(game.WaitFor("MoveStick", 10.0)) << "match " << match << " did not begin";
    ASSERT_TRUE(PlayToResult(game, chance)) << "match " << match << " showed no result";
    game.Do("tap ClaimButton");
    ASSERT_TRUE(game.WaitFor("BattleButton", 8.0)) << "match " << match << ": the claim did not return";
    game.Do("wait 1");
    // Read in the menu after the claim, so that every reading is taken at the same point of the
    // cycle.
    readings.push_back({ResidentKilobytes(), game.GetWorld().FindAll<Component>(true).size()});
    ASSERT_TRUE(errors.empty()) << "match " << match << ": " << errors.front();
  }
  Log::SetSink({});
  // From the tenth match on, the menu between matches holds no more than it did by then.
  std::size_t mostEarly = 0, mostLate = 0;
  // Compares peaks rather than single matches, since arenas and loadouts differ; ten matches in a
  // row visit all three maps. The minimum of 12 matches keeps both windows within the readings,
  // though they then overlap.
  for (std::size_t i = 0; i < 10; ++i) mostEarly = std::max(mostEarly, readings[i].Components);
  for (std::size_t i = readings.size() - 10; i < readings.size(); ++i) {
    mostLate = std::max(mostLate, readings[i].Components);
  }
  EXPECT_LE(mostLate, mostEarly) << "live components grew from the first ten matches to the last ten";
  // Index 9 is the tenth match. Shrinking gives a negative number and passes; growth must stay
  // below 16,384 KB.
  const long grown = readings.back().Kilobytes - readings[9].Kilobytes;
  EXPECT_LT(grown, 16 * 1024) << "memory grew by " << grown << " KB from match 10 to the last";
  fs::remove_all(root);
}

}  // namespace
}  // namespace Gearvolt
