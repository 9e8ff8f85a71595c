#include "content/Effects/UltiParticles.h"

#include "platform/Audio/AudioSource.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

ParticleDesign UltiParticles::Flash(Color color, float size, float life) {
  return {._maxParticles = 2,
          ._duration = life,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 1}},
          ._lifetime = {life, life},
          ._speed = {0.0f, 0.0f},
          ._size = {size, size},
          ._endSize = 1.8f,
          ._startColor = color,
          ._endColor = color.WithAlpha(0.0f),
          ._shape = EmitterShape::Point,
          ._brightness = 4.0f};
}

ParticleDesign UltiParticles::Fireball(int count, Vector2 speed, Vector2 size, Color hot, Color cool) {
  return {._maxParticles = count,
          ._duration = 0.9f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.3f, 0.75f},
          ._speed = speed,
          ._size = size,
          ._endSize = 0.4f,
          ._startColor = hot,
          ._endColor = cool.WithAlpha(0.0f),
          ._drag = 3.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.3f,
          ._blend = BlendMode::Transparent,
          ._brightness = 1.8f};
}

ParticleDesign UltiParticles::Sparks(int count, float speed, Color color) {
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

ParticleSystem& UltiParticles::Emitter(SceneObject& parent, const char* name, const ParticleDesign& design,
                                       Vector3 at) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(at);
  return object.Add<ParticleSystem>(design);
}

void UltiParticles::Sound(SceneObject& object, std::shared_ptr<AudioClip> clip, float volume, bool playOnAwake) {
  object
      .Add<AudioSource>({._volume = volume,
                         ._playOnAwake = playOnAwake,
                         ._spatialBlend = 1.0f,
                         ._minDistance = 5.0f,
                         ._maxDistance = 70.0f})
      .SetClip(std::move(clip));
}

void UltiParticles::PutOnShotLayer(SceneObject& object) {
  if (const PhysicsWorld* physics = PhysicsWorld::Of(object.GetWorld())) {
    if (const int layer = physics->Layers().IndexOf("Projectile"); layer >= 0) object.Layer = layer;
  }
}

}  // namespace Gearvolt
