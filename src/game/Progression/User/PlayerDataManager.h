#pragma once
/// The player's upgrade level of every part, the per-level values those levels select, and the
/// lifetime statistics. Levels count from 1; every table is read at level - 1 through
/// LevelTable::At and a part never rises past the length of its own table.

#include <boost/describe/class.hpp>

#include <vector>

#include "game/Data/Database.h"
#include "platform/Json/Dictionary.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

/// Lifetime counters; only the damage dealt is ever advanced.
struct PlayerStatistic {
  int FFAMatchCount = 0;
  int TDMatchCount = 0;
  int DuelloCount = 0;
  int MinigunKillCount = 0;
  int RocketKillCount = 0;
  int TeslaKillCount = 0;
  int CannonKillCount = 0;
  int BaseballKillCount = 0;
  int BoxerKillCount = 0;
  int FFAFirstBlood = 0;
  int TDFirstBlood = 0;
  int DuelloFirstBlood = 0;
  int MVPCount = 0;
  int DealedDamageCount = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerStatistic, (),
                      (FFAMatchCount, TDMatchCount, DuelloCount, MinigunKillCount, RocketKillCount, TeslaKillCount,
                       CannonKillCount, BaseballKillCount, BoxerKillCount, FFAFirstBlood, TDFirstBlood,
                       DuelloFirstBlood, MVPCount, DealedDamageCount))

/// An old record of lower-body levels; read, never written.
struct Data_Player_Character {
  int Level_Armored = 1;
  int Level_BigFoot = 1;
  int Level_Mars = 1;
  int Level_Matrix = 1;
  int Level_Triangle = 1;
  int Level_Tachi = 1;
};
BOOST_DESCRIBE_STRUCT(Data_Player_Character, (),
                      (Level_Armored, Level_BigFoot, Level_Mars, Level_Matrix, Level_Triangle, Level_Tachi))

using WeaponLevelList = Dictionary<WeaponType, int>;
using LowerBodyLevelList = Dictionary<LowerBodyType, int>;
using HeadLevelList = Dictionary<UpperBodyType, int>;
using EquipmentLevelList = Dictionary<EquipmentType, int>;

class PlayerDataManager final : public Component, public Singleton<PlayerDataManager> {
 public:
  static constexpr const char* KEY_DATA_WEAPON_LEVELS = "KEY_DATA_WEAPON_LEVELS";
  static constexpr const char* KEY_DATA_LOWERBODY_LEVELS = "KEY_DATA_LOWERBODY_LEVELS";
  static constexpr const char* KEY_DATA_HEAD_LEVELS = "KEY_DATA_HEAD_LEVELS";
  static constexpr const char* KEY_DATA_EQUIPMENT_LEVELS = "KEY_DATA_EQUIPMENT_LEVELS";
  static constexpr const char* KEY_DATA_STATISTIC = "KEY_DATA_STATISTIC";
  static constexpr const char* KEY_DATA_CHARACTER = "KEY_DATA_CHARACTER";
  /// What a lookup gives for a lower body that has no tables.
  static constexpr int MissingRecordValue = 1200;

  // The upgrade buttons listen to these.
  static inline Event<const WeaponLevelList&, const std::vector<Data_Weapon>&> OnWeaponDataChanged;
  static inline Event<const LowerBodyLevelList&, const std::vector<Data_LowerBody>&> OnLowerBodyDataChanged;
  static inline Event<const HeadLevelList&> OnUpperBodyDataChanged;
  static inline Event<const EquipmentLevelList&> OnEquipmentDataChanged;

  /// The hub's tables are read as they stand; `hub` and `store` outlive the manager.
  PlayerDataManager(Database& hub, KeyValueStore& store) : _hub(hub), _store(store) {}

  WeaponLevelList WeaponLevels;
  LowerBodyLevelList LowerBodyLevels;
  HeadLevelList HeadLevels;
  EquipmentLevelList EquipmentLevels;
  /// After every upgrade that happened.
  Event<> OnDataChanged;

  [[nodiscard]] int GetHealthFromLowerBody(LowerBodyType lowerBody, int level) const;
  [[nodiscard]] float GetArmorFromLowerBody(LowerBodyType lowerBody, int level) const;
  [[nodiscard]] float GetMoveSpeedFromLowerBody(LowerBodyType lowerBody, int level) const;
  [[nodiscard]] Data_Weapon GetWeapon(WeaponType weapon) const;
  /// The level of a part (1 for one the lists lack).
  [[nodiscard]] int LevelOf(WeaponType weapon) const;
  [[nodiscard]] int LevelOf(LowerBodyType lowerBody) const;
  [[nodiscard]] int LevelOf(UpperBodyType head) const;
  [[nodiscard]] int LevelOf(EquipmentType equipment) const;
  /// The highest level a part can reach: the length of its own table; 0 when it has none.
  [[nodiscard]] int MaxLevelOf(WeaponType weapon) const;
  [[nodiscard]] int MaxLevelOf(LowerBodyType lowerBody) const;
  [[nodiscard]] int MaxLevelOf(UpperBodyType head) const;
  [[nodiscard]] int MaxLevelOf(EquipmentType equipment) const;

  // The caller has taken the price; an upgrade at the bound does nothing and says false.
  bool TryToUpgradeWeapon(WeaponType weapon);
  bool TryToUpgradeLowerBody(LowerBodyType lowerBody);
  bool TryToUpgradeUpperBody(UpperBodyType head);
  bool TryToUpgradeEquipment(EquipmentType equipment);

  [[nodiscard]] Gearvolt::PlayerStatistic PlayerStatistic() const { return _playerStatistic; }
  /// Stores the record and saves it at once.
  void SetPlayerStatistic(const Gearvolt::PlayerStatistic& statistic);
  [[nodiscard]] Data_Player_Character GetPlayerData() const;

  /// Deletes every save, reloads the coins and sets every level back to 1.
  void RemoveAllData();
  /// Writes the player's weapon levels into the shared weapon and ulti values.
  void OnGameStart();
  void SaveData();

  static WeaponLevelList FirstRunWeaponLevels();
  static LowerBodyLevelList FirstRunLowerBodyLevels();
  static HeadLevelList FirstRunHeadLevels();
  static EquipmentLevelList FirstRunEquipmentLevels();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CheckLevelData();
  void RaiseAll() const;
  void AfterUpgrade();
  [[nodiscard]] const Data_LowerBody* LowerBody(LowerBodyType lowerBody) const;

  Database& _hub;
  KeyValueStore& _store;
  Gearvolt::PlayerStatistic _playerStatistic;
};

}  // namespace Gearvolt
