#pragma once
/// A robot's ultis as fought with: one of each weapon's, with its behaviour, motion, effects and
/// voice, on the turret beside the weapons; the holder that arms the record's; and, on a peer
/// that draws, the ulti control on the robot's controls canvas.

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class UiSystem;

/// A static class.
class UltiRigs {
 public:
  UltiRigs() = delete;

  /// Hangs every ulti on the robot's weapon mount (so they aim with the turret) and adds the
  /// holder; with an interface, also the control. Registers the turret's network template with
  /// the world's network, the first time.
  static void Mount(SceneObject& robotRoot, const UiSystem* ui);
};

}  // namespace Gearvolt
