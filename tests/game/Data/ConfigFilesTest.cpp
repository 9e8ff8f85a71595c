// The shipped balance: both configuration files read as the game reads them, and the invariants
// of the balance that a careless edit would break.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/Configuration/ConfigFolder.h"
#include "game/Data/Extensions.h"
#include "game/Data/LevelTable.h"
#include "game/Data/RemoteConfigRecords.h"
#include "platform/Core/Enum.h"

namespace Gearvolt {
namespace {

// Tables are checked for exactly this many entries, while the price list holds one fewer, since
// nothing is bought at the top level.
constexpr int TopLevel = 20;
constexpr int TopEquipmentLevel = 5;
// Timings that live on the weapon models rather than in the configuration.
constexpr int SalvoMissiles = 3;
// Seconds between missiles of one salvo: a shot at time 0 lands its three hits at 0, 0.2 and 0.4.
constexpr double SalvoSpacing = 0.2;
// Clip lengths are divided by the weapon's cadence, which for melee is a playback speed: at
// cadence 2 a punch takes 0.25 s.
constexpr double PunchClipSeconds = 0.5;
constexpr double SwingClipSeconds = 1.0;

// A parse failure is recorded with EXPECT, not ASSERT, because a fatal assertion cannot be used in
// a function that returns a value. The root is therefore returned even after a failure.
JsonValue FileRoot(const char* name) {
  std::ifstream file(std::string(GEARVOLT_SHIPPED_CONFIG_DIR) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  JsonValue root;
  std::string error;
  EXPECT_TRUE(JsonText::Parse(text.str(), root, error)) << name << ": " << error;
  return root;
}

/// Both documents share one outline: the same keys in every object, the same lengths of lists.
bool SameOutline(const JsonValue& a, const JsonValue& b) {
  // Comes before the comparison of kinds, so two numbers match even if one was written as a whole
  // number and the other as a fraction. Values themselves are not compared anywhere in this
  // function.
  if (a.IsNumber() && b.IsNumber()) return true;
  if (a.GetKind() != b.GetKind()) return false;
  if (a.GetKind() == JsonValue::Kind::Array) {
    if (a.Items().size() != b.Items().size()) return false;
    for (std::size_t i = 0; i < a.Items().size(); ++i) {
      if (!SameOutline(a.Items()[i], b.Items()[i])) return false;
    }
  }
  // Arrays have had their elements compared by now, and other plain values match by kind alone.
  if (a.GetKind() != JsonValue::Kind::Object) return true;
  // Equal counts are what make the one-way lookup below sufficient: if each key of `a` is found in
  // `b` and neither has more, `b` has no extra key. This relies on `a` not repeating a key.
  if (a.Members().size() != b.Members().size()) return false;
  for (const JsonMember& member : a.Members()) {
    const JsonValue* other = b.Find(member.Key);
    if (other == nullptr || !SameOutline(member.Value, *other)) return false;
  }
  return true;
}

/// Reads `key` through the loader's path and checks that the file holds a plain object with
/// exactly the record's fields, no more and no fewer.
template <class T>
void ReadExactRecord(const ConfigValues& values, const JsonValue& root, const char* key, T& into) {
  // A failed ASSERT leaves this helper but not its caller, so SetUp goes on to the next record and
  // `into` keeps its default value. GoogleTest still skips the test body, because a fatal failure
  // was recorded during SetUp.
  const JsonValue* written = root.Find(key);
  ASSERT_NE(written, nullptr) << key;
  ASSERT_EQ(written->GetKind(), JsonValue::Kind::Object) << key << " must be nested JSON, not text";
  const auto text = values.GetJson(key);
  ASSERT_TRUE(text) << text.Error();
  const auto read = JsonExtensions::GetObject<T>(text.Value());
  ASSERT_TRUE(read) << key << ": " << read.Error;
  // Turning the record back into JSON yields the fields the record knows. A misspelt key in the
  // file is missing from that result, and a field the file forgot appears in it, so both mistakes
  // change the outline.
  EXPECT_TRUE(SameOutline(*written, FlatJson::ToValue(*read))) << key << " differs from its record's fields";
  into = *read;
}

// One weapon's numbers for the timing sums, gathered from the firing record, the level tables and
// the model timings above. `Levels` is null when the weapon has no table, so tests assert it
// before passing the view to the helpers that dereference it.
struct WeaponView {
  WeaponType Type;
  const Data_Weapon* Levels;
  int Charges;
  // Seconds to wait after a shot while charges are left. Melee weapons hold zero here and are
  // timed by ClipSeconds instead.
  double FireWait;
  int HitsPerVolley;
  // Seconds between the hits of one volley; zero when a volley is a single hit.
  double HitSpacing;
  double Area;
  /// Seconds of the swing clip at playback speed 1; zero for weapons that spend charges.
  double ClipSeconds;
};

// A lower body's stats at one level, value-initialised to zeros when its table is missing.
struct Body {
  int Health;
  float Armor;
  float Speed;
};

class ConfigFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    auto files = ConfigFolder::Read(GEARVOLT_SHIPPED_CONFIG_DIR);
    ASSERT_TRUE(files) << files.Error();
    Files = files.Value();
    // Parsed once and shared by the twelve reads below. Each read compares this raw document with
    // what the loader hands out for the same key.
    const JsonValue root = FileRoot("balancing.json");
    const ConfigValues& first = Files.Balancing;
    ReadExactRecord(first, root, "Prize", Prize);
    // "Weapon" and "Weapons" are separate keys: this one holds the firing data of each weapon, the
    // other the tables by level.
    ReadExactRecord(first, root, "Weapon", Weapon);
    ReadExactRecord(first, root, "Ulti", Ulti);
    ReadExactRecord(first, root, "CharacterData", Character);
    ReadExactRecord(first, root, "PowerUps", PowerUps);
    ReadExactRecord(first, root, "GameManager", GameManager);
    ReadExactRecord(first, root, "Equipment", Equipment);
    ReadExactRecord(first, root, "LowerBodies", LowerBodies);
    ReadExactRecord(first, root, "Weapons", Weapons);
    ReadExactRecord(first, root, "UpgradePrice", Prices);
    ReadExactRecord(first, root, "UpgradeHead", Head);
    ReadExactRecord(first, root, "AdReward", AdReward);
    ReadExactRecord(Files.Offers, FileRoot("offers.json"), "LuckyWheel", Wheel);
  }

