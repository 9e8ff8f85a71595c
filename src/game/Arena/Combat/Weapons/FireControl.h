#pragma once
/// The right thumb's fire control, on the aim stick: the press readies the weapon, a drag aims
/// and the release fires; a tap that never leaves the dead zone is the auto-aimed shot. A
/// cancelled touch or a lost focus aims nowhere and fires nothing.

#include "platform/Core/Event.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class FireControl final : public Component {
 public:
  /// The stick's offset, +X right and +Y up on screen, of length at most 1; zero on release.
  static inline Event<Vector2> AimChanged;

 protected:
  void Awake() override;

 private:
  void OnPressed();
  void OnMoved(Vector2 aim);
  void OnReleased(bool tap);
  void OnCancelled();
};

}  // namespace Gearvolt
