#pragma once
/// Relays touches to scene events: pointer down, up and drag on its widget, and a press and
/// release on its collider, as seen through the main camera.

#include "platform/Core/EventList.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

struct RaycastTargetDesign {
  EventList<> _onPointerDown;
  EventList<> _onPointerUp;
  EventList<> _onPointerDrag;
  EventList<> _onMouseDown;
  EventList<> _onMouseUp;
};

class RaycastTarget final : public Component, public Designed<RaycastTargetDesign> {
 public:
  /// `ui` tells touches on the interface from presses on the collider.
  explicit RaycastTarget(const UiSystem& ui) : _ui(ui) {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  [[nodiscard]] bool PressesCollider(Vector2 point) const;

  const UiSystem& _ui;
  bool _fingerDown = false;
  bool _pressedHere = false;
};

}  // namespace Gearvolt
