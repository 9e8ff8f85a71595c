/*
 * Checks the way of balancing values from JSON text into the game. GetObject turns a text into a
 * record or an error, LevelTable picks entries by weapon and level, and SetData writes a record
 * into an asset that others hold by pointer. A read result is tested before it is used, because a
 * failed one carries only its error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Data/DataConverter.h"
#include "game/Data/Extensions.h"
#include "game/Data/LevelTable.h"
#include "game/Data/RemoteConfigRecords.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// Each configuration record read from "{}" equals a record of zeros and empty lists.
template <class... Records>
void ExpectEmptyTextGivesZeros() {
  (
      [] {
        // The lambda runs once for each record type. A failed ASSERT returns from that one call
        // only, so the remaining types are still checked.
        const auto read = JsonExtensions::GetObject<Records>("{}");
        ASSERT_TRUE(read) << read.Error;
        // Compares the written texts, so the records need no equality operator of their own.
        EXPECT_EQ(FlatJson::Write(*read), FlatJson::Write(Records{}));
      }(),
      ...);
}

TEST(Balancing, EmptyConfigurationTextsGiveZeros) {
  ExpectEmptyTextGivesZeros<Data_PrizeManager, RemoteConfigWeapons, Data_Ulties, CharacterData, RemoteConfigPowerUps,
                            GameManagerData, Data_Equipment, RemoteConfigLowerBodies, RemoteConfigWeapon,
                            Data_UpgradePrices, Data_Head, Data_AdMob, PickerData>();
  const auto weapons = JsonExtensions::GetObject<RemoteConfigWeapons>("{}");
  EXPECT_EQ(weapons->MinigunData.Damage, 0);
  EXPECT_EQ(weapons->CannonData.ProjectileCooldown, 0.0f);
  const auto ad = JsonExtensions::GetObject<Data_AdMob>("{}");
  EXPECT_EQ(FlatJson::Write(*ad).find("null"), std::string::npos);  // texts are never null here
}

TEST(Balancing, NestedRecordsAndListsAreReadRecursively) {
  // The number 2 becomes the enum value Shield, the unknown key x is passed over, and Data_Healer,
  // which the text leaves out, stays empty.
  const auto read = JsonExtensions::GetObject<Data_Equipment>(
      R"({"Equipment":2,"Data_Shield":{"Level_Duration":[1.5,2]},"Data_Miner":{"Level_Damage":[10,20,30]},"x":1})");
  ASSERT_TRUE(read) << read.Error;
  EXPECT_EQ(read->Equipment, EquipmentType::Shield);
  EXPECT_EQ(read->Data_Shield.Level_Duration, (std::vector<float>{1.5f, 2.0f}));
  EXPECT_EQ(read->Data_Miner.Level_Damage, (std::vector<int>{10, 20, 30}));
  EXPECT_TRUE(read->Data_Healer.Level_HealPercentage.empty());
}

TEST(Balancing, MalformedTextsGiveErrorsNotExceptions) {
  // Besides broken JSON these include valid JSON of the wrong shape: a text or a fraction for a
  // whole number, and a list where an object belongs.
  for (const char* text : {"", "{", "not json", R"({"Health":"many"})", R"({"Health":1.5})", "[1,2]"}) {
    const auto read = JsonExtensions::GetObject<CharacterData>(text);
    EXPECT_FALSE(read) << text;
    EXPECT_FALSE(read.Error.empty()) << text;
  }
}

// Minigun, weapon 0, stands second in the list and is still found. Cannon is listed twice, with 40
// and 45, and the later entry wins. A weapon without an entry gives null.
TEST(Balancing, WeaponTablesAreFoundByTheirWeaponNotTheirPosition) {
  const auto read = JsonExtensions::GetObject<RemoteConfigWeapon>(
      R"({"Datas":[{"Weapon":1,"Data_Damage":[40]},{"Weapon":0,"Data_Damage":[10]},{"Weapon":1,"Data_Damage":[45]}]})");
  ASSERT_TRUE(read) << read.Error;
  ASSERT_NE(LevelTable::Find(read->Datas, WeaponType::Minigun), nullptr);
  EXPECT_EQ(LevelTable::Find(read->Datas, WeaponType::Minigun)->Data_Damage, std::vector<int>{10});
  EXPECT_EQ(LevelTable::Find(read->Datas, WeaponType::Cannon)->Data_Damage, std::vector<int>{45});  // the last
  EXPECT_EQ(LevelTable::Find(read->Datas, WeaponType::Boxer), nullptr);
}

TEST(Balancing, LevelReadsOutsideTheTableTakeTheNearestEntryAndLogOnce) {
  int logged = 0;
  Log::SetSink([&](LogLevel, std::string_view) { ++logged; });
  const std::vector<int> table{100, 200, 300};
  struct Case {
    int Level;
    int Expected;
  };
  // Levels count from 1, so level 3 reads index 2. Above the table the last entry serves, 99
  // giving 300; zero and negative levels take the first, 100.
  for (const Case& c : {Case{1, 100}, Case{3, 300}, Case{4, 300}, Case{99, 300}, Case{0, 100}, Case{-5, 100}}) {
    EXPECT_EQ(LevelTable::At(table, c.Level), c.Expected) << c.Level;
  }
  // An empty table has no nearest entry, and zero is returned instead.
  EXPECT_EQ(LevelTable::At(std::vector<float>{}, 1), 0.0f);
  // The sink refers to the local counter, so it is removed before the test ends.
  Log::SetSink(nullptr);
  // Four levels outside the table and one read of an empty table may together log a single message
  // at most.
  EXPECT_LE(logged, 1);
}

TEST(Balancing, SetDataIsSeenByEveryHolderOfTheAsset) {
  BalancingAssets assets;
  const ScriptableData shared = assets.References();
  // Taken before the data arrives: the holder must see new values through its old pointer.
  const Minigun_SO* heldByAWeapon = shared.MinigunSO;
  const auto weapons = JsonExtensions::GetObject<RemoteConfigWeapons>(
      R"({"MinigunData":{"Damage":12,"BurstProjectileCount":5},"BoxerData":{"Damage":30,"Damage_Bot_Maximum":9}})");
  ASSERT_TRUE(weapons) << weapons.Error;
  shared.MinigunSO->SetData(weapons->MinigunData);
  // Written to the asset itself and read below through the shared pointer, the other way round
  // from the Minigun.
  assets.Boxer.SetData(weapons->BoxerData);
  EXPECT_EQ(heldByAWeapon->Damage, 12);
  EXPECT_FLOAT_EQ(heldByAWeapon->BurstProjectileCount, 5.0f);
  EXPECT_EQ(shared.BoxerSO->Damage, 30);
  EXPECT_EQ(shared.BoxerSO->Damage_Bot_Maximum, 9);

  World world;
  const DataConverter& loader = world.Create("Boot").Add<DataConverter>(shared);
  // The component was given the same references, so a write through it shows in assets.Character.
  loader.Assets().CharacterSO->SetData({1500, 2.5f, 6.0f});
  EXPECT_EQ(assets.Character.Health(), 1500);
  EXPECT_FLOAT_EQ(assets.Character.MoveSpeed(), 6.0f);
}

}  // namespace
}  // namespace Gearvolt
