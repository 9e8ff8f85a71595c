#pragma once
/// The camera's bloom: strong in the menu's showroom, gentler over a match, and the full-screen
/// flash that a hurtful zone would play.

#include "platform/Graphics/Camera.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Tween/Ease.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {

struct VolumeDesign {
  float _bloomMainMenuValue = 0.9f;
  float _bloomInGameplayValue = 0.6f;
};

/// Sits on the camera whose bloom it sets.
class VolumeManager final : public Component, public Designed<VolumeDesign> {
 protected:
  void Awake() override;

 private:
  void SetBloom(float intensity);
  void OnGameStarted() { SetBloom(_bloomInGameplayValue); }
  void OnGameOver() { SetBloom(_bloomMainMenuValue); }
};

struct CameraFlashDesign {
  Handle<Image> _hitEffectImg{};
  float _effectDuration = 0.2f;
  float _hitEffectFadeIntensity = 0.45f;
  Ease _hitEaseType = Ease::OutQuad;
};

class UICameraEffects final : public Component, public Designed<CameraFlashDesign>, public Singleton<UICameraEffects> {
 public:
  /// Fades the flash in and back out; a request while one plays is ignored.
  void PlayZoneDamageEffect();
  [[nodiscard]] bool IsEffectPlaying() const { return _isEffectPlaying; }

 protected:
  void Awake() override { TakeInstance(); }

 private:
  bool _isEffectPlaying = false;
};

}  // namespace Gearvolt
