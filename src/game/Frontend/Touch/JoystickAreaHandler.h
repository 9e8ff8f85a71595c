#pragma once
/// The movement stick's feel: it shows faintly where it waits, brightens its ring and swells its
/// knob while a thumb holds it, and goes back when the thumb lifts. The stick itself appears
/// where the thumb lands and goes back to its rest point on release (a floating stick).

#include "platform/Input/OnScreenStick.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct JoystickAreaDesign {
  Handle<OnScreenStick> _joystick;
  float _handleScaleTime = 0.12f;
  float _handleScaleValue = 1.0f;
};

class JoystickAreaHandler final : public Component, public Designed<JoystickAreaDesign> {
 public:
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float IdleBackgroundAlpha = 0.45f, PressedBackgroundAlpha = 0.3f;
  static constexpr float IdleHandleAlpha = 1.0f, PressedHandleAlpha = 0.35f;
  static constexpr float IdleHandleScale = 0.75f;

  /// The stick's centre when the component started, in screen pixels.
  [[nodiscard]] Vector2 DefaultPosition() const { return _joystickDefaultPosition; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPointerDown(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  void FadeBackground(float alpha);
  void FadeHandle(float alpha);
  void ScaleHandle(float scale);

  Vector2 _joystickDefaultPosition{0.0f};
};

}  // namespace Gearvolt
