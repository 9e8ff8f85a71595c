/*
 * Loads the player's item list and test group from the key-value store when the component awakes,
 * and writes the list back whenever it is replaced. A saved list passes through the paint and
 * equipment migrations, is topped up from the first-run list and is saved again; with no saved
 * list, the first-run list is used in memory. Markers in the store tell later starts which
 * migrations are done. The balancing assets arrive separately, through UseAssets.
 */
#include "game/Data/Database.h"

#include "game/Data/SavedRecord.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// The test group as the flat-record utility saves it.
struct TestGroupRecord {
  Database::TestGroup TestGroupID = Database::TestGroup::A;
};
BOOST_DESCRIBE_STRUCT(TestGroupRecord, (), (TestGroupID))

constexpr Item FirstPaint = Item::Paint_BeyazGri;
constexpr Item LastPaint = Item::Paint_YesilKirmizi;

/// The ten paints as a new player has them: no levels, the first one owned, Item left at 0.
void AddPaints(ItemList& items) {
  // Relies on the paints being consecutive in Item: every value from FirstPaint to LastPaint gets
  // an entry.
  for (int paint = static_cast<int>(FirstPaint); paint <= static_cast<int>(LastPaint); ++paint) {
    const auto item = static_cast<Item>(paint);
    items.Add(item, {Item::Head_Cyclops, 0, 0, item == FirstPaint});
  }
}

}  // namespace

Database::Database(KeyValueStore& store, RandomRange randomRange)
    : _store(store), _randomRange(std::move(randomRange)) {}

ItemList Database::FirstRunItems() {
  ItemList items;
  items.Add(Item::Head_Cyclops, {Item::Head_Cyclops, 20, 1, true});
  for (Item head : {Item::Head_BoxHead, Item::Head_CyberCat, Item::Head_Chicken}) {
    items.Add(head, {Item::Head_Cyclops, 20, 1, false});
  }
  for (Item weapon : {Item::Weapon_Cannon, Item::Weapon_Minigun, Item::Weapon_Tesla, Item::Weapon_Rocket,
                      Item::Weapon_Boxer, Item::Weapon_Baseball}) {
    items.Add(weapon, {weapon, 20, 1, weapon == Item::Weapon_Minigun});
  }
  for (Item body : {Item::LowerBody_Armored, Item::LowerBody_BigFoot, Item::LowerBody_Mars, Item::LowerBody_Matrix,
                    Item::LowerBody_Tachi, Item::LowerBody_Triangle}) {
    items.Add(body, {body, 20, 1, body == Item::LowerBody_Armored});
  }
  for (Item equipment : {Item::Equipment_Mine, Item::Equipment_Dash, Item::Equipment_Healer, Item::Equipment_PowerUp,
                         Item::Equipment_Shield}) {
    items.Add(equipment, {equipment, 5, 1, false});
  }
  items.Add(Item::None, {Item::None, 5, 1, true});
  AddPaints(items);
  return items;
}

void Database::SetData_Items(ItemList items) {
  _data_Items = std::move(items);
  SavedRecord::Write(_store, KEY_DATA_ITEMS, _data_Items);
  _store.Flush();
}

// Copies pointers only, so the assets must outlive their use here. PlayerCustomizeSO is not part
// of the set and keeps its value.
void Database::UseAssets(const ScriptableData& assets) {
  CharacterSO = assets.CharacterSO;
  GameManager_SO = assets.GameManagerSO;
  CannonSO = assets.CannonSO;
  MultipleMissilesSO = assets.MissileSO;
  MinigunSO = assets.MinigunSO;
  Lightning_SO = assets.LigthningSO;
  BoxerSO = assets.BoxerSO;
  BaseballSO = assets.BaseballSO;
  BurnPowerUpSO = assets.BurnPowerUpSO;
  FrozenPowerUpSO = assets.FrozenPowerUpSO;
  SpeedPowerUpSO = assets.SpeedPowerUpSO;
}

void Database::Awake() {
  // An instance already being destroyed does not count, so a new one may take its place. A
  // duplicate returns before loading and leaves the store untouched.
  if (Instance && !Instance->IsBeingDestroyed() && Instance.Get() != this) {
    Log::Error("Database Dublicated in Somewhere!");
    GetWorld().Destroy(Object());
    return;
  }
  Instance = this;
  GetWorld().KeepAcrossLoads(Object());
  LoadItems();
  LoadTestGroup();
}

void Database::LoadItems() {
  if (std::optional<ItemList> saved = SavedRecord::TryRead(_store, KEY_DATA_ITEMS, ItemList{})) {
    // Both migrations run before the first-run entries are merged in; otherwise Equipment_Mine
    // would already be present and MigrateEquipment would return early.
    MigratePaints(*saved);
    MigrateEquipment(*saved);
    SavedRecord::AddMissing(*saved, FirstRunItems());
    SetData_Items(std::move(*saved));
  } else {
    _data_Items = FirstRunItems();  // kept in memory until the first purchase saves it
  }
  // Set only after MigratePaints has tested for this key, since its presence turns that migration
  // off.
  _store.SetInt(KEY_DATA_PAINT, 1);
}

void Database::MigratePaints(ItemList& items) const {
  if (!_store.HasKey(KEY_DATA_PAINT)) AddPaints(items);
}

void Database::MigrateEquipment(ItemList& items) {
  if (_store.HasKey(KEY_DATA_EQUIPMENTS) || items.Contains(Item::Equipment_Mine)) return;
  for (Item equipment : {Item::Equipment_Mine, Item::Equipment_Dash, Item::Equipment_Healer, Item::Equipment_PowerUp,
                         Item::Equipment_Shield}) {
    // Migrated equipment gets 20 where a new player's entry has 5.
    items.Add(equipment, {equipment, 20, 1, false});
  }
  items.Add(Item::None, {Item::None, 20, 1, true});
  _store.SetFloat(KEY_DATA_EQUIPMENTS, 1.0f);
}

void Database::LoadTestGroup() {
  if (auto saved = SavedRecord::TryRead<TestGroupRecord, FlatJson>(_store, KEY_DATA_TEST_GROUP, {})) {
    TestGroupID = saved->TestGroupID;
    return;
  }
  // The upper bound is exclusive, so the draw gives 0 to 3, which is A to D; a fifth group would
  // need 5 here.
  TestGroupID = static_cast<TestGroup>(_randomRange(0, 4));
  // Saved at once so that later starts read the same group instead of drawing again.
  SavedRecord::Write<TestGroupRecord, FlatJson>(_store, KEY_DATA_TEST_GROUP, {TestGroupID});
}

}  // namespace Gearvolt
