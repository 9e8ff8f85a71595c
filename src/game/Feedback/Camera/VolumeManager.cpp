/*
 * Switches the camera's bloom between its match and menu values on game start and game over, and
 * plays one screen flash at a time.
 */
#include "game/Feedback/Camera/VolumeManager.h"

#include "game/Data/Events/GameEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void VolumeManager::Awake() {
  Listen(GameEvents::OnGameStarted, &VolumeManager::OnGameStarted);
  Listen(GameEvents::OnGameOver, &VolumeManager::OnGameOver);
}

void VolumeManager::SetBloom(float intensity) {
  if (Camera* camera = Get<Camera>()) camera->Post.BloomIntensity = intensity;
}

void UICameraEffects::PlayZoneDamageEffect() {
  Image* image = _hitEffectImg.Get();
  if (_isEffectPlaying || !image) return;
  _isEffectPlaying = true;
  // The two yoyo loops take alpha from its current value to 0.45 and back with the default design.
  // The flag is cleared only on completion, through a handle, because the component may be gone by
  // then.
  Tweens::Fade(
      *image, [image] { return image->Look.Face.A; }, [image](float alpha) { image->Look.Face.A = alpha; },
      _hitEffectFadeIntensity, _effectDuration)
      .SetLoops(2, LoopType::Yoyo)
      .SetEase(_hitEaseType)
      .OnComplete([self = Handle<UICameraEffects>(this)] {
        if (UICameraEffects* alive = self.Get()) alive->_isEffectPlaying = false;
      });
}

}  // namespace Gearvolt
