#pragma once
/// The robot's base health, regeneration and speed, shared by every robot that holds it.

#include "game/Data/BalancingRecords.h"

namespace Gearvolt {

class Character_SO {
 public:
  Character_SO() = default;
  /// The designed values, which stand until remote configuration arrives.
  explicit Character_SO(const CharacterData& design) { SetData(design); }

  [[nodiscard]] int Health() const { return _health; }
  [[nodiscard]] float HealthRegenerateRate() const { return _healthRegenerateRate; }
  [[nodiscard]] float MoveSpeed() const { return _moveSpeed; }

  void SetData(const CharacterData& data) {
    _health = data.Health;
    _healthRegenerateRate = data.HealthRegenerateRate;
    _moveSpeed = data.MoveSpeed;
  }

 private:
  int _health = 0;
  float _healthRegenerateRate = 0.0f;
  float _moveSpeed = 0.0f;
};

}  // namespace Gearvolt
