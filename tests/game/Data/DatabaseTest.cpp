/*
 * Runs the item database through repeated starts over one in-memory store and checks what it
 * loads, repairs and writes back. A test seeds the store with a saved list and migration markers,
 * calls Boot, then compares the list in memory with what the store now holds. Each boot replaces
 * the world but keeps the store, so a second boot shows what was really saved. Log lines and
 * random draws are captured by the fixture, which lets tests count them across boots.
 */
#include "game/Data/Database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Json/Json.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// One boot after another over the same store, each with its own world.
class DatabaseBoot : public ::testing::Test {
 protected:
  DatabaseBoot() {
    Log::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); });
  }
  // The sink captures this fixture, so it has to be taken out before the fixture is destroyed; a
  // later log line would otherwise write into a dead object.
  void TearDown() override { Log::SetSink(nullptr); }

  // The returned reference is good until the next Boot, which destroys the world that owns the
  // database. Tests that compare two boots therefore copy the list first.
  Database& Boot(int group = 2) {
    _world = std::make_unique<World>();
    // Stands in for the random draw: it records the bounds asked for and returns the chosen group.
    auto draw = [this, group](int low, int high) {
      Draws.push_back({low, high});
      return group;
    };
    return _world->Create("Database").Add<Database>(*Store, draw);
  }

  // Keeps the order of iteration, so comparing the result also checks the order of the list.
  static std::vector<Item> Keys(const ItemList& items) {
    std::vector<Item> keys;
    for (const auto& [item, data] : items) keys.push_back(item);
    return keys;
  }

  // Declared before the world so that it is destroyed after it: the database works on this store
  // for as long as the world lives.
  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();
  std::vector<std::pair<int, int>> Draws;
  std::vector<std::string> Lines;
  std::unique_ptr<World> _world;
};

// Items in the order a new player's list holds them.
const std::vector<Item> FirstRunOrder{
    Item::Head_Cyclops,         Item::Head_BoxHead,
    Item::Head_CyberCat,        Item::Head_Chicken,
    Item::Weapon_Cannon,        Item::Weapon_Minigun,
    Item::Weapon_Tesla,         Item::Weapon_Rocket,
    Item::Weapon_Boxer,         Item::Weapon_Baseball,
    Item::LowerBody_Armored,    Item::LowerBody_BigFoot,
    Item::LowerBody_Mars,       Item::LowerBody_Matrix,
    Item::LowerBody_Tachi,      Item::LowerBody_Triangle,
    Item::Equipment_Mine,       Item::Equipment_Dash,
    Item::Equipment_Healer,     Item::Equipment_PowerUp,
    Item::Equipment_Shield,     Item::None,
    Item::Paint_BeyazGri,       Item::Paint_BeyazYesil,
    Item::Paint_KirmiziTurkuaz, Item::Paint_KoyuGriMor,
    Item::Paint_MaviMor,        Item::Paint_PembeMor,
    Item::Paint_TurkuazMor,     Item::Paint_TuruncuMavi,
    Item::Paint_TuruncuSari,    Item::Paint_YesilKirmizi,
};

TEST_F(DatabaseBoot, FirstRunHolds32EntriesAndSavesNoItems) {
  Database& database = Boot();
  EXPECT_EQ(Database::Instance.Get(), &database);
  EXPECT_EQ(Keys(database.Data_Items()), FirstRunOrder);
  const ItemList& items = database.Data_Items();
  // The key identifies an entry, not its Item field: the entry under Head_CyberCat names
  // Head_Cyclops, and so do the two paints checked below.
  EXPECT_EQ(*items.Find(Item::Head_CyberCat), (Data_Item{Item::Head_Cyclops, 20, 1, false}));
  EXPECT_EQ(*items.Find(Item::Weapon_Minigun), (Data_Item{Item::Weapon_Minigun, 20, 1, true}));
  EXPECT_EQ(*items.Find(Item::Equipment_Healer), (Data_Item{Item::Equipment_Healer, 5, 1, false}));
  EXPECT_EQ(*items.Find(Item::None), (Data_Item{Item::None, 5, 1, true}));
  EXPECT_EQ(*items.Find(Item::Paint_BeyazGri), (Data_Item{Item::Head_Cyclops, 0, 0, true}));
  EXPECT_EQ(*items.Find(Item::Paint_TuruncuSari), (Data_Item{Item::Head_Cyclops, 0, 0, false}));
  EXPECT_FALSE(Store->HasKey(Database::KEY_DATA_ITEMS));
  // A first run still sets the paint marker although it saves no list, and it leaves the equipment
  // marker unset.
  EXPECT_EQ(Store->GetInt(Database::KEY_DATA_PAINT), 1);
  EXPECT_FALSE(Store->HasKey(Database::KEY_DATA_EQUIPMENTS));
}

