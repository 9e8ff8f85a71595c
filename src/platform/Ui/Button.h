#pragma once
/// A plate that acts when tapped: a finger that goes down on it and lifts over it clicks it.
/// It squashes while pressed and its face sinks onto its lip; a disabled one greys out.

#include "platform/Ui/Image.h"

namespace Gearvolt {

class Button : public Widget {
 public:
  Plate Look;
  Color PressedFace{0.0f, 0.0f, 0.0f, 0.0f};  // none: the face a little darker
  Color DisabledFace = Color::Hex(0x59607A);
  /// Scale while held; the button eases there and back.
  float SquashScale = 0.9f;
  float SquashSpeed = 30.0f;  // per second

  Event<> Clicked;

  Button() = default;
  explicit Button(Plate look) : Look(look) {}

  [[nodiscard]] bool Pressed() const { return _pressed; }
  [[nodiscard]] std::string ScriptText() const override;
  [[nodiscard]] bool WantsPointer() const override { return true; }

 protected:
  void Awake() override;
  void Update() override;
  void Draw(Painter& painter) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;

 private:
  float _restScale = 1.0f;
  float _squash = 0.0f;  // 0 at rest, 1 fully pressed
  bool _pressed = false;
};

}  // namespace Gearvolt