  // Joins both weapon records into one list. The two melee weapons get one charge and no fire
  // wait, and their non-zero clip length is what sends HitsPerSecond and TimeToKill down the melee
  // branch.
  [[nodiscard]] std::vector<WeaponView> Views() const {
    const auto levels = [&](WeaponType type) { return LevelTable::Find(Weapons.Datas, type); };
    const RemoteConfigWeapons& w = Weapon;
    const MinigunData& gun = w.MinigunData;
    // The entries fill WeaponView by position, so reordering that struct's fields would silently
    // put numbers in the wrong place wherever the types still convert.
    return {
        {WeaponType::Minigun, levels(WeaponType::Minigun), gun.ProjectileCount, gun.AttackInterval,
         gun.BurstProjectileCount, gun.BurstProjectileAttackInterval, 0, 0},
        {WeaponType::Cannon, levels(WeaponType::Cannon), w.CannonData.ProjectileCount, w.CannonData.AttackInterval, 1,
         0, w.CannonData.DamageAreaRadius, 0},
        {WeaponType::MultipleMissiles, levels(WeaponType::MultipleMissiles), w.MissileData.ProjectileCount,
         w.MissileData.AttackInterval, SalvoMissiles, SalvoSpacing, w.MissileData.DamageAreaRadius, 0},
        {WeaponType::Lightning, levels(WeaponType::Lightning), 1, w.LightningData.AttackInterval, 1, 0,
         w.LightningData.DamageAreaRadius, 0},
        {WeaponType::Boxer, levels(WeaponType::Boxer), 1, 0, 1, 0, 0, PunchClipSeconds},
        {WeaponType::Baseball, levels(WeaponType::Baseball), 1, 0, 1, 0, 0, SwingClipSeconds},
    };
  }

