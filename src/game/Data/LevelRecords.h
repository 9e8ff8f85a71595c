#pragma once
/// Per-level tables: the entry for level L sits at index L - 1. Read them through LevelTable.

#include <boost/describe/class.hpp>

#include <vector>

#include "game/Data/Enums.h"

namespace Gearvolt {

struct Data_Equipment_PowerUp {
  std::vector<float> Level_DamageMultiplier;
};
BOOST_DESCRIBE_STRUCT(Data_Equipment_PowerUp, (), (Level_DamageMultiplier))

struct Data_Equipment_Shield {
  std::vector<float> Level_Duration;
};
BOOST_DESCRIBE_STRUCT(Data_Equipment_Shield, (), (Level_Duration))

struct Data_Equipment_Dash {
  std::vector<float> Level_Duration;
};
BOOST_DESCRIBE_STRUCT(Data_Equipment_Dash, (), (Level_Duration))

struct Data_Equipment_Miner {
  std::vector<int> Level_Damage;
};
BOOST_DESCRIBE_STRUCT(Data_Equipment_Miner, (), (Level_Damage))

struct Data_Equipment_Healer {
  std::vector<int> Level_HealPercentage;
};
BOOST_DESCRIBE_STRUCT(Data_Equipment_Healer, (), (Level_HealPercentage))

/// The level tables of one weapon, found by its Weapon field.
struct Data_Weapon {
  WeaponType Weapon = WeaponType::Minigun;
  std::vector<int> Data_Damage;
  std::vector<int> Data_Ulti_Damage;
  std::vector<float> Data_Ulti_Cooldown;
  std::vector<float> Data_Projectile_Cooldown;
};
BOOST_DESCRIBE_STRUCT(Data_Weapon, (),
                      (Weapon, Data_Damage, Data_Ulti_Damage, Data_Ulti_Cooldown, Data_Projectile_Cooldown))

/// The level tables of one lower body, found by its LowerBody field.
struct Data_LowerBody {
  LowerBodyType LowerBody = LowerBodyType::Armored;
  std::vector<int> Data_Health;
  std::vector<float> Data_Speed;
  std::vector<float> Data_Armor;
};
BOOST_DESCRIBE_STRUCT(Data_LowerBody, (), (LowerBody, Data_Health, Data_Speed, Data_Armor))

/// The heads' tables, one per head kind, by head level.
struct Data_Head {
  std::vector<int> Data_CoinIncreasePercentage;
  std::vector<int> Data_UltiAttackIncreasePercentage;
  std::vector<int> Data_CriticalDamageIncrease;
  std::vector<int> Data_DamageDodgeChance;
  int Data_CriticalDamageChance = 0;
};
BOOST_DESCRIBE_STRUCT(Data_Head, (),
                      (Data_CoinIncreasePercentage, Data_UltiAttackIncreasePercentage, Data_CriticalDamageIncrease,
                       Data_DamageDodgeChance, Data_CriticalDamageChance))

struct Data_Equipment {
  /// Carried, never read.
  EquipmentType Equipment = EquipmentType::Healer;
  Data_Equipment_PowerUp Data_PowerUp;
  Data_Equipment_Shield Data_Shield;
  Data_Equipment_Dash Data_Dash;
  Data_Equipment_Miner Data_Miner;
  Data_Equipment_Healer Data_Healer;
};
BOOST_DESCRIBE_STRUCT(Data_Equipment, (), (Equipment, Data_PowerUp, Data_Shield, Data_Dash, Data_Miner, Data_Healer))

/// The coin price of each upgrade level.
struct Data_UpgradePrices {
  std::vector<int> Data_UpgradePrice;
};
BOOST_DESCRIBE_STRUCT(Data_UpgradePrices, (), (Data_UpgradePrice))

}  // namespace Gearvolt
