#pragma once
/// The right thumb's aim stick, and the local player's aim line: while the aim stick is held, a glowing ribbon runs
/// along the floor from the weapon out to its reach, the way the thumb points.

#include "platform/Core/Math.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class LineRenderer;
class OnScreenStick;

/// A static class.
class AimControls {
 public:
  AimControls() = delete;
  /// The aim stick at the bottom right of the match's screen canvas, which is the fire control.
  static OnScreenStick& AddAimStick(SceneObject& canvas);
};

struct AimGuideDesign {
  float _reach = 8.0f;
};

class AimGuide final : public Component, public Designed<AimGuideDesign> {
 public:
  /// Starts listening to the fire control: only the local player's weapon calls it.
  void Arm();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void OnDown() { _held = true; }
  void OnUp() { _held = false; }
  void OnAim(Vector2 aim) { _aim = aim; }
  [[nodiscard]] Vector3 Direction() const;

  LineRenderer* _line = nullptr;
  Vector2 _aim{0.0f};
  bool _held = false;
  bool _armed = false;
};

}  // namespace Gearvolt
