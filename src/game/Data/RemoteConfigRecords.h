#pragma once
/// The top-level shapes of the configuration keys that bundle several records.

#include <boost/describe/class.hpp>

#include <vector>

#include "game/Data/BalancingRecords.h"
#include "game/Data/LevelRecords.h"
#include "game/Data/WeaponRecords.h"

namespace Gearvolt {

/// Key "Weapon".
struct RemoteConfigWeapons {
  Gearvolt::CannonData CannonData;
  Gearvolt::MissileData MissileData;
  Gearvolt::MinigunData MinigunData;
  Gearvolt::LightningData LightningData;
  Gearvolt::BoxerData BoxerData;
  Gearvolt::BaseballData BaseballData;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigWeapons, (),
                      (CannonData, MissileData, MinigunData, LightningData, BoxerData, BaseballData))

/// Key "PowerUps".
struct RemoteConfigPowerUps {
  Gearvolt::BurnPowerUpData BurnPowerUpData;
  Gearvolt::FrozenPowerUpData FrozenPowerUpData;
  Gearvolt::SpeedPowerUpData SpeedPowerUpData;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigPowerUps, (), (BurnPowerUpData, FrozenPowerUpData, SpeedPowerUpData))

/// Key "Ulti".
struct Data_Ulties {
  Gearvolt::Data_Ulti_Minigun Data_Ulti_Minigun;
  Gearvolt::Data_Ulti_Boxer Data_Ulti_Boxer;
  Gearvolt::Data_Ulti_Cannon Data_Ulti_Cannon;
  Gearvolt::Data_Ulti_Rocket Data_Ulti_Rocket;
  Gearvolt::Data_Ulti_Tesla Data_Ulti_Tesla;
  Gearvolt::Data_Ulti_Baseball Data_Ulti_Baseball;
};
BOOST_DESCRIBE_STRUCT(Data_Ulties, (),
                      (Data_Ulti_Minigun, Data_Ulti_Boxer, Data_Ulti_Cannon, Data_Ulti_Rocket, Data_Ulti_Tesla,
                       Data_Ulti_Baseball))

/// Key "Weapons": one entry per weapon, found by its Weapon field, not its position.
struct RemoteConfigWeapon {
  std::vector<Data_Weapon> Datas;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigWeapon, (), (Datas))

/// Key "LowerBodies": one entry per lower body, found by its LowerBody field.
struct RemoteConfigLowerBodies {
  std::vector<Data_LowerBody> Datas;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigLowerBodies, (), (Datas))

}  // namespace Gearvolt
