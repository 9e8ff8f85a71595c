/*
 * Scrolls a track texture with one endless tween tagged with this component, so that stopping
 * means killing that tag's tweens.
 */
#include "game/Arena/Character/Animation/MaterialOffsetController.h"

#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void MaterialOffsetController::Awake() { _renderer = Get<MeshRenderer>(); }

void MaterialOffsetController::OnBeginMove() {
  if (!_renderer || !Object().ActiveInHierarchy()) return;
  // Its own copy, so that every robot runs its tracks at its own pace.
  MeshRenderer* renderer = _renderer;
  const Vector2 from = renderer->OwnMaterial().GetTextureOffset("_MainTex");
  // A whole unit per loop lets Restart jump back unseen on a repeating texture: from 0.3 it runs
  // to -0.7 and starts again at 0.3.
  const Vector2 to = from + Vector2{_isDirectionReverse ? 1.0f : -1.0f, 0.0f};
  // Without this, a second start would stack another tween on the same offset.
  Tweens::Kill(*this);
  Tweens::To<Vector2>(
      *this, [renderer] { return renderer->OwnMaterial().GetTextureOffset("_MainTex"); },
      [renderer](Vector2 offset) { renderer->OwnMaterial().SetTextureOffset("_MainTex", offset); }, to, _offsetSpeed)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
  _running = true;
}

void MaterialOffsetController::OnEndMove() {
  if (!Object().ActiveInHierarchy()) return;
  Tweens::Kill(*this);
  _running = false;
}

}  // namespace Gearvolt
