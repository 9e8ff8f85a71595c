#pragma once
/// Sliders (a value dragged along a track, or shown as a bar) and toggles (on or off).

#include "platform/Ui/Image.h"

namespace Gearvolt {

class Slider : public Widget {
 public:
  float Min = 0.0f;
  float Max = 1.0f;
  bool WholeNumbers = false;
  Plate Track{Color::Hex(0x0E1630), 999.0f};
  Color Fill = Color::Hex(0xFFC933);
  Color Knob = Color::Hex(0xFFFFFF);
  /// Without a knob it is a bar, as for health and ammunition.
  bool ShowKnob = true;
  /// The knob's diameter as a share of the box's height; the rest is touch margin.
  float KnobShare = 0.62f;

  Event<float> ValueChanged;

  [[nodiscard]] float Value() const { return _value; }
  /// Sets the value, kept within the range; announces a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  [[nodiscard]] float Normalized() const { return Max > Min ? (_value - Min) / (Max - Min) : 0.0f; }

  [[nodiscard]] std::string ScriptText() const override;
  [[nodiscard]] bool WantsPointer() const override { return ShowKnob; }
  [[nodiscard]] bool WantsDrag() const override { return true; }

 protected:
  void Draw(Painter& painter) override;
  void OnPointerDown(const PointerEvent& event) override { Seek(event.Position); }
  void OnPointerDrag(const PointerEvent& event) override { Seek(event.Position); }

 private:
  void Seek(Vector2 point);
  [[nodiscard]] float Clean(float value) const;
  float _value = 0.0f;
};

class Toggle : public Widget {
 public:
  Color On = Color::Hex(0x3DDC84);
  Color Off = Color::Hex(0x0E1630);
  Color Knob = Color::Hex(0xFFFFFF);
  float SlideSpeed = 8.0f;  // per second

  Event<bool> ValueChanged;

  [[nodiscard]] bool IsOn() const { return _on; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  [[nodiscard]] std::string ScriptText() const override { return _on ? "on" : "off"; }
  [[nodiscard]] bool WantsPointer() const override { return true; }

 protected:
  void Update() override;
  void Draw(Painter& painter) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool _on = false;
  float _knob = 0.0f;  // 0 off .. 1 on, eased
};

}  // namespace Gearvolt
