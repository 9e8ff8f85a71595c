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

  /// One big glowing puff that swells further than a shot's.
  static ParticleDesign Flash(Color color, float size, float life);
  /// A round burst of fire, wider and slower to fade than a shot's.
  static ParticleDesign Fireball(int count, Vector2 speed, Vector2 size, Color hot, Color cool);
  /// Hot sparks thrown out and falling.
  static ParticleDesign Sparks(int count, float speed, Color color);
  /// A slow cloud that rises and spreads.
  static ParticleDesign Smoke(int count, Vector2 size, float delay);
  /// A flat ring of particles racing out along the ground.
  static ParticleDesign GroundRing(int count, float speed, Color color, float size);
  /// A steady stream of flame licking upwards, for as long as it plays.
  static ParticleDesign Flames(Color hot, Color cool, float size);

  /// A placed sound that starts with its object; an ulti carries further than a shot.
  static void Sound(SceneObject& object, std::shared_ptr<AudioClip> clip, float volume, bool playOnAwake = true);
};

}  // namespace Gearvolt
