#pragma once
/// The one answer to "what does this robot fight with": its weapon, ulti and head values by
/// level. On a phone that hosts, every robot it simulates takes the device player's levels; a
/// dedicated server takes each robot's own record. Either way a level is bounded by its table,
/// and the answer stands from the robot's first life on.

#include <functional>

#include "game/Arena/Character/RobotLinks.h"
#include "game/Data/Database.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

struct RobotLevelValues {
  int WeaponLevel = 1;
  int HeadLevel = 1;
  int WeaponDamage = 0;
  int UltiDamage = 0;
  float UltiCooldown = 0.0f;
  float ProjectileCooldown = 0.0f;
  int UltiAttackIncreasePercentage = 0;
  int CriticalDamageIncrease = 0;
  int DamageDodgeChance = 0;
};

struct RobotLevelsDesign {
  enum class Source { Device, OwnRecord };
  Source LevelSource = Source::Device;
  /// The tables; the data hub's when none are given.
  const std::vector<Data_Weapon>* WeaponTables = nullptr;
  const Data_Head* HeadTables = nullptr;
  /// The device player's level of a weapon, and of its head.
  std::function<int(WeaponType)> DeviceWeaponLevel;
  std::function<int()> DeviceHeadLevel;
  /// The head on the device player's robot.
  std::function<UpperBodyType()> DeviceHeadType;
};

class RobotLevels final : public Component, public Designed<RobotLevelsDesign>, public Singleton<RobotLevels> {
 public:
  [[nodiscard]] RobotLevelValues For(const PlayerData& robot) const;
  /// The device player's head, which decides dodges and critical hits on a hosting phone; none
  /// on a server that takes each robot's own record.
  [[nodiscard]] DeviceHead DevicesHead() const;
  /// A level within 1 and the table's length (1 for an empty table).
  [[nodiscard]] static int Bounded(int level, std::size_t tableLength);

 protected:
  void Awake() override { TakeInstance(); }

 private:
  [[nodiscard]] const std::vector<Data_Weapon>* Weapons() const;
  [[nodiscard]] const Data_Head* Heads() const;
};

}  // namespace Gearvolt
