/*
 * Fills in ParticleDesign values from a few parameters and returns them by value. Flash and
 * Fireball start from EffectKit's presets, while the others write a whole design themselves.
 * Sparks, Smoke and GroundRing share one pattern: no looping, no steady rate, and a single burst
 * whose count is also the particle cap, so the burst always fits. Flames is the odd one out, a
 * looping stream that stays silent until its owner plays it.
 */
#include "content/Effects/UltiParticles.h"

#include "content/Effects/EffectKit.h"

namespace Gearvolt {

ParticleDesign UltiParticles::Flash(Color color, float size, float life) {
  return EffectKit::Flash(color, size, life, 1.8f);
}

ParticleDesign UltiParticles::Fireball(int count, Vector2 speed, Vector2 size, Color hot, Color cool) {
  ParticleDesign fire = EffectKit::Fireball(count, speed, size, hot, cool);
  // Only the timing and the emitter's radius are replaced; colours, speeds and sizes stay as the
  // kit set them from the arguments.
  fire._duration = 0.9f;
  fire._lifetime = {0.3f, 0.75f};
  fire._radius = 0.3f;
  return fire;
}

ParticleDesign UltiParticles::Sparks(int count, float speed, Color color) {
  // The argument is the top speed and the slowest spark gets 40% of it, so 8 gives a range of 3.2
  // to 8.
  return {._maxParticles = count,
          ._duration = 1.0f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.3f, 0.7f},
          ._speed = {speed * 0.4f, speed},
          ._size = {0.06f, 0.14f},
          ._startColor = color,
          ._endColor = color.WithAlpha(0.0f),
          ._gravity = {0.0f, -12.0f, 0.0f},
          ._drag = 1.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.1f,
          ._brightness = 2.5f};
}

ParticleDesign UltiParticles::Smoke(int count, Vector2 size, float delay) {
  // The delay places the burst within the 2 second run. Particles live 1.5 seconds at most, so a
  // delay up to 0.5 still ends inside it.
  return {._maxParticles = count,
          ._duration = 2.0f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{delay, count}},
          ._lifetime = {0.8f, 1.5f},
          ._speed = {0.4f, 2.0f},
          ._size = size,
          ._endSize = 2.4f,
          ._startColor = Color::Hex(0x6E737A, 0.4f),
          ._endColor = Color::Hex(0xC9CED6, 0.0f),
          ._gravity = {0.0f, 0.8f, 0.0f},
          ._drag = 1.5f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.4f,
          ._blend = BlendMode::Transparent};
}

// Speeds stay within 90% to 100% of the argument, which keeps the particles together as a ring
// instead of filling a disc.
ParticleDesign UltiParticles::GroundRing(int count, float speed, Color color, float size) {
  // A cone opened flat about the emitter's forward: turned to face up, it sprays round the floor.
  return {._maxParticles = count,
          ._duration = 0.8f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.35f, 0.5f},
          ._speed = {speed * 0.9f, speed},
          ._size = {size, size * 1.4f},
          ._endSize = 1.5f,
          ._startColor = color,
          ._endColor = color.WithAlpha(0.0f),
          ._drag = 2.5f,
          ._shape = EmitterShape::Cone,
          ._radius = 0.3f,
          ._coneAngle = 89.0f,
          ._brightness = 2.0f};
}

// At 40 a second and 0.45 seconds of life, about 18 flames are alive at once. The cap of 48 leaves
// room for a caller to swap the stream for a burst, as the turret's heal glow does.
ParticleDesign UltiParticles::Flames(Color hot, Color cool, float size) {
  return {._maxParticles = 48,
          ._duration = 1.0f,
          ._looping = true,
          ._playOnAwake = false,
          ._rateOverTime = 40.0f,
          ._lifetime = {0.25f, 0.45f},
          ._speed = {0.6f, 1.4f},
          ._size = {size * 0.7f, size},
          ._endSize = 0.2f,
          ._startColor = hot,
          ._endColor = cool.WithAlpha(0.0f),
          ._gravity = {0.0f, 3.0f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = size * 0.6f,
          ._blend = BlendMode::Transparent,
          ._brightness = 1.6f};
}

void UltiParticles::Sound(SceneObject& object, std::shared_ptr<AudioClip> clip, float volume, bool playOnAwake) {
  EffectKit::PlacedSound(object, std::move(clip), playOnAwake, volume, {5.0f, 70.0f});
}

}  // namespace Gearvolt
