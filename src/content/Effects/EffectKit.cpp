/*
 * Attaches emitters, sounds and trails to scene objects, and fills in particle designs for callers
 * to adjust or pass on. The design functions touch no scene: a design takes effect when Emitter or
 * EmitterAt makes a child object and hands both to AddEmitter. Each attaching function asks Shown,
 * and in a headless world it still adds its component but leaves it disabled. Callers thus get a
 * valid reference either way and need no branch of their own.
 */
#include "content/Effects/EffectKit.h"

#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// An emitter as the design says, or, where nobody sees it, one that never emits: gameplay may
/// still hold and play it.
ParticleSystem& AddEmitter(SceneObject& object, const ParticleDesign& design) {
  if (EffectKit::Shown(object)) return object.Add<ParticleSystem>(design);
  // Works on a copy, since the caller's design may serve other emitters. Rate and bursts are the
  // two ways particles start, so both are emptied: a later play then finds nothing to emit.
  ParticleDesign idle = design;
  idle._maxParticles = 1;
  idle._playOnAwake = false;
  idle._rateOverTime = 0.0f;
  idle._bursts.clear();
  ParticleSystem& emitter = object.Add<ParticleSystem>(idle);
  emitter.SetEnabled(false);
  return emitter;
}

}  // namespace

bool EffectKit::Shown(const SceneObject& object) { return !object.GetWorld().Headless(); }

void EffectKit::PutOnShotLayer(SceneObject& object) {
  // A world without physics, or one with no layer of that name, leaves the object on the layer it
  // had. Children are not touched, so call this for each object that needs it.
  if (const PhysicsWorld* physics = PhysicsWorld::Of(object.GetWorld())) {
    if (const int layer = physics->Layers().IndexOf("Projectile"); layer >= 0) object.Layer = layer;
  }
}

AudioSource& EffectKit::PlacedSound(SceneObject& object, std::shared_ptr<AudioClip> clip, bool playOnAwake,
                                    float volume, Vector2 reach) {
  // Playing on awake is masked here as well, because the source is added with these settings
  // before the line that disables it runs.
  AudioSource& source = object.Add<AudioSource>({._volume = volume,
                                                 ._playOnAwake = playOnAwake && Shown(object),
                                                 ._spatialBlend = 1.0f,
                                                 ._minDistance = reach.x,
                                                 ._maxDistance = reach.y});
  source.SetClip(std::move(clip));
  if (!Shown(object)) source.SetEnabled(false);
  return source;
}

// The child stays at the parent's origin and is only turned; EmitterAt is the counterpart that
// moves it without turning.
ParticleSystem& EffectKit::Emitter(SceneObject& parent, const char* name, const ParticleDesign& design, Vector3 euler) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  object.GetTransform().SetLocalRotation(FromEuler(euler));
  return AddEmitter(object, design);
}

ParticleSystem& EffectKit::EmitterAt(SceneObject& parent, const char* name, const ParticleDesign& design, Vector3 at) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(at);
  return AddEmitter(object, design);
}

// The tail's own alpha is ignored and set to zero, so the ribbon fades out whatever colour is
// passed. A new point needs 0.05 of movement, which keeps slow objects from piling up points.
TrailRenderer& EffectKit::Streak(SceneObject& object, float width, float life, Color head, Color tail,
                                 float brightness) {
  TrailRenderer& trail = object.Add<TrailRenderer>();
  trail.Lifetime = life;
  trail.MinVertexDistance = 0.05f;
  trail.Style.StartWidth = width;
  trail.Style.EndWidth = 0.0f;
  trail.Style.StartColor = head;
  trail.Style.EndColor = tail.WithAlpha(0.0f);
  trail.Style.Brightness = brightness;
  // Laid over a bright floor, so it keeps its colour rather than adding up to white.
  trail.GetMaterial().Blend = BlendMode::Transparent;
  if (!Shown(object)) trail.SetEnabled(false);
  return trail;
}

// One particle is emitted, but there is room for two, so a flash can be played again while the
// last one is still fading.
ParticleDesign EffectKit::Flash(Color color, float size, float life, float endSize) {
  return {._maxParticles = 2,
          ._duration = life,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 1}},
          ._lifetime = {life, life},
          ._speed = {0.0f, 0.0f},
          ._size = {size, size},
          ._endSize = endSize,
          ._startColor = color,
          ._endColor = color.WithAlpha(0.0f),
          ._shape = EmitterShape::Point,
          ._brightness = 4.0f};
}

// The whole burst leaves at time zero, so the capacity equals the count. The longest life, 0.55,
// ends within the 0.6 duration.
ParticleDesign EffectKit::Fireball(int count, Vector2 speed, Vector2 size, Color hot, Color cool) {
  return {._maxParticles = count,
          ._duration = 0.6f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.25f, 0.55f},
          ._speed = speed,
          ._size = size,
          ._endSize = 0.4f,
          ._startColor = hot,
          ._endColor = cool.WithAlpha(0.0f),
          ._drag = 3.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.2f,
          ._blend = BlendMode::Transparent,
          ._brightness = 1.8f};
}

// Speeds spread from half of the given value up to all of it, so the sparks don't form a hollow
// shell. Gravity is the y acceleration: it must be negative for them to fall.
ParticleDesign EffectKit::Sparks(int count, float speed, Color hot, Color cool, float gravity) {
  return {._maxParticles = count,
          ._duration = 0.8f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.2f, 0.5f},
          ._speed = {speed * 0.5f, speed},
          ._size = {0.05f, 0.12f},
          ._startColor = hot,
          ._endColor = cool.WithAlpha(0.0f),
          ._gravity = {0.0f, gravity, 0.0f},
          ._drag = 1.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.05f,
          ._brightness = 2.5f};
}

// When looping, the count is ignored: 40 a second living up to 1.1 seconds makes about 44 alive,
// which fits under 48. Otherwise the one puff waits 0.1 seconds, letting a flash or fireball show
// first. The colour's own alpha is replaced by 0.32.
ParticleDesign EffectKit::Smoke(int count, Vector2 size, bool looping, Color color) {
  return {._maxParticles = looping ? 48 : count,
          ._duration = looping ? 1.0f : 1.6f,
          ._looping = looping,
          ._rateOverTime = looping ? 40.0f : 0.0f,
          ._bursts = looping ? std::vector<ParticleBurst>{} : std::vector<ParticleBurst>{{0.1f, count}},
          ._lifetime = {0.5f, 1.1f},
          ._speed = {0.2f, looping ? 0.4f : 1.6f},
          ._size = size,
          ._endSize = 2.4f,
          ._startColor = color.WithAlpha(0.32f),
          ._endColor = Color::Hex(0xC9CED6, 0.0f),
          ._gravity = {0.0f, 0.6f, 0.0f},
          ._drag = 1.5f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.15f,
          ._blend = BlendMode::Transparent};
}

// Starts from Flash at 0.3 of the size and grows by 3.3, so it ends at about the size asked for: a
// size of 2 goes from 0.6 to 1.98. The overrides must come after the call, which sets its own end
// size, brightness and full colour.
ParticleDesign EffectKit::FloorRing(Color color, float size, float life) {
  ParticleDesign ring = Flash(color, size * 0.3f, life);
  ring._endSize = 3.3f;
  ring._brightness = 2.0f;
  ring._startColor = color.WithAlpha(0.7f);
  return ring;
}

}  // namespace Gearvolt
