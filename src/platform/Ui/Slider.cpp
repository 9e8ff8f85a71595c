/*
 * Two controls that turn pointer input into a value and paint it. On the slider, a press or drag
 * goes through Seek(), which maps the x position to a value, and SetValue(), which cleans it and
 * raises the event only on a change. The toggle flips at once on a release inside, and Update()
 * slides the knob after it. Seek() and the slider's Draw() use the same knob geometry and have to
 * change together.
 */
#include "platform/Ui/Slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/Scene/World.h"

namespace Gearvolt {

float Slider::Clean(float value) const {
  // std::clamp needs its bounds in order, so a range with Min above Max is sorted here.
  value = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
  return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  value = Clean(value);
  if (value == _value) return;
  _value = value;
  ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) { _value = Clean(value); }

std::string Slider::ScriptText() const { return fmt::format("{:g}", _value); }

void Slider::Seek(Vector2 point) {
  const Rect box = Box().ScreenRect();
  const float knob = ShowKnob ? box.Height * KnobShare : 0.0f;
  // The knob's centre starts half a knob in and travels the width less one knob. In a 300 by 50
  // box the knob is 31 and the travel 269, so a touch at 150 gives 134.5 / 269 = 0.5. The floor of
  // 1 prevents a division by zero.
  const float travel = std::max(1.0f, box.Width - knob);
  const float t = std::clamp((point.x - box.X - knob * 0.5f) / travel, 0.0f, 1.0f);
  SetValue(Min + (Max - Min) * t);
}

void Slider::Draw(Painter& painter) {
  const Rect box = Box().ScreenRect();
  const float unit = Box().UnitScale() * Box().ScreenScale().y;
  const float bar = ShowKnob ? box.Height * KnobShare * 0.42f : box.Height;
  const Rect track{box.X, box.Center().y - bar * 0.5f, box.Width, bar};
  Plate look = Track;
  // The radius is in canvas units and the bar in pixels, hence the division. The cap turns the
  // default of 999 into fully round ends.
  look.Radius = std::min(Track.Radius, bar * 0.5f / unit);
  look.Draw(painter, track, unit);
  const float knob = ShowKnob ? box.Height * KnobShare : 0.0f;
  const float t = Normalized();
  const float filled = knob * 0.5f + (box.Width - knob) * t;
  if (t > 0.0f) {
    const float inset = ShowKnob ? 0.0f : std::min(bar * 0.15f, 3.0f * unit);
    const Rect fill = Rect{track.X, track.Y, ShowKnob ? filled : box.Width * t, bar}.Inset(inset);
    painter.RoundedRect(fill, std::min(fill.Height, fill.Width) * 0.5f, Fill);
  }
  if (!ShowKnob) return;
  const Vector2 center{box.X + filled, box.Center().y};
  painter.Arc(center + Vector2(0.0f, knob * 0.06f), 0.0f, knob * 0.5f, 0.0f, 360.0f, Color::Hex(0x000000, 0.3f));
  painter.Arc(center, 0.0f, knob * 0.46f, 0.0f, 360.0f, IsInteractable() ? Knob : Knob.Scaled(0.6f));
}

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  _on = on;
  ValueChanged.Raise(_on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  _on = on;
  // Moves the knob straight to its end, whereas SetOn() leaves it to slide there.
  _knob = on ? 1.0f : 0.0f;
}

void Toggle::OnPointerUp(const PointerEvent& event) {
  if (event.Inside) SetOn(!_on);
}

void Toggle::Update() {
  const float target = _on ? 1.0f : 0.0f;
  const float step = SlideSpeed * GetWorld().Time().UnscaledDeltaTime;
  // Each step is capped at the target, so the knob cannot overshoot; at the default speed a full
  // slide takes 0.125 s.
  _knob = _knob < target ? std::min(target, _knob + step) : std::max(target, _knob - step);
}

void Toggle::Draw(Painter& painter) {
  const Rect box = Box().ScreenRect();
  // The pill is 1.8 times as wide as it is high and must fit both ways: a 90 by 100 box gives
  // min(62, 50) = 50.
  const float height = std::min(box.Height * 0.62f, box.Width / 1.8f);
  const Rect pill{box.X, box.Center().y - height * 0.5f, height * 1.8f, height};
  const Color track{Off.R + (On.R - Off.R) * _knob, Off.G + (On.G - Off.G) * _knob, Off.B + (On.B - Off.B) * _knob,
                    1.0f};
  painter.RoundedRect(pill, height * 0.5f, IsInteractable() ? track : track.Scaled(0.6f));
  const float radius = height * 0.4f;
  const Vector2 knob{pill.X + height * 0.5f + (pill.Width - height) * _knob, pill.Center().y};
  painter.Arc(knob + Vector2(0.0f, height * 0.05f), 0.0f, radius, 0.0f, 360.0f, Color::Hex(0x000000, 0.3f));
  painter.Arc(knob, 0.0f, radius, 0.0f, 360.0f, Knob);
}

}  // namespace Gearvolt
