// The program killed outright at random moments while the player buys and upgrades in the
// hangar or claims a match's prize, again and again on one save. After every kill the save must
// open whole, and what the player holds must add up: coins left plus the price of everything
// bought and every upgrade made stays what it was, and only a claim may raise it. A purchase
// half made would break it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "apps/Bench/ChildProcess.h"
#include "backend/Configuration/ConfigFolder.h"
#include "content/Screens/Hangar/HangarScreens.h"
#include "devices/Store/SqliteStore.h"
#include "game/Data/Database.h"
#include "game/Data/LevelRecords.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "platform/Json/Json.h"
#include "tests/play/ShortRound.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

constexpr int StartingCoins = 2'000'000;

std::vector<int> UpgradePrices() {
  const Outcome<ConfigSet> config = ConfigFolder::Read(GEARVOLT_SHIPPED_CONFIG_DIR);
  const Outcome<std::string> text = config.Value().Balancing.GetJson("UpgradePrice");
  const JsonResult<Data_UpgradePrices> prices = Json::Read<Data_UpgradePrices>(text.Value());
  return prices ? prices->Data_UpgradePrice : std::vector<int>{};
}

/// Coins left plus everything spent, as the save on disk says; an error when it does not read.
struct Worth {
  long long Value = 0;
  long long Spent = 0;
  std::string Error;
};

template <class K>
long long UpgradesPaid(KeyValueStore& store, const char* key, const std::vector<int>& prices, std::string& error) {
  if (!store.HasKey(key)) return 0;
  const JsonResult<Dictionary<K, int>> levels = Json::Read<Dictionary<K, int>>(store.GetString(key));
  if (!levels) error = std::string(key) + " does not read: " + levels.Error;
  long long paid = 0;
  for (const auto& [part, level] : levels ? *levels : Dictionary<K, int>{}) {
    for (int l = 1; l < level && l <= static_cast<int>(prices.size()); ++l) paid += prices[l - 1];
  }
  return paid;
}

Worth Appraise(const fs::path& folder, const std::vector<int>& prices) {
  Worth worth;
  auto store = SqliteStoreBackend::OpenStore(folder);
  const ItemList firstRun = Database::FirstRunItems();
  ItemList items = firstRun;
  if (store->HasKey(Database::KEY_DATA_ITEMS)) {
    const JsonResult<ItemList> read = Json::Read<ItemList>(store->GetString(Database::KEY_DATA_ITEMS));
    if (!read) worth.Error = "the item list does not read: " + read.Error;
    if (read) items = *read;
  }
  for (const auto& [item, data] : items) {
    const Data_Item* before = firstRun.Find(item);
    if (data.IsPurchased && !(before && before->IsPurchased)) worth.Spent += HangarScreens::LookOf(item).Price;
  }
  worth.Spent += UpgradesPaid<WeaponType>(*store, PlayerDataManager::KEY_DATA_WEAPON_LEVELS, prices, worth.Error);
  worth.Spent += UpgradesPaid<UpperBodyType>(*store, PlayerDataManager::KEY_DATA_HEAD_LEVELS, prices, worth.Error);
  worth.Spent += UpgradesPaid<LowerBodyType>(*store, PlayerDataManager::KEY_DATA_LOWERBODY_LEVELS, prices, worth.Error);
  worth.Spent += UpgradesPaid<EquipmentType>(*store, PlayerDataManager::KEY_DATA_EQUIPMENT_LEVELS, prices, worth.Error);
  worth.Value = store->GetInt("KEY_COIN") + worth.Spent;
  return worth;
}

bool Damaged(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

/// A shopper's touches: tabs, cards, buying and upgrading, in random order.
std::string Shopping(std::mt19937& chance) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> tabs{
      {"Tab_Weapon", {"Weapon_Cannon", "Weapon_Baseball", "Weapon_Rocket", "Weapon_Tesla", "Weapon_Minigun"}},
      {"Tab_Head", {"Head_BoxHead", "Head_Chicken", "Head_CyberCat", "Head_Cyclops"}},
      {"Tab_LowerBody", {"LowerBody_BigFoot", "LowerBody_Mars", "LowerBody_Tachi", "LowerBody_Armored"}},
      {"Tab_Equipment", {"Equipment_Mine", "Equipment_Dash", "Equipment_Shield"}},
      {"Tab_Paint", {"Paint_MaviMor", "Paint_PembeMor", "Paint_TuruncuSari"}}};
  std::string script = "tap HangarButton\n";
  for (int block = 0; block < 40; ++block) {
    const auto& [tab, cards] = tabs[chance() % tabs.size()];
    const std::string& card = cards[chance() % cards.size()];
    script += "tap " + tab + "\ntap " + card + "\ntap " + card + "\n";
    script += chance() % 2 ? "tap BuyButton\n" : "tap UpgradeButton\n";
    for (unsigned n = chance() % 3; n > 0; --n) script += "tap UpgradeButton\n";
    script += "tap CloseItemPanelButton\ntap " + card + "_Upgrade\nwait 0.05\n";
  }
  return script + "wait 60\n";
}

