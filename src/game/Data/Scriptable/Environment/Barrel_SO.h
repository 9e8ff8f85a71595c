#pragma once
/// The explosive barrel's values; nothing reads them, the barrel carries its own.

#include "game/Data/BalancingRecords.h"

namespace Gearvolt {

struct Barrel_SO {
  int CenterDamage = 0;
  float DamageRadius = 0.0f;
  float RespawnTime = 0.0f;
  int Health = 0;

  void SetData(const BarrelData& data) {
    CenterDamage = data.CenterDamage;
    DamageRadius = data.DamageRadius;
    RespawnTime = data.RespawnTime;
    Health = data.Health;
  }
};

}  // namespace Gearvolt
