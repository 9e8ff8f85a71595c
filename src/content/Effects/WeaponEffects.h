#pragma once
/// What the cannon and the minigun show: their shots, muzzle flashes, impacts and shells.
/// Every template clears itself away.

#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class WeaponEffects {
 public:
  WeaponEffects() = delete;

  /// A dark iron ball with a glowing seam, a fiery trail and a smoke wake.
  static void CannonBall(SceneObject& root);
  /// A tracer round: a hot yellow streak.
  static void Bullet(SceneObject& root);
  /// A brass casing flicked out of the gun, bouncing once before it vanishes.
  static void Shell(SceneObject& root);

  /// The fireball and smoke at a cannon's muzzle.
  static void CannonMuzzle(SceneObject& root);
  /// A ball bursting: flash, fireball, sparks and smoke, with its boom.
  static void CannonBlast(SceneObject& root);
  /// A bullet's sparks where it strikes, with its ping.
  static void BulletSpark(SceneObject& root);

  /// A barrel's flash, played by the gun at each round.
  static ParticleDesign MinigunFlash();
};

}  // namespace Gearvolt
