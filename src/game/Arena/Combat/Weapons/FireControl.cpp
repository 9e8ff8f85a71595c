/*
 * Translates the aim stick's events into the game's: offsets go out through AimChanged, presses
 * and shots through InputEvents. Without a stick on its object it listens to nothing.
 */
#include "game/Arena/Combat/Weapons/FireControl.h"

#include "game/Data/Events/InputEvents.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void FireControl::Awake() {
  OnScreenStick* stick = Get<OnScreenStick>();
  if (!stick) return;
  Listen(stick->Pressed, &FireControl::OnPressed);
  Listen(stick->ValueChanged, &FireControl::OnMoved);
  Listen(stick->Released, &FireControl::OnReleased);
  Listen(stick->Cancelled, &FireControl::OnCancelled);
}

void FireControl::OnPressed() { InputEvents::OnShootFingerDown.Raise(); }

void FireControl::OnMoved(Vector2 aim) { AimChanged.Raise(aim); }

void FireControl::OnReleased(bool tap) {
  // The aim returns to zero before either shot event is raised, so it is already reset when the
  // weapon hears of the shot.
  AimChanged.Raise(Vector2(0.0f));
  if (tap) {
    InputEvents::OnShootAutoaimShoot.Raise();
  } else {
    InputEvents::OnShootFingerUp.Raise();
  }
}

void FireControl::OnCancelled() { AimChanged.Raise(Vector2(0.0f)); }

}  // namespace Gearvolt
