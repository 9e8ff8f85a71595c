/*
 * Loads, raises and saves the upgrade levels, and turns them into the values a match uses. Awake
 * reads the saved lists and Start announces them. An upgrade raises one entry within the length of
 * its table, tells the listeners of that kind of part, then raises OnDataChanged, which triggers
 * SaveData while the manager is enabled. Starting a game copies the values for the current weapon
 * levels into the shared balance.
 */
#include "game/Progression/User/PlayerDataManager.h"

#include <array>

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/QuestEvents.h"
#include "game/Data/LevelTable.h"
#include "game/Data/SavedRecord.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "game/Progression/User/WeaponBalance.h"

namespace Gearvolt {
namespace {

// Looks the key up without adding it, so asking for the level of an unknown part leaves the lists,
// and what is saved from them, unchanged.
template <class K>
int LevelIn(const Dictionary<K, int>& levels, K key) {
  const int* level = levels.Find(key);
  return level ? *level : 1;
}

/// Raises a level by one unless it has reached `bound`; a bound below 0 means none.
template <class K>
bool Raise(Dictionary<K, int>& levels, K key, int bound) {
  int& level = levels[key];
  // A stored level below 1 counts as 1 before the bound is tested, so its first upgrade gives 2.
  if (level < 1) level = 1;
  // The bound is the last level allowed: with 10, level 9 rises to 10 and level 10 is refused. A
  // bound of 0, which MaxLevelOf gives for a part without a table, refuses every upgrade because
  // the level is at least 1 here.
  if (bound >= 0 && level >= bound) return false;
  ++level;
  return true;
}

/// The quests that upgrading a weapon to 2, 10 and 20 advances.
std::optional<QuestType> UpgradeQuest(WeaponType weapon, int level) {
  // The row is picked by the enum's numeric value, so a reordered or inserted WeaponType needs the
  // same change here or upgrades advance another weapon's quests.
  static constexpr std::array<std::array<QuestType, 3>, 6> Quests{{
      {QuestType::UMGN2, QuestType::UMGN10, QuestType::UMGN20},
      {QuestType::UCNN2, QuestType::UCNN10, QuestType::UCNN20},
      {QuestType::UBSBLL2, QuestType::UBSBLL10, QuestType::UBSBLL20},
      {QuestType::URCKT2, QuestType::URCKT10, QuestType::URCKT20},
      {QuestType::UBXR2, QuestType::UBXR10, QuestType::UBXR20},
      {QuestType::UTSLA2, QuestType::UTSLA10, QuestType::UTSLA20},
  }};  // in the order of WeaponType
  // Levels between the three steps advance nothing: 10 gives column 1, while 11 gives -1 and no
  // quest.
  const int step = level == 2 ? 0 : level == 10 ? 1 : level == 20 ? 2 : -1;
  // The cast to an unsigned type turns a negative value into a huge one, so the size check below
  // covers both ends.
  const auto index = static_cast<std::size_t>(weapon);
  if (step < 0 || index >= Quests.size()) return std::nullopt;
  return Quests[index][static_cast<std::size_t>(step)];
}

// Gives the first-run list when no saved one can be read; otherwise the saved levels are kept and
// just the absent parts are filled in.
template <class K>
Dictionary<K, int> ReadLevels(KeyValueStore& store, const char* key, const Dictionary<K, int>& firstRun) {
  std::optional<Dictionary<K, int>> read = SavedRecord::TryRead<Dictionary<K, int>>(store, key, {});
  if (!read) return firstRun;
  SavedRecord::AddMissing(*read, firstRun);  // a part added since the save starts at level 1
  return *read;
}

}  // namespace

void PlayerDataManager::Awake() {
  if (!HasInstance()) TakeInstance();
  CheckLevelData();
  if (auto read = SavedRecord::TryRead<Gearvolt::PlayerStatistic, FlatJson>(_store, KEY_DATA_STATISTIC, {})) {
    SetPlayerStatistic(*read);
  }
  // The upgrade methods do not save by themselves; this listener does it for them.
  ListenWhileEnabled(OnDataChanged, &PlayerDataManager::SaveData);
  ListenWhileEnabled(GameEvents::OnGameStarted, &PlayerDataManager::OnGameStart);
}

void PlayerDataManager::Start() { RaiseAll(); }

// Also serves as the list of weapons that ReadLevels adds to older saves, so a new weapon needs an
// entry here to be stored before its first upgrade.
WeaponLevelList PlayerDataManager::FirstRunWeaponLevels() {
  using W = WeaponType;
  return {{W::Cannon, 1},           {W::Minigun, 1}, {W::Lightning, 1},
          {W::MultipleMissiles, 1}, {W::Boxer, 1},   {W::Baseball, 1}};
}

LowerBodyLevelList PlayerDataManager::FirstRunLowerBodyLevels() {
  using L = LowerBodyType;
  return {{L::Armored, 1}, {L::BigFoot, 1}, {L::Mars, 1}, {L::Matrix, 1}, {L::Tachi, 1}, {L::Triangle, 1}};
}

HeadLevelList PlayerDataManager::FirstRunHeadLevels() {
  using H = UpperBodyType;
  return {{H::BoxHead, 1}, {H::Chicken, 1}, {H::CyberCat, 1}, {H::Cyclops, 1}};
}

EquipmentLevelList PlayerDataManager::FirstRunEquipmentLevels() {
  using E = EquipmentType;
  return {{E::Dash, 1}, {E::Shield, 1}, {E::PowerUp, 1}, {E::Mine, 1}, {E::Healer, 1}};
}

void PlayerDataManager::CheckLevelData() {
  WeaponLevels = ReadLevels(_store, KEY_DATA_WEAPON_LEVELS, FirstRunWeaponLevels());
  LowerBodyLevels = ReadLevels(_store, KEY_DATA_LOWERBODY_LEVELS, FirstRunLowerBodyLevels());
  HeadLevels = ReadLevels(_store, KEY_DATA_HEAD_LEVELS, FirstRunHeadLevels());
  EquipmentLevels = ReadLevels(_store, KEY_DATA_EQUIPMENT_LEVELS, FirstRunEquipmentLevels());
}

// Leaves OnDataChanged alone, so announcing the levels does not by itself write them back to the
// store.
void PlayerDataManager::RaiseAll() const {
  OnWeaponDataChanged.Raise(WeaponLevels, _hub.Data_Weapons);
  OnLowerBodyDataChanged.Raise(LowerBodyLevels, _hub.Data_LowerBodies);
  OnUpperBodyDataChanged.Raise(HeadLevels);
  OnEquipmentDataChanged.Raise(EquipmentLevels);
}

const Data_LowerBody* PlayerDataManager::LowerBody(LowerBodyType lowerBody) const {
  return LevelTable::Find(_hub.Data_LowerBodies, lowerBody);
}

int PlayerDataManager::GetHealthFromLowerBody(LowerBodyType lowerBody, int level) const {
  const Data_LowerBody* record = LowerBody(lowerBody);
  return record ? LevelTable::At(record->Data_Health, level) : MissingRecordValue;
}

float PlayerDataManager::GetArmorFromLowerBody(LowerBodyType lowerBody, int level) const {
  const Data_LowerBody* record = LowerBody(lowerBody);
  return record ? LevelTable::At(record->Data_Armor, level) : static_cast<float>(MissingRecordValue);
}

float PlayerDataManager::GetMoveSpeedFromLowerBody(LowerBodyType lowerBody, int level) const {
  const Data_LowerBody* record = LowerBody(lowerBody);
  return record ? LevelTable::At(record->Data_Speed, level) : static_cast<float>(MissingRecordValue);
}

// Returns a copy, and a default record for an unknown weapon, so the caller has no null to check
// for.
Data_Weapon PlayerDataManager::GetWeapon(WeaponType weapon) const {
  const Data_Weapon* record = LevelTable::Find(_hub.Data_Weapons, weapon);
  return record ? *record : Data_Weapon{};
}

int PlayerDataManager::LevelOf(WeaponType weapon) const { return LevelIn(WeaponLevels, weapon); }
int PlayerDataManager::LevelOf(LowerBodyType lowerBody) const { return LevelIn(LowerBodyLevels, lowerBody); }
int PlayerDataManager::LevelOf(UpperBodyType head) const { return LevelIn(HeadLevels, head); }
int PlayerDataManager::LevelOf(EquipmentType equipment) const { return LevelIn(EquipmentLevels, equipment); }

// The damage table alone sets the bound, though OnGameStart reads the cooldown and ulti tables at
// the same level too. With 20 damage entries the weapon stops at level 20, however long the others
// are.
int PlayerDataManager::MaxLevelOf(WeaponType weapon) const {
  const Data_Weapon* record = LevelTable::Find(_hub.Data_Weapons, weapon);
  return record ? static_cast<int>(record->Data_Damage.size()) : 0;
}

int PlayerDataManager::MaxLevelOf(LowerBodyType lowerBody) const {
  const Data_LowerBody* record = LowerBody(lowerBody);
  return record ? static_cast<int>(record->Data_Health.size()) : 0;
}

int PlayerDataManager::MaxLevelOf(UpperBodyType head) const {
  const Data_Head& tables = _hub.Data_Head;
  // Each head is bounded by the one table of its own effect. None ends at 0, so
  // TryToUpgradeUpperBody refuses it.
  switch (head) {
    case UpperBodyType::Cyclops:
      return static_cast<int>(tables.Data_CriticalDamageIncrease.size());
    case UpperBodyType::BoxHead:
      return static_cast<int>(tables.Data_DamageDodgeChance.size());
    case UpperBodyType::Chicken:
      return static_cast<int>(tables.Data_CoinIncreasePercentage.size());
    case UpperBodyType::CyberCat:
      return static_cast<int>(tables.Data_UltiAttackIncreasePercentage.size());
    case UpperBodyType::None:
      break;
  }
  return 0;
}

int PlayerDataManager::MaxLevelOf(EquipmentType equipment) const {
  const Data_Equipment& tables = _hub.Data_Equipment;
  switch (equipment) {
    case EquipmentType::Healer:
      return static_cast<int>(tables.Data_Healer.Level_HealPercentage.size());
    case EquipmentType::Dash:
      return static_cast<int>(tables.Data_Dash.Level_Duration.size());
    case EquipmentType::Shield:
      return static_cast<int>(tables.Data_Shield.Level_Duration.size());
    case EquipmentType::PowerUp:
      return static_cast<int>(tables.Data_PowerUp.Level_DamageMultiplier.size());
    case EquipmentType::Mine:
      return static_cast<int>(tables.Data_Miner.Level_Damage.size());
    case EquipmentType::None:
      break;
  }
  return 0;
}

bool PlayerDataManager::TryToUpgradeWeapon(WeaponType weapon) {
  if (!Raise(WeaponLevels, weapon, MaxLevelOf(weapon))) return false;
  OnWeaponDataChanged.Raise(WeaponLevels, _hub.Data_Weapons);
  OnDataChanged.Raise();
  // LevelOf already returns the raised level here, so going from 9 to 10 advances the level 10
  // quest. The quest is told last, after both level events.
  if (auto quest = UpgradeQuest(weapon, LevelOf(weapon))) QuestEvents::OnQuestProgress.Raise(*quest, 1);
  return true;
}

bool PlayerDataManager::TryToUpgradeLowerBody(LowerBodyType lowerBody) {
  if (!Raise(LowerBodyLevels, lowerBody, MaxLevelOf(lowerBody))) return false;
  OnLowerBodyDataChanged.Raise(LowerBodyLevels, _hub.Data_LowerBodies);
  OnDataChanged.Raise();
  return true;
}

bool PlayerDataManager::TryToUpgradeUpperBody(UpperBodyType head) {
  if (!Raise(HeadLevels, head, MaxLevelOf(head))) return false;
  OnUpperBodyDataChanged.Raise(HeadLevels);
  OnDataChanged.Raise();
  return true;
}

bool PlayerDataManager::TryToUpgradeEquipment(EquipmentType equipment) {
  if (!Raise(EquipmentLevels, equipment, MaxLevelOf(equipment))) return false;
  OnEquipmentDataChanged.Raise(EquipmentLevels);
  OnDataChanged.Raise();
  return true;
}

void PlayerDataManager::SetPlayerStatistic(const Gearvolt::PlayerStatistic& statistic) {
  _playerStatistic = statistic;
  SavedRecord::Write<Gearvolt::PlayerStatistic, FlatJson>(_store, KEY_DATA_STATISTIC, _playerStatistic);
  _store.Flush();
}

Data_Player_Character PlayerDataManager::GetPlayerData() const {
  return SavedRecord::Read<Data_Player_Character, FlatJson>(_store, KEY_DATA_CHARACTER, {});
}

void PlayerDataManager::SaveData() {
  SavedRecord::Write(_store, KEY_DATA_EQUIPMENT_LEVELS, EquipmentLevels);
  SavedRecord::Write(_store, KEY_DATA_HEAD_LEVELS, HeadLevels);
  SavedRecord::Write(_store, KEY_DATA_WEAPON_LEVELS, WeaponLevels);
  SavedRecord::Write(_store, KEY_DATA_LOWERBODY_LEVELS, LowerBodyLevels);
  _store.Flush();
}

void PlayerDataManager::RemoveAllData() {
  // The store is emptied first because the level reload below reads from it: with nothing saved,
  // CheckLevelData falls back to the first-run lists.
  _store.DeleteAll();
  if (UserWalletManager::HasInstance()) UserWalletManager::Instance->CheckCoinData();
  CheckLevelData();
  RaiseAll();
}

void PlayerDataManager::OnGameStart() {
  for (const Data_Weapon& record : _hub.Data_Weapons) {
    const WeaponBalance balance = WeaponBalance::Of(_hub, record.Weapon);
    // The four writes below go through pointers in balance, so a weapon without a complete set is
    // left alone.
    if (!balance.Complete()) continue;
    // Values are assigned from the tables, not scaled from what is there, so a second start at the
    // same level writes the same numbers.
    const int level = LevelOf(record.Weapon);
    *balance.Damage = LevelTable::At(record.Data_Damage, level);
    *balance.Cooldown = LevelTable::At(record.Data_Projectile_Cooldown, level);
    *balance.UltiCooldown = LevelTable::At(record.Data_Ulti_Cooldown, level);
    *balance.UltiDamage = LevelTable::At(record.Data_Ulti_Damage, level);
  }
}

}  // namespace Gearvolt
