#pragma once
/// The balancing assets as one set. BalancingAssets owns one of each for the whole run;
/// ScriptableData is the set of references that the loader, the data hub and the components
/// share, so all of them see one object per asset.

#include "game/Data/Scriptable/Character/Character_SO.h"
#include "game/Data/Scriptable/Environment/Barrel_SO.h"
#include "game/Data/Scriptable/PowerUps/PowerUpAssets.h"
#include "game/Data/Scriptable/Utilities/GameManager_SO.h"
#include "game/Data/Scriptable/Weapons/Melee/MeleeWeaponAssets.h"
#include "game/Data/Scriptable/Weapons/Ranged/RangedWeaponAssets.h"

namespace Gearvolt {

struct ScriptableData {
  GameManager_SO* GameManagerSO = nullptr;
  Character_SO* CharacterSO = nullptr;
  Cannon_SO* CannonSO = nullptr;
  Missile_SO* MissileSO = nullptr;
  Minigun_SO* MinigunSO = nullptr;
  Lightning_SO* LigthningSO = nullptr;
  Boxer_SO* BoxerSO = nullptr;
  Baseball_SO* BaseballSO = nullptr;
  BurnPowerUp_SO* BurnPowerUpSO = nullptr;
  FrozenPowerUp_SO* FrozenPowerUpSO = nullptr;
  SpeedPowerUp_SO* SpeedPowerUpSO = nullptr;
  Barrel_SO* BarrelSO = nullptr;
};

/// One of each asset, holding its designed values until remote configuration arrives.
struct BalancingAssets {
  GameManager_SO GameManager;
  Character_SO Character;
  Cannon_SO Cannon;
  Missile_SO Missile;
  Minigun_SO Minigun;
  Lightning_SO Lightning;
  Boxer_SO Boxer;
  Baseball_SO Baseball;
  BurnPowerUp_SO BurnPowerUp;
  FrozenPowerUp_SO FrozenPowerUp;
  SpeedPowerUp_SO SpeedPowerUp;
  Barrel_SO Barrel;

  [[nodiscard]] ScriptableData References() {
    return {&GameManager, &Character, &Cannon,      &Missile,       &Minigun,      &Lightning,
            &Boxer,       &Baseball,  &BurnPowerUp, &FrozenPowerUp, &SpeedPowerUp, &Barrel};
  }
};

}  // namespace Gearvolt
