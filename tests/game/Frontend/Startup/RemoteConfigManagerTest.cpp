// The configuration loader against the configuration the game ships with, against an empty one,
// and against values it cannot read.
#include <gtest/gtest.h>

#include "BootRig.h"
#include "backend/Configuration/ConfigFolder.h"
#include "game/Data/Extensions.h"
#include "game/Data/RemoteConfigRecords.h"
#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

/// The record under `key` of the shipped balancing, read on its own.
template <class T>
T Shipped(const ConfigValues& values, const char* key) {
  // Parses the record straight from the raw JSON, so the expected values do not pass through the
  // loader under test. Neither the key nor the parsed result is checked, so call it only with keys
  // that the shipped balancing holds.
  return *JsonExtensions::GetObject<T>(values.GetJson(key).Value());
}

// Collects log lines instead of printing them. The sink captures this fixture, so TearDown has to
// take it out before the fixture is destroyed.
class ConfigLoading : public ::testing::Test {
 protected:
  ConfigLoading() {
    Log::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); });
  }
  void TearDown() override { Log::SetSink(nullptr); }

  std::vector<std::string> Lines;
};

TEST_F(ConfigLoading, TheShippedConfigurationFillsTheHubTheAssetsTheWalletAndThePrize) {
  const auto shipped = ConfigFolder::Read(GEARVOLT_SHIPPED_CONFIG_DIR);
  // Stops here on a failed read, since everything below uses the value.
  ASSERT_TRUE(shipped) << shipped.Error();
  const ConfigValues& balancing = shipped.Value().Balancing;
  BootRig rig;
  rig.Services.Configuration.Next = balancing;
  rig.Services.Offers.Next = shipped.Value().Offers;
  // Boots as the build's own version, so the last expectation of this test also proves that the
  // shipped AppVersion does not lock out the build it ships with.
  rig.Boot(GEARVOLT_VERSION);
  rig.Run();
  ASSERT_TRUE(rig.Failures.empty()) << rig.Failures[0];
  EXPECT_EQ(rig.MenuLoads, 1);

  const Database& hub = *Database::Instance;
  EXPECT_EQ(rig.DefaultCoin, balancing.GetInt("DefaultCoin").Value());
  EXPECT_FLOAT_EQ(rig.CoinMultiplier, 2.0f);
  EXPECT_EQ(hub.Data_Weapons.size(), Shipped<RemoteConfigWeapon>(balancing, "Weapons").Datas.size());
  EXPECT_EQ(hub.Data_LowerBodies.size(), Shipped<RemoteConfigLowerBodies>(balancing, "LowerBodies").Datas.size());
  EXPECT_EQ(hub.Data_UpgradePrices, Shipped<Data_UpgradePrices>(balancing, "UpgradePrice").Data_UpgradePrice);
  EXPECT_EQ(hub.Data_Head.Data_DamageDodgeChance, Shipped<Data_Head>(balancing, "UpgradeHead").Data_DamageDodgeChance);
  EXPECT_EQ(hub.AdReward.DailyReward_Value, Shipped<Data_AdMob>(balancing, "AdReward").DailyReward_Value);
  EXPECT_EQ(hub.Data_Equipment.Data_Healer.Level_HealPercentage,
            Shipped<Data_Equipment>(balancing, "Equipment").Data_Healer.Level_HealPercentage);
  EXPECT_EQ(hub.Ulties.Data_Ulti_Tesla.Damage, Shipped<Data_Ulties>(balancing, "Ulti").Data_Ulti_Tesla.Damage);

  const auto weapon = Shipped<RemoteConfigWeapons>(balancing, "Weapon");
  EXPECT_EQ(rig.Assets.Cannon.Damage, weapon.CannonData.Damage);
  EXPECT_EQ(rig.Assets.Minigun.Damage, weapon.MinigunData.Damage);
  EXPECT_EQ(rig.Assets.Lightning.Damage, weapon.LightningData.Damage);
  EXPECT_EQ(rig.Assets.Missile.Damage, weapon.MissileData.Damage);
  EXPECT_EQ(rig.Assets.Boxer.Damage, weapon.BoxerData.Damage);
  EXPECT_EQ(rig.Assets.Baseball.Damage, weapon.BaseballData.Damage);
  EXPECT_EQ(rig.Assets.Character.Health(), Shipped<CharacterData>(balancing, "CharacterData").Health);
  EXPECT_EQ(rig.Assets.FrozenPowerUp.StunDuration,
            Shipped<RemoteConfigPowerUps>(balancing, "PowerUps").FrozenPowerUpData.StunDuration);
  const auto round = Shipped<GameManagerData>(balancing, "GameManager");
  // Compares the round's length in seconds, so that the split between the two fields does not
  // matter: 1 minute 90 seconds equals 2 minutes 30 seconds, both 150. The check for more than
  // zero below keeps two empty records from passing as equal.
  EXPECT_EQ(rig.Assets.GameManager.RoundTimeMinute * 60 + rig.Assets.GameManager.RoundTimeSecond,
            round.RoundTimeMinute * 60 + round.RoundTimeSecond);
  EXPECT_GT(round.RoundTimeMinute * 60 + round.RoundTimeSecond, 0);
  EXPECT_FALSE(AppVersionChecker::IsUpdateNeeded);
}

