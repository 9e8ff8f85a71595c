/*
 * Passes pointer events on to listeners and remembers the latest one, because a cancel carries no
 * event and must still report one lift while held.
 */
#include "game/Frontend/Menu/TouchSurface.h"

namespace Gearvolt {

void TouchSurface::OnPointerDown(const PointerEvent& event) {
  _last = event;
  _held = true;
  FingerDown.Raise(event);
}

void TouchSurface::OnPointerDrag(const PointerEvent& event) {
  _last = event;
  FingerMoved.Raise(event);
}

void TouchSurface::OnPointerUp(const PointerEvent& event) {
  _held = false;
  FingerUp.Raise(event);
}

void TouchSurface::OnPointerCancel() {
  if (!_held) return;
  _held = false;
  FingerUp.Raise(_last);
}

}  // namespace Gearvolt
