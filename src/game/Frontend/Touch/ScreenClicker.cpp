/*
 * Polling turns each new touch into one event that carries the element hit, and each listening
 * element compares that pointer with itself. Further fingers raise nothing until the screen has
 * been empty for a frame.
 */
#include "game/Frontend/Touch/ScreenClicker.h"

#include "game/Data/Events/ScreenEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void ScreenClicker::Update() {
  const auto& fingers = _ui.Input().Fingers();
  if (fingers.empty()) {
    _isFingerDown = false;
    return;
  }
  if (_isFingerDown) return;
  _isFingerDown = true;
  ScreenClick(fingers.begin()->second.Position);
}

void ScreenClicker::OnFingerDown() {
  const auto& fingers = _ui.Input().Fingers();
  ScreenClick(fingers.empty() ? Vector2(0.0f) : fingers.begin()->second.Position);
}

void ScreenClicker::ScreenClick(Vector2 point) {
  IClickable* clicked = nullptr;
  if (const Widget* hit = _ui.HitTest(point)) {
    for (const auto& component : hit->Object().Components()) {
      // The first component that can be clicked wins; if there is none, the event still goes out
      // with null.
      if ((clicked = dynamic_cast<IClickable*>(component.get()))) break;
    }
  }
  ScreenEvents::OnScreenClick.Raise(clicked);
}

int ClickableObject::ClickID() const { return static_cast<int>(Slot()); }

void ClickableObject::Awake() { ListenWhileEnabled(ScreenEvents::OnScreenClick, &ClickableObject::OnScreenClick); }

void ClickableObject::OnScreenClick(IClickable* clicked) {
  // Every listening element hears every click, so it must pick out its own.
  if (clicked == this) OnClickEvent.Invoke();
}

}  // namespace Gearvolt
