#pragma once
/// An invisible widget that hands on the fingers landing on it: laid under a screen's controls,
/// it hears every touch that no control took. A cancelled finger is reported as lifted.

#include "platform/Ui/Widget.h"

namespace Gearvolt {

class TouchSurface final : public Widget {
 public:
  Event<const PointerEvent&> FingerDown;
  Event<const PointerEvent&> FingerMoved;
  Event<const PointerEvent&> FingerUp;

  [[nodiscard]] bool WantsPointer() const override { return true; }
  [[nodiscard]] bool WantsDrag() const override { return true; }

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;

 private:
  PointerEvent _last;
  bool _held = false;
};

}  // namespace Gearvolt
