/*
 * Turns levels and tables into the numbers a robot fights with. For takes each level from the
 * device callbacks or the robot's record, bounds it and reads the values at it, while DevicesHead
 * resolves the device's head alone. Tables given in the design win over those of the database.
 */
#include "game/Arena/Match/RobotLevels.h"

#include <algorithm>

#include "game/Data/LevelTable.h"

namespace Gearvolt {

int RobotLevels::Bounded(int level, std::size_t tableLength) {
  // The floor of 1 keeps the range valid for std::clamp when the table is empty. With 5 entries,
  // level 0 becomes 1 and level 9 becomes 5.
  const int top = std::max(1, static_cast<int>(tableLength));
  return std::clamp(level, 1, top);
}

const std::vector<Data_Weapon>* RobotLevels::Weapons() const {
  if (WeaponTables) return WeaponTables;
  return Database::Instance ? &Database::Instance->Data_Weapons : nullptr;
}

const Data_Head* RobotLevels::Heads() const {
  if (HeadTables) return HeadTables;
  return Database::Instance ? &Database::Instance->Data_Head : nullptr;
}

RobotLevelValues RobotLevels::For(const PlayerData& robot) const {
  RobotLevelValues values;
  const bool device = LevelSource == Source::Device;
  // A device source without its callback falls back to the level in the robot's record.
  int weaponLevel = device && DeviceWeaponLevel ? DeviceWeaponLevel(robot.Weapon) : robot.WeaponLevel;
  int headLevel = device && DeviceHeadLevel ? DeviceHeadLevel() : robot.HeadLevel;
  const std::vector<Data_Weapon>* weapons = Weapons();
  const Data_Weapon* weapon = weapons ? LevelTable::Find(*weapons, robot.Weapon) : nullptr;
  if (weapon) {
    // The damage table's length bounds the level for the other three weapon tables too.
    weaponLevel = Bounded(weaponLevel, weapon->Data_Damage.size());
    values.WeaponDamage = LevelTable::At(weapon->Data_Damage, weaponLevel);
    values.UltiDamage = LevelTable::At(weapon->Data_Ulti_Damage, weaponLevel);
    values.UltiCooldown = LevelTable::At(weapon->Data_Ulti_Cooldown, weaponLevel);
    values.ProjectileCooldown = LevelTable::At(weapon->Data_Projectile_Cooldown, weaponLevel);
  }
  // Stands in for a missing head record, so the lookups below need no null checks and the head
  // level becomes 1.
  const Data_Head empty;
  const Data_Head* heads = Heads();
  const Data_Head& head = heads ? *heads : empty;
  headLevel = Bounded(headLevel, head.Data_UltiAttackIncreasePercentage.size());
  values.UltiAttackIncreasePercentage = LevelTable::At(head.Data_UltiAttackIncreasePercentage, headLevel);
  values.CriticalDamageIncrease = LevelTable::At(head.Data_CriticalDamageIncrease, headLevel);
  values.DamageDodgeChance = LevelTable::At(head.Data_DamageDodgeChance, headLevel);
  values.WeaponLevel = weaponLevel;
  values.HeadLevel = headLevel;
  return values;
}

DeviceHead RobotLevels::DevicesHead() const {
  if (LevelSource != Source::Device || !DeviceHeadType || !Heads()) return DeviceHead{};
  const int level = DeviceHeadLevel ? DeviceHeadLevel() : 1;
  return DeviceHead{DeviceHeadType(), Bounded(level, Heads()->Data_UltiAttackIncreasePercentage.size()), Heads()};
}

}  // namespace Gearvolt