  [[nodiscard]] Body BodyAt(LowerBodyType type, int level) const {
    const Data_LowerBody* body = LevelTable::Find(LowerBodies.Datas, type);
    // Zero health dies to the first hit, so a missing table shows up as a fight that is far too
    // short.
    if (body == nullptr) return {};
    return {LevelTable::At(body->Data_Health, level), LevelTable::At(body->Data_Armor, level),
            LevelTable::At(body->Data_Speed, level)};
  }

  // GoogleTest builds a new fixture for each test, so these records are read afresh and a test may
  // not rely on changes made by another.
  ConfigSet Files;
  Data_PrizeManager Prize;
  RemoteConfigWeapons Weapon;
  Data_Ulties Ulti;
  CharacterData Character;
  RemoteConfigPowerUps PowerUps;
  GameManagerData GameManager;
  Data_Equipment Equipment;
  RemoteConfigLowerBodies LowerBodies;
  RemoteConfigWeapon Weapons;
  Data_UpgradePrices Prices;
  Data_Head Head;
  Data_AdMob AdReward;
  PickerData Wheel;
};

/// When a weapon with `charges` fires as soon as it may: one fire-rate wait after each shot,
/// one charge back every `cooldown` seconds while it is short of full.
std::vector<double> ShotTimes(int charges, double wait, double cooldown, double until) {
  // With 2 charges, a wait of 0.5 and a cooldown of 2, shots fall at 0, 0.5, 2, 4, 6 and so on:
  // the full load goes at the pace of the wait, then each shot has to wait for its charge. Expects
  // at least one charge, as the inner loop ends by gaining one.
  std::vector<double> shots;
  double now = 0;
  int left = charges;
  // Time at which the running recharge completes; -1 means that no recharge is running because the
  // load is full.
  double nextCharge = -1;
  // A cooldown of zero or less gives no shots, which TimeToKill turns into infinity. Without this
  // condition a zero wait together with a zero cooldown would never move `now` forward.
  while (now < until && cooldown > 0) {
    shots.push_back(now);
    // A single recharge runs at a time. Firing again while it runs does not restart it, so the
    // second shot in the example above leaves the charge due at 2.
    if (nextCharge < 0) nextCharge = now + cooldown;
    --left;
    double next = now + wait;
    for (;;) {
      // Credits each charge that comes back before the next shot, possibly several during a long
      // wait. The small tolerance lets a charge due at the very moment of the shot count despite
      // rounding in the summed times.
      while (nextCharge >= 0 && nextCharge <= next + 1e-9) {
        ++left;
        // The next recharge starts when the last one ended, not at the next shot, so no recharge
        // time is lost while the load is short of full.
        nextCharge = left < charges ? nextCharge + cooldown : -1;
      }
      if (left > 0) break;
      // With no charge left the shot moves to the moment the next one arrives, and another pass of
      // the loop credits it.
      next = nextCharge;
    }
    now = next;
  }
  return shots;
}

// Sustained rate, leaving out the faster opening that a full load allows. The same table column is
// read in two ways: as playback speed for melee and as seconds per charge for the rest.
double HitsPerSecond(const WeaponView& weapon, int level) {
  const float cadence = LevelTable::At(weapon.Levels->Data_Projectile_Cooldown, level);
  // A clip of 0.5 s played at speed 2 gives 4 hits a second.
  if (weapon.ClipSeconds > 0) return cadence / weapon.ClipSeconds;
  // The slower of the two limits decides in the long run. Three missiles with a wait of 0.5 and a
  // cooldown of 1.5 give 3 / 1.5 = 2 hits a second. The explicit double is needed because the
  // arguments have different types.
  return weapon.HitsPerVolley / std::max<double>(weapon.FireWait, cadence);
}

/// Seconds until the weapon at `level` destroys `body`, every hit landing.
double TimeToKill(const WeaponView& weapon, int level, const Body& body) {
  const float cadence = LevelTable::At(weapon.Levels->Data_Projectile_Cooldown, level);
  std::vector<double> hits;
  if (weapon.ClipSeconds > 0) {
    const double swing = weapon.ClipSeconds / cadence;
    // A blow lands halfway through its clip, so a 0.5 s punch at speed 1 hits at 0.25, 0.75, 1.25
    // and so on. Two hundred swings bound the simulation.
    for (int i = 0; i < 200; ++i) hits.push_back(swing * (i + 0.5));
  } else {
    // Shots are generated for the first 60 seconds, well past the longest fight the tests accept.
    for (double shot : ShotTimes(weapon.Charges, weapon.FireWait, cadence, 60)) {
      for (int i = 0; i < weapon.HitsPerVolley; ++i) hits.push_back(shot + i * weapon.HitSpacing);
    }
  }
  // Volleys can overlap when a shot follows before the last volley has finished: hits at 0, 0.2
  // and 0.4 mix with those of a shot at 0.3. The sum below needs them in order of time.
  std::sort(hits.begin(), hits.end());
  // Equals 100 / (armour + 100): no armour keeps the full damage, 25 keeps 0.8 of it and 100 keeps
  // half.
  const float kept = 1.0f - body.Armor / (body.Armor + 100.0f);
  // Rounding is applied to each hit, not to the total: 101 damage at 0.8 is 80.8 and counts as 81.
  // By default nearbyint takes exact halves to the even number.
  const int damage = static_cast<int>(std::nearbyint(LevelTable::At(weapon.Levels->Data_Damage, level) * kept));
  int dealt = 0;
  for (double at : hits) {
    dealt += damage;
    // At 72 damage a hit, 1200 health survives 16 hits (1152) and falls to the 17th (1224), so the
    // time of that hit is the answer.
    if (dealt >= body.Health) return at;
  }
  // Reached when the simulated hits are not enough, including when damage rounds to zero. Infinity
  // then fails the upper limits of the fight test.
  return std::numeric_limits<double>::infinity();
}

TEST_F(ConfigFiles, EveryKeyIsThereAndReadsAsTheGameReadsIt) {
  EXPECT_EQ(Files.Balancing.Count(), 14u);  // the records above and the two numbers below, nothing else
  // The wheel read in SetUp and the two texts read below.
  EXPECT_EQ(Files.Offers.Count(), 3u);
  const auto coin = Files.Balancing.GetInt("DefaultCoin", -1);
  ASSERT_TRUE(coin) << coin.Error();
  EXPECT_GT(coin.Value(), 0);
  const auto version = Files.Balancing.GetFloat("AppVersion", -1);
  ASSERT_TRUE(version) << version.Error();
  EXPECT_GT(version.Value(), 0.0f);
  // Only the leading number of the version text is compared, since strtof stops at the first
  // character that does not fit: "1.2.3" would read as 1.2.
  EXPECT_LE(version.Value(), std::strtof(GEARVOLT_VERSION, nullptr)) << "the game itself would be told to update";

  const auto multiplier = Files.Offers.GetString("CoinMultiplier");
  const auto daily = Files.Offers.GetString("DailyCoin");
  ASSERT_TRUE(multiplier && daily) << multiplier.Error() << daily.Error();
  char* end = nullptr;
  EXPECT_GT(std::strtod(multiplier.Value().c_str(), &end), 1.0);
  // Both offers are numbers kept as text, and strtod would accept "2x" as 2. Requiring the parse
  // to stop at the terminator rejects such leftovers.
  EXPECT_TRUE(end != nullptr && *end == '\0') << multiplier.Value();
  const long dailyCoin = std::strtol(daily.Value().c_str(), &end, 10);
  EXPECT_TRUE(*end == '\0') << daily.Value();
  EXPECT_EQ(dailyCoin, AdReward.DailyReward_Value) << "the offer shown is the amount paid";
  EXPECT_EQ(Wheel.Coins.size(), 8u);
  // If the smallest amount is above zero, so are the rest.
  EXPECT_GT(*std::min_element(Wheel.Coins.begin(), Wheel.Coins.end()), 0);
}

TEST_F(ConfigFiles, EveryPartHasATableForEachOfItsLevels) {
  for (const WeaponView& weapon : Views()) {
    ASSERT_NE(weapon.Levels, nullptr) << EnumName(weapon.Type);
    const Data_Weapon& t = *weapon.Levels;
    for (std::size_t size : {t.Data_Damage.size(), t.Data_Ulti_Damage.size(), t.Data_Ulti_Cooldown.size(),
                             t.Data_Projectile_Cooldown.size()}) {
      EXPECT_EQ(size, std::size_t{TopLevel}) << EnumName(weapon.Type);
    }
  }
  // Six entries, together with six different types found above, leave no room for a duplicate or a
  // stray weapon. The lower bodies are held to the same count.
  EXPECT_EQ(Weapons.Datas.size(), 6u);
  EXPECT_EQ(LowerBodies.Datas.size(), 6u);
  // The last enumerator is None, which has no table, hence the count less one.
  for (int i = 0; i < EnumInfo<LowerBodyType>::Count - 1; ++i) {
    const Data_LowerBody* body = LevelTable::Find(LowerBodies.Datas, static_cast<LowerBodyType>(i));
    ASSERT_NE(body, nullptr) << i;
    for (std::size_t size : {body->Data_Health.size(), body->Data_Speed.size(), body->Data_Armor.size()}) {
      EXPECT_EQ(size, std::size_t{TopLevel}) << EnumName(body->LowerBody);
    }
  }
  for (std::size_t size : {Head.Data_CoinIncreasePercentage.size(), Head.Data_UltiAttackIncreasePercentage.size(),
                           Head.Data_CriticalDamageIncrease.size(), Head.Data_DamageDodgeChance.size()}) {
    EXPECT_EQ(size, std::size_t{TopLevel});
  }
  for (std::size_t size :
       {Equipment.Data_PowerUp.Level_DamageMultiplier.size(), Equipment.Data_Shield.Level_Duration.size(),
        Equipment.Data_Dash.Level_Duration.size(), Equipment.Data_Miner.Level_Damage.size(),
        Equipment.Data_Healer.Level_HealPercentage.size()}) {
    EXPECT_EQ(size, std::size_t{TopEquipmentLevel});
  }
  // One price for each upgrade below the top level, every one dearer than the last.
  const std::vector<int>& prices = Prices.Data_UpgradePrice;
  ASSERT_EQ(prices.size(), std::size_t{TopLevel - 1});
  // Looks for a neighbouring pair whose first price is at least the second; finding none proves a
  // strict rise. In 100, 150, 150 the equal pair would be found and the check would fail.
  EXPECT_TRUE(std::adjacent_find(prices.begin(), prices.end(), std::greater_equal<>()) == prices.end());
}

// The same level-one numbers are written twice in the configuration, once in the firing and ulti
// records and once in the tables by level. Editing one without the other fails here.
TEST_F(ConfigFiles, RecordsBeforeTheFirstMatchAreTheLevelOneValuesAndBotsHitSofter) {
  struct Case {
    WeaponType Type;
    int Damage;
    float Cadence;  // what match start overwrites from the charge table
    int UltiDamage;
    float UltiCooldown;
    int BotMinimum;
    int BotMaximum;
  };
  const RemoteConfigWeapons& w = Weapon;
  const Data_Ulties& u = Ulti;
  // The shared columns come from differently named fields: cadence is AttackInterval for the two
  // melee weapons and ProjectileCooldown for the others, and the ulti damage is TurretDamage for
  // the minigun and DamageIncrease for the boxer.
  const Case cases[] = {
      {WeaponType::Minigun, w.MinigunData.Damage, w.MinigunData.ProjectileCooldown, u.Data_Ulti_Minigun.TurretDamage,
       u.Data_Ulti_Minigun.UltiCooldown, w.MinigunData.Damage_Bot_Minimum, w.MinigunData.Damage_Bot_Maximum},
      {WeaponType::Cannon, w.CannonData.Damage, w.CannonData.ProjectileCooldown, u.Data_Ulti_Cannon.Damage,
       u.Data_Ulti_Cannon.UltiCooldown, w.CannonData.Damage_Bot_Minimum, w.CannonData.Damage_Bot_Maximum},
      {WeaponType::MultipleMissiles, w.MissileData.Damage, w.MissileData.ProjectileCooldown, u.Data_Ulti_Rocket.Damage,
       u.Data_Ulti_Rocket.UltiCooldown, w.MissileData.Damage_Bot_Minimum, w.MissileData.Damage_Bot_Maximum},
      {WeaponType::Lightning, w.LightningData.Damage, w.LightningData.ProjectileCooldown, u.Data_Ulti_Tesla.Damage,
       u.Data_Ulti_Tesla.UltiCooldown, w.LightningData.Damage_Bot_Minimum, w.LightningData.Damage_Bot_Maximum},
      {WeaponType::Boxer, w.BoxerData.Damage, w.BoxerData.AttackInterval, u.Data_Ulti_Boxer.DamageIncrease,
       u.Data_Ulti_Boxer.UltiCooldown, w.BoxerData.Damage_Bot_Minimum, w.BoxerData.Damage_Bot_Maximum},
      {WeaponType::Baseball, w.BaseballData.Damage, w.BaseballData.AttackInterval, u.Data_Ulti_Baseball.Damage,
       u.Data_Ulti_Baseball.UltiCooldown, w.BaseballData.Damage_Bot_Minimum, w.BaseballData.Damage_Bot_Maximum},
  };
  for (const Case& c : cases) {
    const Data_Weapon* t = LevelTable::Find(Weapons.Datas, c.Type);
    ASSERT_NE(t, nullptr) << EnumName(c.Type);
    EXPECT_EQ(c.Damage, LevelTable::At(t->Data_Damage, 1)) << EnumName(c.Type);
    EXPECT_FLOAT_EQ(c.Cadence, LevelTable::At(t->Data_Projectile_Cooldown, 1)) << EnumName(c.Type);
    EXPECT_EQ(c.UltiDamage, LevelTable::At(t->Data_Ulti_Damage, 1)) << EnumName(c.Type);
    EXPECT_FLOAT_EQ(c.UltiCooldown, LevelTable::At(t->Data_Ulti_Cooldown, 1)) << EnumName(c.Type);
    // Allows ulti cooldowns from 15 to 25 seconds at level one.
    EXPECT_NEAR(c.UltiCooldown, 20.0f, 5.0f) << EnumName(c.Type);
    // Bots draw from [minimum, maximum): the range must hold a number, and stay below a newcomer's.
    EXPECT_GT(c.BotMinimum, 0) << EnumName(c.Type);
    // Has to be strict, because a half-open range with equal ends is empty.
    EXPECT_LT(c.BotMinimum, c.BotMaximum) << EnumName(c.Type);
    // Equality is allowed because the maximum is never drawn: with both at 50 a bot hits for 49 at
    // most.
    EXPECT_LE(c.BotMaximum, c.Damage) << EnumName(c.Type);
  }
}

TEST_F(ConfigFiles, LevelTwentyIsAboutTwiceLevelOneAndNoLevelIsWorse) {
  struct Table {
    std::string Name;
    std::vector<double> Values;
    bool Doubles;  // level 20 about twice level 1; otherwise it need only never get worse
    bool Falls;    // smaller is better: charge and ulti cooldowns
  };
  // Brings integer and float tables to one type so that a single loop can check them.
  const auto doubles = [](const auto& list) { return std::vector<double>(list.begin(), list.end()); };
  std::vector<Table> tables;
  for (const Data_Weapon& t : Weapons.Datas) {
    const std::string name(EnumName(t.Weapon));
    const bool melee = t.Weapon == WeaponType::Boxer || t.Weapon == WeaponType::Baseball;
    tables.push_back({name + " damage", doubles(t.Data_Damage), true, false});
    tables.push_back({name + " ulti damage", doubles(t.Data_Ulti_Damage), true, false});
    tables.push_back({name + " ulti cooldown", doubles(t.Data_Ulti_Cooldown), false, true});
    // A melee cadence is a playback speed and must not drop, whereas for the other weapons it is
    // seconds per charge and must not rise.
    tables.push_back({name + " cadence", doubles(t.Data_Projectile_Cooldown), false, !melee});
  }
  for (const Data_LowerBody& b : LowerBodies.Datas) {
    const std::string name(EnumName(b.LowerBody));
    tables.push_back({name + " health", doubles(b.Data_Health), true, false});
    tables.push_back({name + " armour", doubles(b.Data_Armor), false, false});
    tables.push_back({name + " speed", doubles(b.Data_Speed), false, false});
  }
  tables.push_back({"coin bonus", doubles(Head.Data_CoinIncreasePercentage), true, false});
  tables.push_back({"ulti bonus", doubles(Head.Data_UltiAttackIncreasePercentage), true, false});
  tables.push_back({"critical bonus", doubles(Head.Data_CriticalDamageIncrease), true, false});
  tables.push_back({"dodge", doubles(Head.Data_DamageDodgeChance), true, false});
  for (const Table& t : tables) {
    // Fatal so that front() and back() below are never called on an empty table.
    ASSERT_EQ(t.Values.size(), std::size_t{TopLevel}) << t.Name;
    if (t.Doubles) {
      // Accepts a ratio from 1.8 to 2.2: growth from 50 to 100 passes, from 50 to 115 (2.3) does
      // not.
      EXPECT_NEAR(t.Values.back() / t.Values.front(), 2.0, 0.2) << t.Name;
    }
    for (std::size_t i = 1; i < t.Values.size(); ++i) {
      // Equal neighbours pass, so a table may stay flat for some levels. The printed index counts
      // from zero: index 1 is level two compared with level one.
      EXPECT_TRUE(t.Falls ? t.Values[i] <= t.Values[i - 1] : t.Values[i] >= t.Values[i - 1]) << t.Name << " " << i;
    }
  }
}

TEST_F(ConfigFiles, AFairFightAgainstTheMiddleBodyLastsThreeToSixSeconds) {
  for (const WeaponView& weapon : Views()) {
    ASSERT_NE(weapon.Levels, nullptr);
    // Weapon and body are taken at the same level. As the simulation lets every hit land, real
    // fights can only take longer than these times, given the same numbers.
    EXPECT_GE(TimeToKill(weapon, 1, BodyAt(LowerBodyType::Mars, 1)), 3.0) << EnumName(weapon.Type);
    EXPECT_LE(TimeToKill(weapon, 1, BodyAt(LowerBodyType::Mars, 1)), 6.0) << EnumName(weapon.Type);
    // Between two robots at the top level the fight stays a fight.
    EXPECT_GE(TimeToKill(weapon, TopLevel, BodyAt(LowerBodyType::Mars, TopLevel)), 2.5) << EnumName(weapon.Type);
    EXPECT_LE(TimeToKill(weapon, TopLevel, BodyAt(LowerBodyType::Mars, TopLevel)), 6.5) << EnumName(weapon.Type);
  }
  // Pins the reference body itself. Fight length alone would not notice if health and damage were
  // scaled up together.
  EXPECT_NEAR(BodyAt(LowerBodyType::Mars, 1).Health, 1200, 100);
  EXPECT_NEAR(BodyAt(LowerBodyType::Mars, 1).Speed, 5.0f, 0.5f);
}

/// The indices that come first by each score; a tie names no winner.
std::set<int> Winners(const std::vector<std::vector<double>>& scoresByMeasure) {
  // A set, because an index that leads several measures must count once. Scores of 3, 5, 4 name
  // index 1, while 3, 5, 5 name nobody. Each list of scores must hold at least one entry.
  std::set<int> winners;
  for (const std::vector<double>& scores : scoresByMeasure) {
    const auto best = std::max_element(scores.begin(), scores.end());
    if (std::count(scores.begin(), scores.end(), *best) == 1) winners.insert(static_cast<int>(best - scores.begin()));
  }
  return winners;
}

TEST_F(ConfigFiles, EveryWeaponAndLowerBodyIsTheBestAtSomething) {
  const std::vector<WeaponView> views = Views();
  // One list per measure, each filled in the order of Views(), so that a position in any list
  // stands for the same weapon.
  std::vector<std::vector<double>> measures(6);
  for (const WeaponView& w : views) {
    ASSERT_NE(w.Levels, nullptr);
    const bool ranged = w.ClipSeconds == 0;
    const double hit = LevelTable::At(w.Levels->Data_Damage, 1);
    const double perSecond = hit * HitsPerSecond(w, 1);
    measures[0].push_back(hit);
    measures[1].push_back(perSecond);
    measures[2].push_back(hit * w.HitsPerVolley * w.Charges);  // a full load
    measures[3].push_back(w.Area);
    // Melee weapons score zero in the last two measures, which lets the ranged ones compete among
    // themselves for the hardest hit and the highest rate.
    measures[4].push_back(ranged ? hit : 0);
    measures[5].push_back(ranged ? perSecond : 0);
  }
  // As many distinct winners as weapons means that each weapon leads at least one measure.
  EXPECT_EQ(Winners(measures).size(), views.size());

  for (int level : {1, TopLevel}) {
    std::vector<std::vector<double>> bodyMeasures(3);
    std::vector<Body> bodies;
    // The six values before None, the same ones the table test walks through.
    for (int i = 0; i < 6; ++i) bodies.push_back(BodyAt(static_cast<LowerBodyType>(i), level));
    for (const Body& b : bodies) {
      bodyMeasures[0].push_back(b.Health);
      bodyMeasures[1].push_back(b.Armor);
      bodyMeasures[2].push_back(b.Speed);
    }
    // Toughness against speed, for every weight a player may give speed.
    for (double weight = 0; weight <= 3.0; weight += 0.05) {
      // Adds one more measure per weight, about sixty in all, after the three plain ones.
      bodyMeasures.emplace_back();
      for (const Body& b : bodies) {
        // The logarithm ranks bodies by toughness times speed raised to the weight; a weight of 0
        // looks at toughness alone. Toughness undoes the armour formula of TimeToKill: 1200 health
        // with 25 armour absorbs 1200 * 1.25 = 1500 raw damage. Speed has to be above zero for its
        // logarithm to be finite.
        bodyMeasures.back().push_back(std::log(b.Health * (1 + b.Armor / 100.0)) + weight * std::log(b.Speed));
      }
    }
    EXPECT_EQ(Winners(bodyMeasures).size(), bodies.size()) << "level " << level;
  }
}

TEST_F(ConfigFiles, ANewcomerAffordsAnUpgradeAfterTheFirstMatch) {
  const int start = Files.Balancing.GetInt("DefaultCoin").Value();
  const std::vector<int>& prices = Prices.Data_UpgradePrice;
  ASSERT_FALSE(prices.empty());
  // Together with the next check this boxes in the first price: above the starting coins, yet
  // within reach of them plus the default prize. Starting with 100 against a price of 150, that
  // prize must be at least 50.
  EXPECT_GE(start + Prize.Data_CoinValue_Default, prices.front()) << "even a match without a kill pays for it";
  EXPECT_LT(start, prices.front()) << "the first upgrade is earned, not given";
  EXPECT_GT(Prize.Data_CoinValue_First, Prize.Data_CoinValue_Second);
  EXPECT_GT(Prize.Data_CoinValue_Second, Prize.Data_CoinValue_Third);
  // Compares the total, so the three minutes may be split between the two fields in any way.
  EXPECT_EQ(GameManager.RoundTimeMinute * 60 + GameManager.RoundTimeSecond, 180);
}

}  // namespace
}  // namespace Gearvolt