/// Plays a match to its result; the claim is then queued for the kill to meet.
bool PlayToClaim(ChildProcess& drive) {
  drive.Ask("tap BattleButton");
  drive.Ask("wait 0.3");
  drive.Ask("tap SearchButton");
  for (int beat = 0; beat < 120; ++beat) {
    if (drive.Ask("screen").find("\"ClaimButton\"") != std::string::npos) {
      drive.Send("tap ClaimButton\nwait 0.02\ntap ClaimButton\nwait 60\n");
      return true;
    }
    drive.Ask("wait 0.5");
  }
  return false;
}

void KillWhileSpending(int kills) {
  const fs::path root = fs::temp_directory_path() / ("gearvolt-kills-" + std::to_string(::getpid()));
  const fs::path folder = root / "data";
  fs::remove_all(root);
  fs::create_directories(folder);
  const fs::path config = ShortRoundConfig(root / "config", 8);
  SqliteStoreBackend::OpenStore(folder)->SetInt("KEY_COIN", StartingCoins);  // a well-off player
  const std::vector<int> prices = UpgradePrices();
  ASSERT_FALSE(prices.empty());
  std::mt19937 chance(20260120);
  long long lastSpent = 0, worthBefore = StartingCoins;
  int loadsChecked = 0, claims = 0;
  for (int kill = 0; kill < kills; ++kill) {
    // An hour passes between runs, so that the energy a match costs has come back.
    const std::string now = fmt::format("2026-01-{:02}T{:02}:00:00", 1 + kill / 24, kill % 24);
    ChildProcess drive(GEARVOLT_DRIVE,
                       {"--virtual-time", "--seed", std::to_string(kill), "--now", now, "--data-dir", folder.string(),
                        "--config-dir", config.string()},
                       (root / "drive.log").string());
    const bool claiming = kill % 10 == 9;
    ASSERT_TRUE(drive.Started());
    if (kill % 4 == 0 || claiming) {  // this restart must come up on the save the last kill left
      ASSERT_NE(drive.Ask("wait 0.5").find("\"ok\":true"), std::string::npos) << "restart " << kill << " failed";
      ASSERT_NE(drive.Ask("screen").find("CoinLabel"), std::string::npos) << "restart " << kill << " shows no menu";
      ++loadsChecked;
    }
    if (claiming) {
      ASSERT_TRUE(PlayToClaim(drive)) << "kill " << kill << ": the match showed no result";
      ++claims;
    } else {
      drive.Send(Shopping(chance));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(claiming ? chance() % 400 : 100 + chance() % 1900));
    drive.Kill();
    ASSERT_FALSE(Damaged(folder)) << "kill " << kill << " left a damaged save";
    const Worth worth = Appraise(folder, prices);
    ASSERT_EQ(worth.Error, "") << "after kill " << kill;
    if (claiming) {
      ASSERT_GE(worth.Value, worthBefore) << "after kill " << kill << ": a claim lost coins";
    } else {
      ASSERT_EQ(worth.Value, worthBefore) << "after kill " << kill << ": coins and what they bought disagree";
    }
    worthBefore = worth.Value;
    lastSpent = worth.Spent;
  }
  EXPECT_GT(lastSpent, 0) << "nothing was ever bought: the touches missed the hangar";
  EXPECT_GT(loadsChecked, 0);
  EXPECT_GT(claims, 0);
  fs::remove_all(root);
}

TEST(KillMidPurchase, TheSaveStaysWholeOverTwentyKills) { KillWhileSpending(20); }

TEST(KillMidPurchaseLong, TheSaveStaysWholeOverFiveHundredKills) { KillWhileSpending(500); }

}  // namespace
}  // namespace Gearvolt
