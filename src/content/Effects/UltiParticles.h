#pragma once
/// The particle shapes the ultis' effects are built from: flashes, fireballs, sparks, smoke and
/// ground rings, in the ultis' own colours. Every burst lives under a second or two.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

/// A static class.
class UltiParticles {
 public:
  UltiParticles() = delete;

  /// One big glowing puff that swells and fades.
  static ParticleDesign Flash(Color color, float size, float life);
  /// A round burst of fire.
  static ParticleDesign Fireball(int count, Vector2 speed, Vector2 size, Color hot, Color cool);
  /// Hot sparks thrown out and falling.
  static ParticleDesign Sparks(int count, float speed, Color color);
  /// A slow cloud that rises and spreads.
  static ParticleDesign Smoke(int count, Vector2 size, float delay);
  /// A flat ring of particles racing out along the ground.
  static ParticleDesign GroundRing(int count, float speed, Color color, float size);
  /// A steady stream of flame licking upwards, for as long as it plays.
  static ParticleDesign Flames(Color hot, Color cool, float size);

  /// A child emitter of `parent`.
  static ParticleSystem& Emitter(SceneObject& parent, const char* name, const ParticleDesign& design,
                                 Vector3 at = Vector3(0.0f));
  /// A placed sound that starts with its object and fades with distance.
  static void Sound(SceneObject& object, std::shared_ptr<AudioClip> clip, float volume, bool playOnAwake = true);
  /// The arena's shot layer, when it has one.
  static void PutOnShotLayer(SceneObject& object);
};

}  // namespace Gearvolt
