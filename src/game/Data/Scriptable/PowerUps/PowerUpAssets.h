/*
 * Holds power-up values that start at zero until SetData copies a configuration record over them.
 * SetData changes the object in place, so whoever holds a pointer to it sees the new values at the
 * next read.
 */
#pragma once
/// The burn, frost and speed power-ups' values.

#include "game/Data/BalancingRecords.h"

namespace Gearvolt {

struct BurnPowerUp_SO {
  int DamagePerSecond = 0;
  float EffectCount = 0.0f;

  void SetData(const BurnPowerUpData& data) {
    DamagePerSecond = data.DamagePerSecond;
    EffectCount = data.EffectCount;
  }
};

struct FrozenPowerUp_SO {
  int ImpactDamage = 0;
  float StunDuration = 0.0f;

  void SetData(const FrozenPowerUpData& data) {
    ImpactDamage = data.ImpactDamage;
    StunDuration = data.StunDuration;
  }
};

/// Nothing reads it.
struct SpeedPowerUp_SO {
  int ExtraSpeed = 0;
  float EffectDuration = 0.0f;

  void SetData(const SpeedPowerUpData& data) {
    ExtraSpeed = data.ExtraSpeed;
    EffectDuration = data.EffectDuration;
  }
};

}  // namespace Gearvolt
