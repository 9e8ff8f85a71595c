#pragma once
/// What the lightning, the bat and the glove show: the bolts and the coils' sparks and balls, and
/// the bursts where a bat or a glove lands. Each clears itself away.

#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class StrikeEffects {
 public:
  StrikeEffects() = delete;

  /// How far ahead a bolt reaches.
  static constexpr float BoltLength = 6.0f;

  /// A jagged blue-white bolt thrown straight ahead, flickering for a blink, with a flash at the
  /// coil and a spray of sparks where it ends.
  static void Bolt(SceneObject& root);
  /// Sparks crawling over a coil while a charged hold lasts.
  static ParticleDesign CoilSparks();
  /// The glowing ball on a coil's top that says the weapon is ready.
  static ParticleDesign CoilBall();

  /// The bat landing: a white star, yellow streaks and splinters.
  static void BatHit(SceneObject& root);
  /// The same with a wider star.
  static void BatHitWide(SceneObject& root);
  /// The bat's streak through the air, on a holder that its swing shows and hides.
  static void SwingTrail(SceneObject& holder);
  /// A glove landing: a red-orange pow and a ring of dust.
  static void GloveHit(SceneObject& root);
  /// The same, brighter.
  static void GloveHitBright(SceneObject& root);
};

}  // namespace Gearvolt