TEST_F(DatabaseBoot, ThePurchaseSetterSavesTheListByName) {
  Database& database = Boot();
  ItemList items = database.Data_Items();
  items[Item::Weapon_Cannon].IsPurchased = true;
  database.SetData_Items(items);
  const std::string saved = Store->GetString(Database::KEY_DATA_ITEMS);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  // Keys are saved as names while the Item field inside stays a number.
  EXPECT_EQ(saved.rfind(R"({"Head_Cyclops":{"Item":0,"MaxLevel":20,"Level":1,"IsPurchased":true},)", 0), 0u);
  EXPECT_NE(saved.find(R"("Weapon_Cannon":{"Item":4,"MaxLevel":20,"Level":1,"IsPurchased":true})"), std::string::npos);
  EXPECT_EQ(Keys(Boot().Data_Items()), FirstRunOrder);  // read back in the same order
}

TEST_F(DatabaseBoot, ListFromBeforePaintsGainsThemAndIsSavedOnce) {
  ItemList old = Database::FirstRunItems();
  // Numbers 21 to 30 are the ten paints.
  for (int paint = 21; paint <= 30; ++paint) old.Remove(static_cast<Item>(paint));
  old[Item::Weapon_Boxer].IsPurchased = true;
  Store->SetString(Database::KEY_DATA_ITEMS, Json::Write(old));
  // With the equipment marker present, the paint migration is the one under test.
  Store->SetFloat(Database::KEY_DATA_EQUIPMENTS, 1.0f);

  Database& database = Boot();
  EXPECT_EQ(Keys(database.Data_Items()), FirstRunOrder);
  EXPECT_TRUE(database.Data_Items().Find(Item::Weapon_Boxer)->IsPurchased);
  // Parsing the stored text back shows that the extended list was saved and not merely held in
  // memory.
  EXPECT_EQ(*Json::Read<ItemList>(Store->GetString(Database::KEY_DATA_ITEMS)), database.Data_Items());
  EXPECT_EQ(Store->GetInt(Database::KEY_DATA_PAINT), 1);
}

TEST_F(DatabaseBoot, PaintMigrationNeverReplacesAListedPaint) {
  ItemList old;
  old.Add(Item::Paint_MaviMor, {Item::Head_Cyclops, 0, 0, true});  // bought before the marker existed
  Store->SetString(Database::KEY_DATA_ITEMS, Json::Write(old));
  EXPECT_TRUE(Boot().Data_Items().Find(Item::Paint_MaviMor)->IsPurchased);
}

TEST_F(DatabaseBoot, ListFromBeforeEquipmentGainsSixEntriesOfLevelTwentyOnce) {
  ItemList old = Database::FirstRunItems();
  for (Item item : {Item::Equipment_Mine, Item::Equipment_Dash, Item::Equipment_Healer, Item::Equipment_PowerUp,
                    Item::Equipment_Shield, Item::None}) {
    old.Remove(item);
  }
  Store->SetString(Database::KEY_DATA_ITEMS, Json::Write(old));
  // Keeps the paint migration out, so that the six new entries are the last ones in the list.
  Store->SetInt(Database::KEY_DATA_PAINT, 1);

  const ItemList first = Boot().Data_Items();
  const std::vector<Item> keys = Keys(first);
  const std::vector<Item> added(keys.end() - 6, keys.end());
  EXPECT_EQ(added, (std::vector<Item>{Item::Equipment_Mine, Item::Equipment_Dash, Item::Equipment_Healer,
                                      Item::Equipment_PowerUp, Item::Equipment_Shield, Item::None}));
  // Migrated equipment gets a top level of 20, whereas a first-run list gives it 5. The next test
  // uses this difference to tell the two sources apart.
  EXPECT_EQ(*first.Find(Item::Equipment_Dash), (Data_Item{Item::Equipment_Dash, 20, 1, false}));
  EXPECT_EQ(*first.Find(Item::None), (Data_Item{Item::None, 20, 1, true}));
  EXPECT_TRUE(Store->HasKey(Database::KEY_DATA_EQUIPMENTS));
  EXPECT_FLOAT_EQ(Store->GetFloat(Database::KEY_DATA_EQUIPMENTS), 1.0f);
  EXPECT_EQ(Boot().Data_Items(), first);  // a second start adds nothing
}

