/*
 * The pointer handlers only set a pressed flag. Update eases one squash amount towards it, and
 * both the object's scale and the drawn plate follow that amount.
 */
#include "platform/Ui/Button.h"

#include <algorithm>

#include "platform/Scene/World.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

std::string Button::ScriptText() const {
  if (const auto* label = Object().GetInChildren<Label>()) return label->ScriptText();
  return {};
}

void Button::Awake() { _restScale = GetTransform().LocalScale().x; }

void Button::Update() {
  const float target = _pressed ? 1.0f : 0.0f;
  if (_squash == target) return;
  // Unscaled time lets the squash move at any time scale. The min and max land exactly on the
  // target, so the equality test above can stop the work.
  const float step = SquashSpeed * GetWorld().Time().UnscaledDeltaTime;
  _squash = _squash < target ? std::min(target, _squash + step) : std::max(target, _squash - step);
  const float scale = _restScale * (1.0f + (SquashScale - 1.0f) * _squash);
  GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void Button::Draw(Painter& painter) {
  Plate look = Look;
  if (!IsInteractable()) {
    look.Face = DisabledFace;
    look.Lip = DisabledFace.Scaled(0.7f);
  } else if (_pressed) {
    look.Face = PressedFace.A > 0.0f ? PressedFace : Look.Face.Scaled(0.92f);
  }
  look.Draw(painter, Box().ScreenRect(), Box().UnitScale() * Box().ScreenScale().y, _squash);
}

void Button::OnPointerDown(const PointerEvent&) { _pressed = true; }

void Button::OnPointerUp(const PointerEvent& event) {
  _pressed = false;
  // The flag is already cleared here, so listeners of the click find the button released.
  if (event.Inside && IsInteractable()) Clicked.Raise();
}

void Button::OnPointerCancel() { _pressed = false; }

}  // namespace Gearvolt
