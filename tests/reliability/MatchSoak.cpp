#include "MatchSoak.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Core/Log.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

/// Replaces one setting of balancing.json as the shipped file writes it; false when it moved.
bool Replace(std::string& text, const std::string& was, const std::string& now) {
  const auto at = text.find(was);
  if (at == std::string::npos) return false;
  text.replace(at, was.size(), now);
  return true;
}

/// The shipped configuration with fifteen-second rounds and a start rich enough for every part.
fs::path SoakConfig(const fs::path& folder) {
  fs::create_directories(folder);
  for (const char* name : {"balancing.json", "offers.json"}) {
    fs::copy_file(fs::path(GEARVOLT_SHIPPED_CONFIG_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
  }
  std::stringstream text;
  text << std::ifstream(folder / "balancing.json").rdbuf();
  std::string balancing = text.str();
  const bool moved = !Replace(balancing, "\"DefaultCoin\": 100,", "\"DefaultCoin\": 5000000,") ||
                     !Replace(balancing, "\"RoundTimeMinute\": 3,", "\"RoundTimeMinute\": 0,") ||
                     !Replace(balancing, "\"RoundTimeSecond\": 0", "\"RoundTimeSecond\": 15");
  if (moved) Log::Write(LogLevel::Error, "the soak's settings moved in balancing.json");
  std::ofstream(folder / "balancing.json") << balancing;
  return folder;
}

const std::vector<std::string> Maps{"MapButton_Depo", "MapButton_Island", "MapButton_Sumo"};
/// Each hangar tab, the cards a new player owns and those to buy.
struct Tab {
  std::string Name;
  std::vector<std::string> Owned, Bought;
};
const std::vector<Tab> Tabs{
    {"Tab_Weapon",
     {"Weapon_Minigun"},
     {"Weapon_Cannon", "Weapon_Baseball", "Weapon_Rocket", "Weapon_Tesla", "Weapon_Boxer"}},
    {"Tab_Head", {"Head_Cyclops"}, {"Head_BoxHead", "Head_Chicken", "Head_CyberCat"}},
    {"Tab_LowerBody",
     {"LowerBody_Armored"},
     {"LowerBody_BigFoot", "LowerBody_Mars", "LowerBody_Triangle", "LowerBody_Matrix", "LowerBody_Tachi"}},
    {"Tab_Equipment",
     {},
     {"Equipment_Healer", "Equipment_Dash", "Equipment_Shield", "Equipment_PowerUp", "Equipment_Mine"}}};

}  // namespace

MatchSoak::MatchSoak(const fs::path& root, unsigned seed) : _root(root), _chance(seed) {
  Log::SetSink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) _errors.emplace_back(line);
    if (level >= LogLevel::Warning) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fs::remove_all(root);
  fs::create_directories(root / "data");
  GameOptions options;
  options.DataDir = root / "data";
  options.ConfigDir = SoakConfig(root / "config");
  options.VirtualTime = true;
  options.Seed = seed;
  options.SeedGiven = true;
  options.Now = "2026-01-20T10:00:00";
  _run = std::make_unique<GameRun>(
      options, GameRun::Shape{"gearvolt-soak",
                              {.Window = {.Width = 1280, .Height = 720, .Resizable = false, .Hidden = true},
                               .VirtualTime = true,
                               .DrawFrames = false}});
  _session = std::make_unique<DriveSession>(_run->App(), _run->GetWorld(), _run->Ui(), true);
}

MatchSoak::~MatchSoak() {
  _session.reset();
  _run.reset();
  Log::SetSink({});
  std::error_code ignored;
  fs::remove_all(_root, ignored);
}

bool MatchSoak::Do(const std::string& command) {
  return _session->Answer(command).find("\"ok\":true") != std::string::npos;
}

