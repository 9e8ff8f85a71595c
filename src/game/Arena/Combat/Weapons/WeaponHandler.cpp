/*
 * Collects the robot's weapon markers on waking, then activates those matching the requested type
 * and announces each by event; the answering event fills in the local player's weapon.
 */
#include "game/Arena/Combat/Weapons/WeaponHandler.h"

#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void WeaponHandler::Awake() {
  _weapons = Object().GetAllInChildren<WeaponMarker>(true);
  GameplayEvents::OnLocalWeaponInit.Set(this, &WeaponHandler::OnLocalWeaponInit);
}

void WeaponHandler::InitWeapon(WeaponType selectedWeapon, int uniqueId) {
  for (WeaponMarker* weapon : _weapons) {
    if (weapon->Type != selectedWeapon) continue;
    // Activated before the event is raised, so listeners find the object already active.
    weapon->Object().SetActive(true);
    GameplayEvents::OnSetLocalWeapon.Raise(selectedWeapon, uniqueId);
  }
}

void WeaponHandler::PlayReload(float volume) {
  if (!_projectileReloadSFX || !_reloadClip) return;
  _projectileReloadSFX->PlayOneShot(_reloadClip, volume);
}

}  // namespace Gearvolt
