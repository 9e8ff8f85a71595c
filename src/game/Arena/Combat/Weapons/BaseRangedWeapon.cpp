/*
 * Counts charges and runs two independent waits: the pause between shots and the slower return of
 * spent charges. WaitForCooldown is the way in; it takes a charge, updates the bars and starts
 * both. A single regeneration loop serves all missing charges, guarded by
 * _isRegeneratingProjectile. The bars are touched only when a weapon handler is set, so the
 * counting works the same without them.
 */
#include "game/Arena/Combat/Weapons/BaseRangedWeapon.h"

#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Feedback/HapticManager.h"
#include "game/Feedback/Settings.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

/// Tweens a bar's value, replacing whatever its tweens were doing.
void TweenBar(Slider& bar, float to, float seconds, Ease ease = Ease::OutQuad) {
  // Two tweens on one bar would both write its value. The lambdas hold the bar by reference, so it
  // has to outlive the tween.
  Tweens::Kill(bar);
  Tweens::SliderValue(
      bar, [&bar] { return bar.Value(); }, [&bar](float value) { bar.SetValue(value); }, to, seconds)
      .SetEase(ease);
}

}  // namespace

float BaseRangedWeapon::EffectsVolume() { return Settings::SFX_Volume; }

void BaseRangedWeapon::SetTuning(float attackInterval, float projectileCooldown, int maxProjectile) {
  _attackInterval = attackInterval;
  ProjectileCooldown = projectileCooldown;
  // Fills the weapon as well, so a call in mid-fight would hand back every spent charge.
  ProjectileCount = maxProjectile;
  MaxProjectile = maxProjectile;
  IsThereAnyAvailableProjectile = maxProjectile > 0;
}

void BaseRangedWeapon::VirtualStart() {
  if (!_weaponHandler) return;
  if (Slider* ammo = _weaponHandler->_ammoSlider.Get()) {
    ammo->Max = static_cast<float>(MaxProjectile);
    ammo->SetValue(static_cast<float>(MaxProjectile));
    _ammoSliderDefaulScale = ammo->GetTransform().LocalScale();
  }
  if (Slider* refill = _weaponHandler->_ammoReFillSlider.Get()) {
    // This bar is measured in seconds: 3 charges at 2 seconds each give a maximum of 6.
    refill->Max = ProjectileCooldown * static_cast<float>(MaxProjectile);
    refill->SetValue(refill->Max);
  }
}

void BaseRangedWeapon::WaitForCooldown() {
  ReadTuning();
  ProjectileCount -= 1;
  if (_weaponHandler) ShowChargeSpent();
  RegenerateProjectile();
  StartRoutine(WaitForFireRate());
}

void BaseRangedWeapon::RegenerateProjectile() {
  if (ProjectileCount <= 0) IsThereAnyAvailableProjectile = false;
  // A second loop alongside the first would bring charges back twice as fast.
  if (!_isRegeneratingProjectile) StartRoutine(CO_GainProjectile());
}

Routine BaseRangedWeapon::WaitForFireRate() {
  _isCooldownWaiting = true;
  co_await Seconds(_attackInterval);
  // The hook runs while the weapon still counts as waiting, so an override that tests
  // _isCooldownWaiting sees true.
  OnCooldownEnd();
  _isCooldownWaiting = false;
}

Routine BaseRangedWeapon::CO_GainProjectile() {
  // The count is read afresh on each pass, so a shot fired during the wait simply adds another
  // round.
  while (ProjectileCount < MaxProjectile) {
    _isRegeneratingProjectile = true;
    co_await Seconds(ProjectileCooldown);
    ProjectileCount += 1;
    if (_weaponHandler) ShowChargeGained();
    IsThereAnyAvailableProjectile = true;
    if (ProjectileCount == MaxProjectile) _isRegeneratingProjectile = false;
  }
  _isRegeneratingProjectile = false;
}

void BaseRangedWeapon::ShowChargeSpent() {
  if (Slider* ammo = _weaponHandler->_ammoSlider.Get()) TweenBar(*ammo, static_cast<float>(ProjectileCount), 0.3f);
  if (Slider* refill = _weaponHandler->_ammoReFillSlider.Get()) {
    // Takes off one charge's worth of seconds, then refills in exactly the time missing. With a
    // maximum of 6 and 2 seconds per charge, one shot drops the bar to 4 and refills it in 2
    // seconds; a second shot at once drops it to 2 and takes 4.
    refill->SetValue(refill->Value() - ProjectileCooldown);
    TweenBar(*refill, refill->Max, refill->Max - refill->Value(), Ease::Linear);
  }
}

void BaseRangedWeapon::ShowChargeGained() {
  _weaponHandler->PlayReload(_defaultSFXVolume * Settings::SFX_Volume);
  HapticManager::LightFeedback();
  Slider* ammo = _weaponHandler->_ammoSlider.Get();
  if (!ammo) return;
  Transform& bar = ammo->GetTransform();
  Tweens::Kill(bar);
  // A pulse killed halfway leaves the bar enlarged; without this reset the next one would grow
  // from there. The two yoyo loops go up and back.
  bar.SetLocalScale(_ammoSliderDefaulScale);
  Tweens::Scale(bar, _ammoSliderDefaulScale * _weaponHandler->_ammoScaleMultiplier, _weaponHandler->_ammoFillDuration)
      .SetLoops(2, LoopType::Yoyo);
  TweenBar(*ammo, static_cast<float>(ProjectileCount), 0.1f);
}

}  // namespace Gearvolt
