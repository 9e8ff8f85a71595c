/*
 * Turns touches on two widgets into game controls. The stick fixes its centre when the thumb
 * lands, and Track then derives two things from each point: the knob offset for drawing and the
 * value, with the dead zone taken out, for listeners. Lifting and cancelling both go through Reset
 * before their own event is raised. The button keeps only a held flag and the press time, and
 * decides on lifting whether it was a tap.
 */
#include "platform/Input/OnScreenStick.h"

#include <algorithm>

#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

// At least 1, because Track divides by it.
float OnScreenStick::RadiusPixels() const { return std::max(1.0f, Radius * Box().UnitScale() * Box().ScreenScale().y); }

Vector2 OnScreenStick::Center() const {
  // While held, the centre stays where it was set on landing, even if the box moves.
  if (_held) return _center;
  const Rect box = Box().ScreenRect();
  return box.Min() + Rest * box.Size();
}

void OnScreenStick::OnPointerDown(const PointerEvent& event) {
  _center = Mode == StickMode::Floating ? event.Position : Center();  // before holding: the rest point
  _held = true;
  _leftDeadZone = false;
  Pressed.Raise();
  Track(event.Position);
}

void OnScreenStick::OnPointerDrag(const PointerEvent& event) {
  if (_held) Track(event.Position);
}

void OnScreenStick::OnPointerUp(const PointerEvent&) {
  if (!_held) return;
  const bool tap = !_leftDeadZone;
  // Runs before Released, so listeners there already see a zero value and get ValueChanged with
  // zero first; a shot's aim has to be kept from earlier changes.
  Reset();
  Released.Raise(tap);
  if (tap) Tapped.Raise();
}

void OnScreenStick::OnPointerCancel() {
  if (!_held) return;
  Reset();
  Cancelled.Raise();
}

void OnScreenStick::Reset() {
  _held = false;
  _knob = Vector2(0.0f);
  if (_value != Vector2(0.0f)) {
    _value = Vector2(0.0f);
    ValueChanged.Raise(_value);
  }
}

void OnScreenStick::Track(Vector2 point) {
  Vector2 offset = (point - _center) / RadiusPixels();
  offset.y = -offset.y;  // screen Y runs down, the value's Y up
  const float length = glm::length(offset);
  // Beyond the ring the knob stops at the rim but keeps its direction.
  _knob = length > 1.0f ? offset / length : offset;
  const float reach = std::min(length, 1.0f);
  Vector2 value{0.0f};
  if (reach > DeadZone) {
    // Stays set until the next press, so a thumb that returns to the centre before lifting still
    // ends a drag, not a tap.
    _leftDeadZone = true;
    // Direction times rescaled reach, so the value grows from 0 at the edge of the dead zone
    // instead of jumping: with a dead zone of 0.12, a reach of 0.56 gives 0.44 / 0.88 = 0.5.
    value = _knob / std::max(reach, 1e-6f) * ((reach - DeadZone) / (1.0f - DeadZone));
  }
  if (value != _value) {
    _value = value;
    ValueChanged.Raise(_value);
  }
}

void OnScreenStick::Draw(Painter& painter) {
  const float radius = RadiusPixels();
  const Vector2 center = Center();
  const float alpha = painter.Alpha();
  if (!_held) painter.SetAlpha(alpha * IdleAlpha);
  painter.Arc(center, 0.0f, radius * 1.1f, 0.0f, 360.0f, Ring);
  painter.Arc(center, radius * 1.02f, radius * 1.1f, 0.0f, 360.0f, Rim);
  // Flips Y back to the screen's downward direction.
  const Vector2 knob = center + Vector2(_knob.x, -_knob.y) * radius;
  const float knobRadius = radius * 0.44f * KnobScale;
  painter.Arc(knob + Vector2(0.0f, radius * 0.06f), 0.0f, knobRadius * 1.05f, 0.0f, 360.0f,
              Color::Hex(0x000000, 0.25f * Knob.A));
  painter.Arc(knob, 0.0f, knobRadius, 0.0f, 360.0f, Knob);
  // Undoes the idle dimming, so it does not carry over to later drawing with this painter.
  painter.SetAlpha(alpha);
}

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
  _held = true;
  _downTime = event.Time;
  Pressed.Raise();
}

void OnScreenButton::OnPointerUp(const PointerEvent& event) {
  if (!_held) return;
  _held = false;
  Released.Raise();
  const bool still = glm::length(event.Position - event.Start) <= UiSystem::DragThreshold;
  // Released is raised for every lift; a tap also needs the finger inside, hardly moved and lifted
  // in time.
  if (event.Inside && still && event.Time - _downTime <= TapSeconds) Tapped.Raise();
}

void OnScreenButton::OnPointerCancel() {
  if (!_held) return;
  _held = false;
  Cancelled.Raise();
}

void OnScreenButton::Draw(Painter& painter) {
  if (Face.A <= 0.0f) return;
  const Rect box = Box().ScreenRect();
  const float radius = std::min(box.Width, box.Height) * 0.5f;
  painter.Arc(box.Center(), 0.0f, radius, 0.0f, 360.0f, _held ? Face.Scaled(0.85f) : Face);
}

}  // namespace Gearvolt
