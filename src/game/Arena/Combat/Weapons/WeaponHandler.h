#pragma once
/// Arms the weapon that a robot's record names and remembers the local player's active weapon;
/// it also holds the local player's ammunition bars.

#include <memory>
#include <vector>

#include "game/Data/Enums.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AudioClip;
class AudioSource;
class BaseWeapon;
class Slider;
class WeaponMarker;

struct WeaponHandlerDesign {
  /// The charges left.
  Handle<Slider> _ammoSlider{};
  /// Seconds of charge time banked.
  Handle<Slider> _ammoReFillSlider{};
  /// One half of the ammo bar's punch when a charge returns.
  float _ammoFillDuration = 0.12f;
  float _ammoScaleMultiplier = 1.25f;
  Handle<AudioSource> _projectileReloadSFX{};
  std::shared_ptr<AudioClip> _reloadClip{};
};

class WeaponHandler final : public NetworkBehaviour, public Designed<WeaponHandlerDesign> {
 public:
  /// The local player's active weapon.
  BaseWeapon* Weapon = nullptr;

  /// Shows and arms the weapon of that kind on every peer.
  void InitWeapon(WeaponType selectedWeapon, int uniqueId);
  /// Puts the reload sound at this volume and plays it.
  void PlayReload(float volume);

 protected:
  void Awake() override;

 private:
  void OnLocalWeaponInit(BaseWeapon* weapon) { Weapon = weapon; }
  /// The weapon objects of the robot model.
  std::vector<WeaponMarker*> _weapons;
};

}  // namespace Gearvolt
