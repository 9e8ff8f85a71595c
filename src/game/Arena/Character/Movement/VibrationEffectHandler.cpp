/*
 * Shakes the chassis by a looping tween that starts when the component is enabled and is killed
 * when it is disabled.
 */
#include "game/Arena/Character/Movement/VibrationEffectHandler.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void VibrationEffectHandler::OnEnable() {
  SceneObject* palet = _tankPalet.Get();
  if (!palet) return;
  const ShakeSettings shake{
      .Strength = Vector3(strenght), .Vibrato = vibration, .Randomness = randomness, .FadeOut = true};
  // The loop count of -1 repeats the shake without end, so only the kill in OnDisable stops it.
  Tweens::ShakePosition(palet->GetTransform(), duration, shake).SetEase(Ease::Linear).SetLoops(-1);
}

void VibrationEffectHandler::OnDisable() {
  if (SceneObject* palet = _tankPalet.Get()) Tweens::Kill(palet->GetTransform());
}

}  // namespace Gearvolt
