#pragma once
/// Sparks, smoke and glows: particles from a fixed pool, so emitting allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Graphics/Material.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

enum class EmitterShape : std::uint8_t { Point, Sphere, Cone };

/// A number of particles let out at once, `Time` seconds into each cycle.
struct ParticleBurst {
  float Time = 0.0f;
  int Count = 10;
};

/// Ranges are (least, most), drawn evenly for each particle.
struct ParticleDesign {
  int _maxParticles = 64;
  float _duration = 1.0f;
  bool _looping = true;
  bool _playOnAwake = true;
  float _rateOverTime = 10.0f;
  std::vector<ParticleBurst> _bursts{};
  Vector2 _lifetime{0.6f, 1.0f};
  Vector2 _speed{1.0f, 3.0f};
  Vector2 _size{0.2f, 0.4f};
  /// A particle's size at the end of its life, as a share of its size at birth.
  float _endSize = 0.2f;
  Color _startColor = Color::White();
  Color _endColor = Color::White().WithAlpha(0.0f);
  Vector3 _gravity{0.0f};
  /// Share of speed lost each second.
  float _drag = 0.0f;
  EmitterShape _shape = EmitterShape::Cone;
  float _radius = 0.05f;
  /// Half the opening of the cone, about the object's forward axis, in degrees.
  float _coneAngle = 25.0f;
  /// Particles stay where they were born when the emitter moves; otherwise they move with it.
  bool _worldSpace = true;
  BlendMode _blend = BlendMode::Additive;
  /// Multiplies the colour; above 1 glows into the bloom.
  float _brightness = 1.0f;
  std::shared_ptr<Texture> _texture{};
};

struct Particle {
  Vector3 Position{0.0f};
  Vector3 Velocity{0.0f};
  float Age = 0.0f;
  float Lifetime = 1.0f;
  float Size = 0.1f;
};

class ParticleSystem final : public Component, public Designed<ParticleDesign> {
 public:
  void Play();
  /// Stops emitting; the living particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { _alive = 0; }
  /// Lets out `count` particles now, as far as the pool has room.
  void Emit(int count);
  [[nodiscard]] bool IsPlaying() const { return _playing; }
  /// Playing, or still showing particles.
  [[nodiscard]] bool IsAlive() const { return _playing || _alive > 0; }
  [[nodiscard]] int ParticleCount() const { return _alive; }
  [[nodiscard]] const Particle& ParticleAt(int index) const { return _pool[static_cast<std::size_t>(index)]; }
  /// Advances emission and every particle by `seconds`; the world calls it each update.
  void Simulate(float seconds);
  /// A particle's colour and size now.
  [[nodiscard]] Color ColorOf(const Particle& particle) const;
  [[nodiscard]] float SizeOf(const Particle& particle) const;
  [[nodiscard]] static const std::vector<ParticleSystem*>& All();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float Random(Vector2 range);
  void Spawn();
  void EmitOverTime(float from, float to);

  std::vector<Particle> _pool;
  int _alive = 0;
  float _time = 0.0f;
  float _owed = 0.0f;
  bool _playing = false;
  std::uint32_t _seed = 0;
};

}  // namespace Gearvolt
