/*
 * Pointer events on the object's own widget drive two scale tweens, both measured from the x scale
 * recorded when the component wakes.
 */
#include "game/Frontend/Touch/ButtonAnimation.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void ButtonAnimation::Awake() {
  _initialScale = GetTransform().LocalScale().x;
  _UIAnimationButton = Get<Widget>();
  if (!_UIAnimationButton) return;
  Listen(_UIAnimationButton->PointerDown, &ButtonAnimation::OnPointerDown);
  Listen(_UIAnimationButton->PointerUp, &ButtonAnimation::OnPointerUp);
}

void ButtonAnimation::OnPointerDown(const PointerEvent& /*event*/) {
  // Ends a tween still running, so a quick tap does not leave two of them pulling at the scale;
  // from a resting scale of 1 the press aims at 0.85.
  Tweens::Kill(GetTransform());
  Tweens::Scale(GetTransform(), _initialScale * PressedScale, PressSeconds);
}

void ButtonAnimation::OnPointerUp(const PointerEvent& /*event*/) {
  Tweens::Kill(GetTransform());
  Tweens::Scale(GetTransform(), _initialScale, ReleaseSeconds);
}

}  // namespace Gearvolt