TEST_F(DatabaseBoot, AMineEntryWithoutTheMarkerLeavesTheListAlone) {
  ItemList old;
  // The mine entry alone is enough to hold the equipment migration back; its level 3 must survive
  // as saved.
  old.Add(Item::Equipment_Mine, {Item::Equipment_Mine, 5, 3, true});
  Store->SetString(Database::KEY_DATA_ITEMS, Json::Write(old));
  Store->SetInt(Database::KEY_DATA_PAINT, 1);
  const ItemList items = Boot().Data_Items();
  EXPECT_EQ(*items.Find(Item::Equipment_Mine), (Data_Item{Item::Equipment_Mine, 5, 3, true}));
  EXPECT_EQ(items.Find(Item::Equipment_Dash)->MaxLevel, 5);  // a first-run default, not a migration entry
  EXPECT_FALSE(Store->HasKey(Database::KEY_DATA_EQUIPMENTS));
}

TEST_F(DatabaseBoot, AnUnreadableListIsKeptAsideAndTheDefaultsStandIn) {
  // Three ways to fail: text that breaks off, valid JSON of the wrong shape, and a field of the
  // wrong type.
  for (const char* text : {"{\"Head_Cyclops\":", "[1,2,3]", R"({"Weapon_Cannon":{"Level":"high"}})"}) {
    Store->SetString(Database::KEY_DATA_ITEMS, text);
    // Lines gather for the whole test, so they are cleared to count the one message of this boot.
    Lines.clear();
    EXPECT_EQ(Keys(Boot().Data_Items()), FirstRunOrder) << text;
    // The rejected text moves unchanged to a second key and the original key is removed, so
    // nothing a player had saved is thrown away.
    EXPECT_EQ(Store->GetString(std::string(Database::KEY_DATA_ITEMS) + "_UNREADABLE"), text);
    EXPECT_FALSE(Store->HasKey(Database::KEY_DATA_ITEMS));
    EXPECT_EQ(Lines.size(), 1u) << text;
  }
}

TEST_F(DatabaseBoot, AListLackingItemsGetsTheirDefaultsAndKeepsTheRest) {
  Store->SetString(Database::KEY_DATA_ITEMS,
                   R"({"Weapon_Tesla":{"Item":7,"MaxLevel":20,"Level":9,"IsPurchased":true},"Head_Future":{}})");
  // Both markers are set, so the missing entries can come only from the defaults.
  Store->SetInt(Database::KEY_DATA_PAINT, 1);
  Store->SetFloat(Database::KEY_DATA_EQUIPMENTS, 1.0f);
  const ItemList items = Boot().Data_Items();
  // Exactly 32 entries also shows that the unknown name "Head_Future" was dropped.
  EXPECT_EQ(items.Size(), 32u);
  EXPECT_EQ(items.Find(Item::Weapon_Tesla)->Level, 9);
  EXPECT_TRUE(items.Find(Item::Weapon_Minigun)->IsPurchased);
}

TEST_F(DatabaseBoot, TheTestGroupIsDrawnOnceAndKept) {
  EXPECT_EQ(Boot(2).TestGroupID, Database::TestGroup::C);
  ASSERT_EQ(Draws.size(), 1u);
  EXPECT_EQ(Draws[0], (std::pair<int, int>{0, 4}));  // 0 to 3 inclusive
  // A fresh draw would return 1 here; getting C again, with still a single recorded draw, proves
  // that the group came from the store.
  EXPECT_EQ(Boot(1).TestGroupID, Database::TestGroup::C);
  EXPECT_EQ(Draws.size(), 1u);
}

TEST_F(DatabaseBoot, ALaterCopyLogsAndRemovesItsOwnObject) {
  Database& first = Boot();
  SceneObject& copy = _world->Create("Database (copy)");
  copy.Add<Database>(*Store, [](int, int) { return 0; });
  // The copy's removal is checked after a frame has run, while the first database must remain the
  // instance.
  _world->Frame(0.02f);
  EXPECT_EQ(Database::Instance.Get(), &first);
  EXPECT_EQ(_world->Find("Database (copy)"), nullptr);
  EXPECT_EQ(first.Object().SceneId(), World::PersistentScene);
  // The message is matched letter for letter, spelling included.
  EXPECT_NE(std::find(Lines.begin(), Lines.end(), "Database Dublicated in Somewhere!"), Lines.end());
}

}  // namespace
}  // namespace Gearvolt
