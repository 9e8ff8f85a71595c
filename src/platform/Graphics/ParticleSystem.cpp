/*
 * Runs an emitter whose living particles stay packed in the first `_alive` slots of the pool. Each
 * update, Simulate ages and moves them first and emits afterwards, so a new particle stands still
 * until the next step. Play restarts the cycle and Stop only ends emission, while colour and size
 * are worked out from age on request.
 */
#include "platform/Graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/Graphics/EnabledList.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

std::uint32_t NextSeed() {
  static std::uint32_t seed = 0x9E3779B9u;
  seed = seed * 1664525u + 1013904223u;
  // The xorshift in Random would stay at zero for ever from a zero seed; the set low bit prevents
  // that.
  return seed | 1u;
}

}  // namespace

void ParticleSystem::Awake() {
  _pool.resize(static_cast<std::size_t>(std::max(_maxParticles, 1)));
  _seed = NextSeed();
  if (_playOnAwake) Play();
}

void ParticleSystem::OnEnable() { EnabledList<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { EnabledList<ParticleSystem>::Remove(this); }
void ParticleSystem::Update() { Simulate(GetWorld().Time().DeltaTime); }

const std::vector<ParticleSystem*>& ParticleSystem::All() { return EnabledList<ParticleSystem>::Items(); }

void ParticleSystem::Play() {
  if (_pool.empty()) _pool.resize(static_cast<std::size_t>(std::max(_maxParticles, 1)));
  _playing = true;
  _time = 0.0f;
  _owed = 0.0f;
  // EmitOverTime takes only bursts later than its start, so those at time 0 are let out here.
  for (const ParticleBurst& burst : _bursts) {
    if (burst.Time <= 0.0f) Emit(burst.Count);
  }
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

float ParticleSystem::Random(Vector2 range) {
  _seed ^= _seed << 13;
  _seed ^= _seed >> 17;
  _seed ^= _seed << 5;
  // The top 24 bits fit a float exactly, giving a share from 0 up to but not including 1.
  const float unit = static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
  return range.x + (range.y - range.x) * unit;
}

void ParticleSystem::Spawn() {
  // A full pool drops the new particle rather than replace a living one.
  if (_alive >= static_cast<int>(_pool.size())) return;
  Particle& particle = _pool[static_cast<std::size_t>(_alive++)];
  Vector3 direction = Axis::Forward;
  Vector3 offset{0.0f};
  if (_shape == EmitterShape::Sphere) {
    // An even z with an even angle spreads directions evenly over the sphere.
    const float z = Random({-1.0f, 1.0f});
    const float angle = Random({0.0f, glm::two_pi<float>()});
    const float ring = std::sqrt(std::max(1.0f - z * z, 0.0f));
    direction = {ring * std::cos(angle), ring * std::sin(angle), z};
    offset = direction * _radius * Random({0.0f, 1.0f});
  } else if (_shape == EmitterShape::Cone) {
    // The square root keeps particles from crowding the axis: at 25 degrees a draw of 0.25 tilts
    // by 12.5.
    const float tilt = glm::radians(_coneAngle) * std::sqrt(Random({0.0f, 1.0f}));
    const float turn = Random({0.0f, glm::two_pi<float>()});
    direction = {std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
    offset = Vector3{direction.x, direction.y, 0.0f} * _radius;
  }
  const Transform& transform = GetTransform();
  particle.Position = _worldSpace ? transform.TransformPoint(offset) : offset;
  particle.Velocity = (_worldSpace ? transform.TransformDirection(direction) : direction) * Random(_speed);
  particle.Age = 0.0f;
  // The floor keeps ColorOf and SizeOf from dividing by zero.
  particle.Lifetime = std::max(Random(_lifetime), 1e-3f);
  particle.Size = Random(_size);
}

void ParticleSystem::Emit(int count) {
  if (_pool.empty()) _pool.resize(static_cast<std::size_t>(std::max(_maxParticles, 1)));
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::EmitOverTime(float from, float to) {
  // The fraction is carried over: at 10 a second and steps of 0.016 s, 0.16 is owed each time and
  // the seventh step lets one out.
  _owed += _rateOverTime * (to - from);
  const int whole = static_cast<int>(_owed);
  _owed -= static_cast<float>(whole);
  Emit(whole);
  for (const ParticleBurst& burst : _bursts) {
    // Open at the start and closed at the end, so a burst on the border of two steps fires once.
    if (burst.Time > from && burst.Time <= to) Emit(burst.Count);
  }
}

void ParticleSystem::Simulate(float seconds) {
  const float keep = std::max(1.0f - _drag * seconds, 0.0f);
  for (int i = 0; i < _alive;) {
    Particle& particle = _pool[static_cast<std::size_t>(i)];
    particle.Age += seconds;
    if (particle.Age >= particle.Lifetime) {
      // The last living particle fills the gap, and i stays put so that it is simulated in this
      // step too. The order of particles therefore changes.
      particle = _pool[static_cast<std::size_t>(--_alive)];
      continue;
    }
    particle.Velocity = (particle.Velocity + _gravity * seconds) * keep;
    particle.Position += particle.Velocity * seconds;
    ++i;
  }
  if (!_playing) return;
  const float end = _time + seconds;
  EmitOverTime(_time, std::min(end, _duration));
  _time = end;
  if (_time < _duration) return;
  if (!_looping) {
    _playing = false;
    return;
  }
  // The time past the end goes into the next cycle: with duration 1, a step from 0.9 to 1.2 emits
  // for 0.9 to 1, then for 0 to 0.2.
  _time = std::fmod(_time, std::max(_duration, 1e-3f));
  for (const ParticleBurst& burst : _bursts) {
    if (burst.Time <= 0.0f) Emit(burst.Count);
  }
  EmitOverTime(0.0f, _time);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return Color::Lerp(_startColor, _endColor, particle.Age / particle.Lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  // With an end size of 0.2, a particle at half its life has 0.6 of its birth size.
  return particle.Size * (1.0f + (_endSize - 1.0f) * particle.Age / particle.Lifetime);
}

}  // namespace Gearvolt
