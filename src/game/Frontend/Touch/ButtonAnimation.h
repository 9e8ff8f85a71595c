#pragma once
/// A pressed button squashes a little and springs back when let go.

#include "platform/Scene/Component.h"
#include "platform/Ui/Widget.h"

namespace Gearvolt {

class ButtonAnimation final : public Component {
 public:
  static constexpr float PressedScale = 0.85f;
  static constexpr float PressSeconds = 0.1f, ReleaseSeconds = 0.2f;

 protected:
  void Awake() override;

 private:
  void OnPointerDown(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);

  Handle<Widget> _UIAnimationButton;
  float _initialScale = 1.0f;
};

}  // namespace Gearvolt
