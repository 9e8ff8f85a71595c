/*
 * Turns a part's tables into the rows the item panel lists. RowsOf tries to convert the item to
 * each kind of part, and a conversion that succeeds passes the matching tables to that kind's
 * helper, which names the rows and picks their icons. All helpers write through one RowMaker,
 * which holds the level and builds each row in the same way, so the rows come out in the order of
 * the Add calls.
 */
#include "game/Progression/Hangar/ItemStats.h"

#include "game/Data/ItemConversion.h"
#include "game/Data/LevelTable.h"

namespace Gearvolt {
namespace {

/// Fills rows from tables, at `level` and, when allowed and present, at `level` + 1.
class RowMaker {
 public:
  // The cap is settled once for all rows: level 20 of 20 gives no next values, even where a table
  // runs longer.
  RowMaker(int level, int maxLevel) : _level(level), _next(level < maxLevel) {}

  template <class T>
  void Add(const char* label, Stats icon, const std::vector<T>& table) {
    StatData row;
    row.Icon = icon;
    row.ButtonInfo = label;
    row.Value = static_cast<float>(LevelTable::At(table, _level));
    // Levels count from 1 and the vector from 0, so table[_level] is already the next level's
    // entry: at level 3 of a five-entry table it is table[3], the fourth value. At level 5 the
    // size test fails and UpgradeValue stays 0, which GainText takes as no gain.
    if (_next && _level < static_cast<int>(table.size())) row.UpgradeValue = static_cast<float>(table[_level]);
    Rows.push_back(row);
  }

  std::vector<StatData> Rows;

 private:
  int _level;
  bool _next;
};

void HeadRows(RowMaker& rows, const Data_Head& head, UpperBodyType type) {
  switch (type) {
    case UpperBodyType::Cyclops:
      return rows.Add("Critical Attack Increase", Stats::Critical, head.Data_CriticalDamageIncrease);
    case UpperBodyType::BoxHead:
      return rows.Add("Dodge Chance", Stats::Dodge, head.Data_DamageDodgeChance);
    case UpperBodyType::Chicken:
      return rows.Add("Coin Increase", Stats::Money, head.Data_CoinIncreasePercentage);
    case UpperBodyType::CyberCat:
      return rows.Add("Ulti Attack Increase", Stats::UltiHit, head.Data_UltiAttackIncreasePercentage);
    case UpperBodyType::None:
      return;
  }
}

void EquipmentRows(RowMaker& rows, const Data_Equipment& tables, EquipmentType type) {
  switch (type) {
    case EquipmentType::Healer:
      return rows.Add("Heal Percentage on each tick", Stats::Health, tables.Data_Healer.Level_HealPercentage);
    case EquipmentType::Dash:
      return rows.Add("Dash Duration", Stats::MoveSpeed, tables.Data_Dash.Level_Duration);
    case EquipmentType::Shield:
      return rows.Add("Shield Duration", Stats::ShieldCooldown, tables.Data_Shield.Level_Duration);
    case EquipmentType::PowerUp:
      return rows.Add("Increases All Normal Attacks", Stats::DamageIncrease,
                      tables.Data_PowerUp.Level_DamageMultiplier);
    case EquipmentType::Mine:
      return rows.Add("Mine Explosion Damage", Stats::Damage, tables.Data_Miner.Level_Damage);
    case EquipmentType::None:
      return;
  }
}

void WeaponRows(RowMaker& rows, const Data_Weapon& weapon) {
  rows.Add("Attack Damage", Stats::Damage, weapon.Data_Damage);
  rows.Add("Attack Reload Time", Stats::AttackSpeed, weapon.Data_Projectile_Cooldown);
  rows.Add("Ulti Attack Damage", Stats::UltiIncrease, weapon.Data_Ulti_Damage);
  rows.Add("Ulti Cooldown Time", Stats::UltiCooldown, weapon.Data_Ulti_Cooldown);
}

void LowerBodyRows(RowMaker& rows, const Data_LowerBody& body) {
  rows.Add("Health", Stats::Health, body.Data_Health);
  rows.Add("Armor", Stats::Armor, body.Data_Armor);
  rows.Add("Move Speed", Stats::MoveSpeed, body.Data_Speed);
}

}  // namespace

// An item that no conversion accepts, or a weapon or lower body without tables in the database,
// gives an empty list.
std::vector<StatData> ItemStats::RowsOf(const Database& hub, Item item, int level, int maxLevel) {
  RowMaker rows(level, maxLevel);
  if (auto head = ItemConversion::ToUpperBody(item)) HeadRows(rows, hub.Data_Head, *head);
  if (auto equipment = ItemConversion::ToEquipment(item)) EquipmentRows(rows, hub.Data_Equipment, *equipment);
  if (auto weapon = ItemConversion::ToWeapon(item)) {
    if (const Data_Weapon* tables = LevelTable::Find(hub.Data_Weapons, *weapon)) WeaponRows(rows, *tables);
  }
  if (auto body = ItemConversion::ToLowerBody(item)) {
    if (const Data_LowerBody* tables = LevelTable::Find(hub.Data_LowerBodies, *body)) LowerBodyRows(rows, *tables);
  }
  // Rows is a member of a local object, so a plain return would copy the vector; the move hands it
  // over.
  return std::move(rows.Rows);
}

}  // namespace Gearvolt
