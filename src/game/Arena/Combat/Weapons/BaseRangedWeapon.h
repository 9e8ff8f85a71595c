#pragma once
/// What every weapon shares: ammunition charges that come back one at a time, the wait between
/// shots, and the local player's ammunition bars.

#include <memory>

#include "game/Arena/Combat/Weapons/BaseWeapon.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Routine.h"

namespace Gearvolt {

class AudioClip;

class BaseRangedWeapon : public BaseWeapon {
 public:
  /// Seconds to regain one charge.
  float ProjectileCooldown = 0.0f;
  int ProjectileCount = 3;
  bool IsThereAnyAvailableProjectile = true;
  int MaxProjectile = 0;

  [[nodiscard]] float AttackInterval() const { return _attackInterval; }
  [[nodiscard]] bool IsCooldownWaiting() const { return _isCooldownWaiting; }
  [[nodiscard]] bool IsRegeneratingProjectile() const { return _isRegeneratingProjectile; }

  /// Spends one charge and starts the wait between shots.
  virtual void WaitForCooldown();

 protected:
  using BaseWeapon::BaseWeapon;

  /// The wait between shots has ended.
  virtual void OnCooldownEnd() {}
  /// Takes the wait and the time per charge afresh before a charge is spent, so that levels
  /// written after the robot was made count from its first shot.
  virtual void ReadTuning() {}
  void VirtualStart() override;
  /// The player's effects volume, by which every weapon sound is scaled.
  [[nodiscard]] static float EffectsVolume();
  /// Takes the tuning: the wait, the time per charge and the charges when full.
  void SetTuning(float attackInterval, float projectileCooldown, int maxProjectile);

  void RegenerateProjectile();
  Routine WaitForFireRate();
  Routine CO_GainProjectile();

  float _attackInterval = 0.0f;
  bool _isCooldownWaiting = false;
  bool _isRegeneratingProjectile = false;
  Vector3 _ammoSliderDefaulScale{1.0f};
  /// Base volume of the reload sound.
  float _defaultSFXVolume = 1.0f;

 private:
  void ShowChargeSpent();
  void ShowChargeGained();
};

}  // namespace Gearvolt
