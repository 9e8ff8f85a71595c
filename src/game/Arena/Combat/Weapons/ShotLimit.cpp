/*
 * Works out the most damage a robot's record allows, as level damage times permitted boost, and
 * clamps a shot claim to it. The record and tables decide the ceiling; the claim can only lower
 * the result.
 */
#include "game/Arena/Combat/Weapons/ShotLimit.h"

#include <algorithm>
#include <cmath>

#include "game/Data/LevelTable.h"

namespace Gearvolt {
namespace {

int LevelDamage(LevelTables data, const PlayerData& record, int assetDamage) {
  const Data_Weapon* table = data.Weapons ? LevelTable::Find(*data.Weapons, record.Weapon) : nullptr;
  if (!table || table->Data_Damage.empty()) return assetDamage;
  const int length = static_cast<int>(table->Data_Damage.size());
  // The level is clamped first: with ten entries, level 0 reads as 1 and level 14 as 10.
  return LevelTable::At(table->Data_Damage, std::clamp(record.WeaponLevel, 1, length));
}

float LargestBoost(LevelTables data) {
  if (!data.Equipment) return 1.0f;
  float largest = 1.0f;
  for (float factor : data.Equipment->Data_PowerUp.Level_DamageMultiplier) {
    // Starting from 1 and skipping NaN and infinity, factors 0.8, NaN and 1.5 give 1.5.
    if (std::isfinite(factor)) largest = std::max(largest, factor);
  }
  return largest;
}

float AllowedBoost(LevelTables data, const PlayerData& record, float boost) {
  if (record.Equipment != EquipmentType::PowerUp || !std::isfinite(boost)) return 1.0f;
  return std::clamp(boost, 1.0f, LargestBoost(data));
}

}  // namespace

int ShotLimit::MaxDamage(LevelTables data, const PlayerData& record, int assetDamage, float boost) {
  const double damage = static_cast<double>(LevelDamage(data, record, assetDamage)) * AllowedBoost(data, record, boost);
  // Clamped as a double before the cast, since 1.0e9 fits an int: 40 * 1.5 gives 60.
  return static_cast<int>(std::clamp(damage, 0.0, 1.0e9));
}

ShotClaim ShotLimit::Bound(ShotClaim claim, LevelTables data, const PlayerData& record, int assetDamage,
                           float assetRadius, float boost) {
  claim.Damage = std::clamp(claim.Damage, 0, MaxDamage(data, record, assetDamage, boost));
  const float radius = std::max(assetRadius, 0.0f);
  // A NaN would pass through clamp unchanged, so it becomes 0.
  claim.DamageAreaRadius =
      std::isfinite(claim.DamageAreaRadius) ? std::clamp(claim.DamageAreaRadius, 0.0f, radius) : 0.0f;
  return claim;
}

}  // namespace Gearvolt