TEST_F(ConfigLoading, AnEmptyConfigurationGivesZerosAndNeverAsksForAnUpdate) {
  BootRig rig;
  rig.Services.Configuration.Next = Values("{}");
  rig.Boot();
  // Set after Boot and before Run, so the value is in place when the configuration arrives. If the
  // loader skipped missing records, 99 would survive and the test would fail.
  rig.Assets.Cannon.Damage = 99;  // a designed value, overwritten by the empty record
  rig.Run();
  ASSERT_TRUE(rig.Failures.empty()) << rig.Failures[0];
  EXPECT_EQ(rig.DefaultCoin, 0);
  EXPECT_EQ(rig.Assets.Cannon.Damage, 0);
  EXPECT_EQ(rig.Assets.Character.Health(), 0);
  EXPECT_TRUE(Database::Instance->Data_Weapons.empty());
  EXPECT_TRUE(Database::Instance->Data_UpgradePrices.empty());
  EXPECT_FALSE(AppVersionChecker::IsUpdateNeeded);
  EXPECT_EQ(rig.MenuLoads, 1);
}

// Each case breaks one key, either in the balancing or in the offers, and expects a single failure
// that names it. A key missing from the offers is a fault as well, whereas the empty balancing in
// the test above loads as zeros.
TEST_F(ConfigLoading, AValueThatCannotBeReadStopsTheLoadAndIsNamed) {
  struct Case {
    const char* Balancing;
    const char* Offers;
    const char* Key;
    bool CoinStored;  // the default coins come first, so they are in whatever follows
  };
  // Some faults sit one level down: "[1," and "{" are valid JSON strings whose contents are
  // cut-off JSON, so they fail only when that inner text is parsed. In the DailyCoin and
  // LuckyWheel cases the multiplier "2" is readable, yet it must not be stored, so the offers have
  // to be read completely before any of them takes effect.
  const Case cases[] = {
      {R"({"DefaultCoin": "many"})", BootRig::Offers, "DefaultCoin", false},
      {R"({"DefaultCoin": 7, "Prize": "[1,"})", BootRig::Offers, "Prize", true},
      {R"({"DefaultCoin": 7, "UpgradePrice": {"Data_UpgradePrice": "cheap"}})", BootRig::Offers, "UpgradePrice", true},
      {R"({"DefaultCoin": 7, "AppVersion": "new"})", BootRig::Offers, "AppVersion", true},
      {R"({"DefaultCoin": 7})", R"({"CoinMultiplier": "lots", "DailyCoin": 1, "LuckyWheel": {}})", "CoinMultiplier",
       true},
      {R"({"DefaultCoin": 7})", R"({"DailyCoin": 1, "LuckyWheel": {}})", "CoinMultiplier", true},
      {R"({"DefaultCoin": 7})", R"({"CoinMultiplier": "2", "DailyCoin": "1.5", "LuckyWheel": {}})", "DailyCoin", true},
      {R"({"DefaultCoin": 7})", R"({"CoinMultiplier": "2", "DailyCoin": 1})", "LuckyWheel", true},
      {R"({"DefaultCoin": 7})", R"({"CoinMultiplier": "2", "DailyCoin": 1, "LuckyWheel": "{"})", "LuckyWheel", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    BootRig rig;
    rig.Services.Configuration.Next = Values(c.Balancing);
    rig.Services.Offers.Next = Values(c.Offers);
    rig.Boot();
    rig.Run();
    ASSERT_EQ(rig.Failures.size(), 1u);
    // The key is searched for together with its quotes, so a longer key that merely contains it
    // does not count as a match.
    EXPECT_NE(rig.Failures[0].find(std::string("\"") + c.Key + "\""), std::string::npos) << rig.Failures[0];
    // -1 is what the rig still holds when nothing was stored. Only the first case, where the coins
    // themselves are unreadable, ends with it; the others store 7 before they reach their fault.
    EXPECT_EQ(rig.DefaultCoin, c.CoinStored ? 7 : -1);
    EXPECT_EQ(rig.CoinMultiplier, -1.0f);  // nothing after the fault is stored
    EXPECT_EQ(rig.MenuLoads, 0);
  }
}

// The multiplier is sent as a quoted string because neither "1,5" nor "+1.50" is a valid JSON
// number. All three spellings must give 1.5, whatever decimal sign is used.
TEST_F(ConfigLoading, TheCoinMultiplierTakesAPointOrAComma) {
  for (const char* text : {"1.5", "1,5", "+1.50"}) {
    SCOPED_TRACE(text);
    BootRig rig;
    const std::string offers =
        std::string(R"({"CoinMultiplier": ")") + text + R"(", "DailyCoin": 100, "LuckyWheel": {"Coins": [25]}})";
    rig.Services.Offers.Next = Values(offers.c_str());
    rig.Boot();
    rig.Run();
    EXPECT_FLOAT_EQ(rig.CoinMultiplier, 1.5f);
  }
}

// The fake raises FetchCompleted before it fails the answer, and its values stay empty because
// Next is not copied. A successful fetch of "{}" also holds no keys but counts as a load, so the
// refusal itself has to be reported, and only once.
TEST_F(ConfigLoading, AFetchThatFailsWithNothingHeldIsAFailure) {
  BootRig rig;
  rig.Services.Line.Failing = {"Fetch"};
  rig.Boot();
  rig.Run();
  ASSERT_EQ(rig.Failures.size(), 1u);
  EXPECT_NE(rig.Failures[0].find("could not fetch"), std::string::npos) << rig.Failures[0];
}

}  // namespace
}  // namespace Gearvolt
