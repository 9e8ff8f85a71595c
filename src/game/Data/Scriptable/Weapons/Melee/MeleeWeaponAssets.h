#pragma once
/// The boxing glove's and the baseball bat's shared values.

#include "game/Data/WeaponRecords.h"

namespace Gearvolt {

struct MeleeWeapon_SO {
  int Damage = 0;
  float AttackInterval = 0.0f;
  int Damage_Bot_Minimum = 0;
  int Damage_Bot_Maximum = 0;

  void SetData(const MeleeWeaponData& data) {
    Damage = data.Damage;
    AttackInterval = data.AttackInterval;
    Damage_Bot_Minimum = data.Damage_Bot_Minimum;
    Damage_Bot_Maximum = data.Damage_Bot_Maximum;
  }
};

struct Boxer_SO : MeleeWeapon_SO {};
struct Baseball_SO : MeleeWeapon_SO {};

}  // namespace Gearvolt
