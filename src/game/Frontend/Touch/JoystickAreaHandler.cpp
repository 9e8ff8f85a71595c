/*
 * Pointer events on the stick start tweens that write its ring alpha, knob alpha and knob scale.
 * Awake sets the resting knob scale and subscribes, and Start records the centre and settles the
 * ring at its resting alpha. The handlers use the stick without a check, because they are
 * subscribed only when it exists.
 */
#include "game/Frontend/Touch/JoystickAreaHandler.h"

#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void JoystickAreaHandler::Awake() {
  if (!_joystick) return;
  // The knob looks after its own alpha from here on, so the resting stick is not dimmed twice.
  _joystick->IdleAlpha = 1.0f;
  _joystick->KnobScale = IdleHandleScale;
  Listen(_joystick->PointerDown, &JoystickAreaHandler::OnPointerDown);
  Listen(_joystick->PointerUp, &JoystickAreaHandler::OnPointerUp);
}

void JoystickAreaHandler::Start() {
  if (!_joystick) return;
  _joystickDefaultPosition = _joystick->Center();
  FadeBackground(IdleBackgroundAlpha);
}

void JoystickAreaHandler::OnPointerDown(const PointerEvent& /*event*/) {
  // The three helpers below all name the stick as their tween's target, so this one call clears
  // what an earlier release left running.
  Tweens::Kill(*_joystick);
  FadeBackground(PressedBackgroundAlpha);
  FadeHandle(PressedHandleAlpha);
  ScaleHandle(_handleScaleValue);
}

void JoystickAreaHandler::OnPointerUp(const PointerEvent& /*event*/) {
  FadeBackground(IdleBackgroundAlpha);
  ScaleHandle(IdleHandleScale);
  FadeHandle(IdleHandleAlpha);
}

void JoystickAreaHandler::FadeBackground(float alpha) {
  OnScreenStick& stick = *_joystick;
  Tweens::Fade(
      stick, [&stick] { return stick.Ring.A; }, [&stick](float a) { stick.Ring.A = a; }, alpha, FadeSeconds);
}

void JoystickAreaHandler::FadeHandle(float alpha) {
  OnScreenStick& stick = *_joystick;
  Tweens::Fade(
      stick, [&stick] { return stick.Knob.A; }, [&stick](float a) { stick.Knob.A = a; }, alpha, FadeSeconds);
}

void JoystickAreaHandler::ScaleHandle(float scale) {
  OnScreenStick& stick = *_joystick;
  // With the default design a press takes the knob from 0.75 to 1.0 in 0.12 seconds.
  Tweens::To<float>(
      stick, [&stick] { return stick.KnobScale; }, [&stick](float s) { stick.KnobScale = s; }, scale, _handleScaleTime);
}

}  // namespace Gearvolt