bool MatchSoak::Find(const std::string& name, Rect& rect, std::string* text) {
  JsonValue screen;
  std::string error;
  if (!JsonText::Parse(_session->Answer("screen"), screen, error) || !screen.Find("widgets")) return false;
  for (const JsonValue& widget : screen.Find("widgets")->Items()) {
    if (widget.Find("name")->AsString() != name) continue;
    const auto& at = widget.Find("rect")->Items();
    rect = {at[0].AsDouble(), at[1].AsDouble(), at[2].AsDouble(), at[3].AsDouble()};
    if (text) *text = widget.Find("text")->AsString();
    return true;
  }
  return false;
}

bool MatchSoak::Shows(const std::string& name) {
  Rect ignored;
  return Find(name, ignored);
}

std::string MatchSoak::Text(const std::string& name) {
  Rect ignored;
  std::string text;
  Find(name, ignored, &text);
  return text;
}

bool MatchSoak::WaitFor(const std::string& name, double seconds) {
  for (double waited = 0.0; waited <= seconds; waited += 0.25) {
    if (Shows(name)) return true;
    Do("wait 0.25");
  }
  return false;
}

std::string MatchSoak::Shown() {
  JsonValue screen;
  std::string error;
  if (!JsonText::Parse(_session->Answer("screen"), screen, error) || !screen.Find("widgets")) return error;
  std::string names;
  for (const JsonValue& widget : screen.Find("widgets")->Items()) names += widget.Find("name")->AsString() + " ";
  return names;
}

std::string MatchSoak::Prepare() {
  if (!WaitFor("BattleButton", 20.0)) return "the menu did not show: " + Shown();
  if (!Do("tap HangarButton")) return "no hangar: " + Shown();
  for (const Tab& tab : Tabs) {
    if (!Do("tap " + tab.Name)) return "no " + tab.Name + ": " + Shown();
    for (const std::string& card : tab.Bought) {
      if (!Buy(card)) return card + " was not bought: " + Shown();
    }
  }
  Do("tap HangarBackButton");
  return WaitFor("BattleButton", 3.0) ? "" : "the hangar did not close: " + Shown();
}

/// A card's own buy key opens its panel, whose key pays; the bought card then offers an upgrade.
bool MatchSoak::Buy(const std::string& card) {
  Do("tap " + card);
  Do("tap " + card + "_Buy");
  Do("wait 0.2");
  const bool paid = Do("tap BuyButton") && (Do("wait 0.3"), Shows("UpgradeButton"));
  Do("tap CloseItemPanelButton");
  Do("wait 0.3");
  return paid;
}

/// Equips a random card of every tab, so that over a run every part is played.
void MatchSoak::ChooseLoadout() {
  Do("tap HangarButton");
  for (const Tab& tab : Tabs) {
    Do("tap " + tab.Name);
    std::vector<std::string> cards = tab.Owned;
    cards.insert(cards.end(), tab.Bought.begin(), tab.Bought.end());
    const std::string& card = cards[_chance() % cards.size()];
    Do("tap " + card);
    Do("tap " + card + "_Equip");
    if (Shows("CloseItemPanelButton")) Do("tap CloseItemPanelButton");
  }
  Do("tap HangarBackButton");
  Do("wait 0.3");
}

/// Watches the energy offer's ad when the energy has run low.
void MatchSoak::RefillEnergy() {
  Do("tap EnergyButton");
  Do("tap WatchAdButton");
  Do("wait 0.5");
  SitOutAd();
  Do("tap CloseEnergyOfferPanelButton");
  Do("wait 0.3");
}

Census MatchSoak::Take() {
  Census census = Census::Take(_run->GetWorld());
  for (int look = 0; look < 10; ++look) {
    Do("wait 0.5");
    Census again = Census::Take(_run->GetWorld());
    if (again.SameCounts(census)) return again;
    census = std::move(again);
  }
  return census;
}

/// Watches an ad that is showing to its end, as one that a stray touch asked for, and closes it.
void MatchSoak::SitOutAd() {
  if (!Shows("AdCountdown")) return;
  ++_played.AdsWatched;
  for (int second = 0; second < 40 && Shows("AdCountdown"); ++second) Do("wait 1");
  Do("tap AdCloseButton");
  Do("wait 0.5");
}

