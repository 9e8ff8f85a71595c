#pragma once
/// A thumb stick on the touch screen. Its box is the area that catches the thumb: a fixed
/// stick stays at its rest point, a floating one appears where the thumb lands. The value is
/// the knob's offset, +X right and +Y up, of length at most 1, and 0 inside the dead zone.

#include "platform/Ui/Widget.h"

namespace Gearvolt {

enum class StickMode : std::uint8_t { Fixed, Floating };

class OnScreenStick : public Widget {
 public:
  StickMode Mode = StickMode::Floating;
  /// Where the stick waits, as a fraction of its box.
  Vector2 Rest{0.5f, 0.5f};
  float Radius = 90.0f;  // canvas units the knob travels
  float DeadZone = 0.12f;
  Color Ring = Color::Hex(0x16213E, 0.55f);
  Color Rim = Color::Hex(0xFFFFFF, 0.35f);
  Color Knob = Color::Hex(0xFFFFFF, 0.9f);
  /// Alpha of the whole stick while no thumb is on it.
  float IdleAlpha = 0.6f;
  /// The knob's size, 1 as drawn by default.
  float KnobScale = 1.0f;

  Event<Vector2> ValueChanged;
  Event<> Pressed;
  /// The thumb lifted: true when it never left the dead zone (a tap, as for an auto-aimed
  /// shot), false after a drag. Tapped follows a tap.
  Event<bool> Released;
  Event<> Tapped;
  /// The touch was taken away; nothing should act on it.
  Event<> Cancelled;

  [[nodiscard]] Vector2 Value() const { return _value; }
  [[nodiscard]] bool Held() const { return _held; }
  /// The stick's centre in screen pixels: its rest point, or where the thumb landed.
  [[nodiscard]] Vector2 Center() const;

  [[nodiscard]] bool WantsPointer() const override { return true; }
  [[nodiscard]] bool WantsDrag() const override { return true; }

 protected:
  void Draw(Painter& painter) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;

 private:
  void Track(Vector2 point);
  void Reset();
  [[nodiscard]] float RadiusPixels() const;

  Vector2 _center{0.0f};  // screen pixels, while held
  Vector2 _knob{0.0f};    // offset from the centre, -1..1
  Vector2 _value{0.0f};
  bool _held = false;
  bool _leftDeadZone = false;
};

/// A touch button for game controls: reports down, up and tap, and works alongside any other
/// finger on the screen.
class OnScreenButton : public Widget {
 public:
  Color Face{0.0f, 0.0f, 0.0f, 0.0f};  // a round plate; none draws nothing
  /// Longest press that still counts as a tap.
  float TapSeconds = 0.35f;

  Event<> Pressed;
  Event<> Released;
  Event<> Tapped;
  Event<> Cancelled;

  [[nodiscard]] bool Held() const { return _held; }
  [[nodiscard]] bool WantsPointer() const override { return true; }
  [[nodiscard]] bool WantsDrag() const override { return true; }

 protected:
  void Draw(Painter& painter) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;

 private:
  double _downTime = 0.0;
  bool _held = false;
};

}  // namespace Gearvolt
