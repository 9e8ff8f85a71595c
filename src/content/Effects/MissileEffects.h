#pragma once
/// What the missile mortar shows: its missiles with their smoke, the flash of a launch, the
/// burst where a missile lands, and the target marker on the floor. Each clears itself away.

#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class MissileEffects {
 public:
  MissileEffects() = delete;

  /// A red-nosed missile with fins, a hot exhaust and a white smoke trail; it noses along its arc.
  static void Missile(SceneObject& root);
  /// Fire, sparks, smoke and a ring racing over the floor, with its crump.
  static void MissileBlast(SceneObject& root);
  /// The aim marker: a glowing red ring with a cross, pinned flat to the floor, gently pulsing.
  static void Marker(SceneObject& root);
  /// A launcher's flash and puff, played at each missile.
  static ParticleDesign LaunchFlash();
};

}  // namespace Gearvolt
