#pragma once
/// The data hub: the saved item list, the remote balancing records that stay here, the shared
/// balancing assets and the A/B test group. Created in the boot scene and kept across loads;
/// a later copy destroys its own object.

#include <boost/describe/enum.hpp>

#include <functional>
#include <vector>

#include "game/Data/ItemRecords.h"
#include "game/Data/LevelRecords.h"
#include "game/Data/RemoteConfigRecords.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

class PlayerCustomize_SO;

class Database final : public Component {
 public:
  enum class TestGroup { A, B, C, D };
  BOOST_DESCRIBE_NESTED_ENUM(TestGroup, A, B, C, D)

  static constexpr const char* KEY_DATA_ITEMS = "KEY_DATA_ITEMS";
  static constexpr const char* KEY_DATA_EQUIPMENTS = "KEY_DATA_EQUIPMENTS";
  static constexpr const char* KEY_DATA_PAINT = "KEY_DATA_PAINT";
  static constexpr const char* KEY_DATA_TEST_GROUP = "KEY_DATA_TEST_GROUP";

  /// A whole number drawn uniformly from [minInclusive, maxExclusive).
  using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

  Database(KeyValueStore& store, RandomRange randomRange);

  /// The one data hub; empty before it is created.
  static inline Handle<Database> Instance;

  /// The item list itself: changing an entry changes the held list without saving it.
  [[nodiscard]] ItemList& Data_Items() { return _data_Items; }
  /// Replaces the item list and saves it.
  void SetData_Items(ItemList items);
  /// What a new player has: 32 entries in hangar order.
  static ItemList FirstRunItems();

  /// Points the asset fields at one shared set.
  void UseAssets(const ScriptableData& assets);

  // Filled by the remote-configuration loader.
  Data_AdMob AdReward;
  Data_Ulties Ulties;
  std::vector<Data_Weapon> Data_Weapons;
  std::vector<Data_LowerBody> Data_LowerBodies;
  std::vector<int> Data_UpgradePrices;
  Gearvolt::Data_Head Data_Head;
  Gearvolt::Data_Equipment Data_Equipment;

  // The shared balancing assets and the local player's loadout asset.
  Character_SO* CharacterSO = nullptr;
  Gearvolt::GameManager_SO* GameManager_SO = nullptr;
  Cannon_SO* CannonSO = nullptr;
  Missile_SO* MultipleMissilesSO = nullptr;
  Minigun_SO* MinigunSO = nullptr;
  Gearvolt::Lightning_SO* Lightning_SO = nullptr;
  Boxer_SO* BoxerSO = nullptr;
  Baseball_SO* BaseballSO = nullptr;
  BurnPowerUp_SO* BurnPowerUpSO = nullptr;
  FrozenPowerUp_SO* FrozenPowerUpSO = nullptr;
  SpeedPowerUp_SO* SpeedPowerUpSO = nullptr;
  PlayerCustomize_SO* PlayerCustomizeSO = nullptr;

  /// Drawn once and kept; nothing reads it.
  TestGroup TestGroupID = TestGroup::A;

 protected:
  void Awake() override;

 private:
  void LoadItems();
  /// Adds the paints a list from before paints lacks, never replacing one it has.
  void MigratePaints(ItemList& items) const;
  /// Adds the equipment a list from before equipment lacks, and marks the store.
  void MigrateEquipment(ItemList& items);
  void LoadTestGroup();

  KeyValueStore& _store;
  RandomRange _randomRange;
  ItemList _data_Items;
};

}  // namespace Gearvolt
