// The particle looks of the robot's effects: each one readable from above at arm's length.

#include "content/Robots/RobotMarkers.h"

namespace Gearvolt {

// One burst of 36 at time 0 and no steady rate, so everything appears at once, within the limit of
// 48. The end colour is the same glow at alpha 0, so particles fade without changing hue.
ParticleDesign RobotMarkers::SpawnBurst(Color glow) {
  return {._maxParticles = 48,
          ._duration = 0.8f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 36}},
          ._lifetime = {0.5f, 0.9f},
          ._speed = {2.5f, 4.5f},
          ._size = {0.12f, 0.22f},
          ._startColor = glow,
          ._endColor = glow.WithAlpha(0.0f),
          ._gravity = {0.0f, 2.0f, 0.0f},
          ._drag = 2.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.6f,
          ._brightness = 2.2f};
}

// The limit of 40 holds two bursts of 16 at once, but not a third. With lifetimes up to 0.4 s,
// sparks can outlast the 0.3 s duration.
ParticleDesign RobotMarkers::HitSparks() {
  return {._maxParticles = 40,
          ._duration = 0.3f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 16}},
          ._lifetime = {0.2f, 0.4f},
          ._speed = {3.0f, 6.5f},
          ._size = {0.06f, 0.14f},
          ._startColor = Color::Hex(0xFFF1B8),
          ._endColor = Color::Hex(0xFF7A1A, 0.0f),
          ._gravity = {0.0f, -8.0f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = 0.5f,
          ._brightness = 2.6f};
}

// A steady stream: 9 a second living up to 1.8 s keeps about 16 alive, well under the limit.
// Transparent blending lets the dark grey cover what lies behind it, where additive blending could
// only brighten.
ParticleDesign RobotMarkers::Smoke() {
  return {._maxParticles = 40,
          ._playOnAwake = false,
          ._rateOverTime = 9.0f,
          ._lifetime = {1.0f, 1.8f},
          ._speed = {0.5f, 1.1f},
          ._size = {0.25f, 0.45f},
          ._endSize = 2.4f,
          ._startColor = Color::Hex(0x2B2E36, 0.7f),
          ._endColor = Color::Hex(0x6B717C, 0.0f),
          ._gravity = {0.0f, 0.8f, 0.0f},
          ._coneAngle = 15.0f,
          ._blend = BlendMode::Transparent};
}

// Does not loop: it emits for 1.6 s, and the last flame is gone by about 2.2 s, so a longer burn
// has to play it again. At 28 a second and up to 0.6 s each, about 17 are alive.
ParticleDesign RobotMarkers::Flames() {
  return {._maxParticles = 48,
          ._duration = 1.6f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 28.0f,
          ._lifetime = {0.3f, 0.6f},
          ._speed = {1.2f, 2.4f},
          ._size = {0.2f, 0.38f},
          ._endSize = 0.1f,
          ._startColor = Color::Hex(0xFFB347),
          ._endColor = Color::Hex(0xFF3B1F, 0.0f),
          ._gravity = {0.0f, 2.0f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = 0.55f,
          ._brightness = 2.4f};
}

// Simulated in local space, so the motes travel with a moving robot instead of trailing behind it.
// About 13 are alive at most, from 12 a second times 1.1 s.
ParticleDesign RobotMarkers::Healing() {
  return {._maxParticles = 32,
          ._playOnAwake = false,
          ._rateOverTime = 12.0f,
          ._lifetime = {0.7f, 1.1f},
          ._speed = {0.8f, 1.4f},
          ._size = {0.1f, 0.18f},
          ._endSize = 0.5f,
          ._startColor = Color::Hex(0x7CFFB2),
          ._endColor = Color::Hex(0x3DDC84, 0.0f),
          ._shape = EmitterShape::Sphere,
          ._radius = 0.8f,
          ._worldSpace = false,
          ._brightness = 2.0f};
}

// One burst of 48. The wide speed range, 0.5 to 3.0, spreads it into a cloud rather than a single
// shell, and the upward pull of 4 adds up to about 1.3 of height over 0.8 s.
ParticleDesign RobotMarkers::Teleport() {
  return {._maxParticles = 64,
          ._duration = 0.6f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 48}},
          ._lifetime = {0.4f, 0.8f},
          ._speed = {0.5f, 3.0f},
          ._size = {0.1f, 0.2f},
          ._startColor = Color::Hex(0xD9A8FF),
          ._endColor = Color::Hex(0x7A3DFF, 0.0f),
          ._gravity = {0.0f, 4.0f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = 0.9f,
          ._brightness = 2.4f};
}

// Leaves _playOnAwake at the design's default, unlike the effects above, which wait to be played.
// Both colours are the same, so only the opacity falls, from 0.45 to 0.
ParticleDesign RobotMarkers::Dust() {
  return {._maxParticles = 40,
          ._rateOverTime = 14.0f,
          ._lifetime = {0.4f, 0.8f},
          ._speed = {0.3f, 0.8f},
          ._size = {0.14f, 0.26f},
          ._endSize = 2.0f,
          ._startColor = Color::Hex(0xC9C2B2, 0.45f),
          ._endColor = Color::Hex(0xC9C2B2, 0.0f),
          ._gravity = {0.0f, 0.4f, 0.0f},
          ._coneAngle = 40.0f,
          ._blend = BlendMode::Transparent};
}

// Also leaves _playOnAwake at its default. Local space keeps the motes around their carrier; at 16
// a second and up to 0.9 s each, about 14 of the 32 are in use.
ParticleDesign RobotMarkers::PowerUpMotes(Color glow) {
  return {._maxParticles = 32,
          ._rateOverTime = 16.0f,
          ._lifetime = {0.5f, 0.9f},
          ._speed = {0.2f, 0.6f},
          ._size = {0.1f, 0.2f},
          ._startColor = glow,
          ._endColor = glow.WithAlpha(0.0f),
          ._gravity = {0.0f, 1.5f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = 0.5f,
          ._worldSpace = false,
          ._brightness = 2.5f};
}

}  // namespace Gearvolt
