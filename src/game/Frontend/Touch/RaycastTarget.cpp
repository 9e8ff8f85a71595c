/*
 * Widget events are passed straight on, while presses on the collider are found by polling the
 * fingers each frame. A touch is judged once, on the first frame it is seen, by a ray from where
 * it started. The verdict is kept until no finger is left.
 */
#include "game/Frontend/Touch/RaycastTarget.h"

#include "platform/Graphics/Camera.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void RaycastTarget::Awake() {
  Widget* widget = Get<Widget>();
  if (!widget) return;
  Listen(widget->PointerDown, [this](const PointerEvent&) { _onPointerDown.Invoke(); });
  Listen(widget->PointerUp, [this](const PointerEvent&) { _onPointerUp.Invoke(); });
  Listen(widget->PointerDrag, [this](const PointerEvent&) { _onPointerDrag.Invoke(); });
}

void RaycastTarget::Update() {
  const auto& fingers = _ui.Input().Fingers();
  if (fingers.empty()) {
    // The release fires wherever the finger lifts, even off the collider, as long as the press
    // began on it.
    if (_pressedHere) _onMouseUp.Invoke();
    _fingerDown = _pressedHere = false;
    return;
  }
  if (_fingerDown) return;
  _fingerDown = true;
  _pressedHere = PressesCollider(fingers.begin()->second.Start);
  if (_pressedHere) _onMouseDown.Invoke();
}

bool RaycastTarget::PressesCollider(Vector2 point) const {
  const Camera* camera = Camera::Main();
  const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  // An interface widget under the point takes the touch, so nothing behind it is pressed.
  if (!camera || !physics || _ui.HitTest(point)) return false;
  const ViewRay ray = camera->ScreenPointToRay(point, _ui.ScreenSize());
  const auto hit = physics->Raycast(ray.Origin, ray.Direction, camera->Far);
  return hit && hit->Target && &hit->Target->Object() == &Object();
}

}  // namespace Gearvolt