/// A thumb put down on a stick, pushed some way and lifted: a move, or an aimed shot.
void MatchSoak::Thumb(const Rect& stick, int finger) {
  const int x = static_cast<int>(stick.X + stick.Width / 2), y = static_cast<int>(stick.Y + stick.Height / 2);
  const int dx = static_cast<int>(_chance() % 181) - 90, dy = static_cast<int>(_chance() % 181) - 90;
  const std::string f = std::to_string(finger);
  Do("down " + f + " " + std::to_string(x) + " " + std::to_string(y));
  Do("move " + f + " " + std::to_string(x + dx / 2) + " " + std::to_string(y + dy / 2));
  Do("move " + f + " " + std::to_string(x + dx) + " " + std::to_string(y + dy));
  Do("wait " + std::to_string(0.05 + static_cast<double>(_chance() % 30) / 100.0));
  Do("up " + f);
}

/// A touch anywhere on the screen, as a restless player's thumb lands.
void MatchSoak::Stray() {
  const std::string at = std::to_string(20 + _chance() % 1240) + " " + std::to_string(20 + _chance() % 680);
  Do("down 4 " + at);
  Do("wait 0.05");
  Do("up 4");
}

/// Random thumbs on the sticks, the ulti, the item and anywhere else until the result shows,
/// or until a stray touch has claimed it and the menu is back.
bool MatchSoak::PlayToResult() {
  for (int beat = 0; beat < 600; ++beat) {
    Rect move, aim, ulti;
    if (Shows("ClaimButton") || Shows("BattleButton")) return true;
    if (Find("MoveStick", move)) Thumb(move, 1);
    if (Find("AimStick", aim)) Thumb(aim, 2);
    const unsigned roll = _chance() % 8;
    if (roll == 0 && Find("UltiControl", ulti)) Thumb(ulti, 3);
    if (roll == 1 && Do("tap UltiControl")) ++_played.UltiTaps;
    if (roll == 2 && Do("tap EquipmentButton")) ++_played.ItemTaps;
    if (roll == 3) Stray();
    if (beat == 4) NoteWeapon();
    Do("wait 0.1");
  }
  return false;
}

/// The weapon that the player's robot carries into the fight, as the robots' list tells it.
void MatchSoak::NoteWeapon() {
  JsonValue answer;
  std::string error;
  if (!JsonText::Parse(_session->Answer("robots"), answer, error) || !answer.Find("robots")) return;
  for (const JsonValue& robot : answer.Find("robots")->Items()) {
    if (robot.Find("local")->AsBool()) _played.Weapons.insert(robot.Find("weapon")->AsString());
  }
}

std::string MatchSoak::PlayMatch(int number) {
  ChooseLoadout();
  if (std::atoi(Text("EnergyLabel").c_str()) < 2) RefillEnergy();
  if (!Do("tap BattleButton")) return "no battle button: " + Shown();
  const std::string& map = Maps[static_cast<std::size_t>(number) % Maps.size()];
  if (!WaitFor(map, 3.0) || !Do("tap " + map)) return "no " + map + ": " + Shown();
  if (!WaitFor("SearchButton", 3.0)) return "no search button: " + Shown();
  if (!Do("tap SearchButton")) return "the search did not start: " + Shown();
  if (!WaitFor("MoveStick", 15.0)) return "the match did not begin: " + Shown();
  if (!PlayToResult()) return "no result: " + Shown();
  for (int touch = 0; touch < 3 && Shows("ClaimButton"); ++touch) Stray();
  SitOutAd();
  if (Shows("ClaimButton")) Do("tap ClaimButton");
  SitOutAd();
  if (!WaitFor("BattleButton", 10.0)) return "the claim did not lead back to the menu: " + Shown();
  Do("wait 1");
  return "";
}

}  // namespace Gearvolt
