#pragma once
/// A prop that can be shot or rammed to pieces. The server's copy decides: its destruction
/// reaches every peer, and a peer that joins later finds the prop already in pieces, so a prop
/// never stands, or blocks, on one screen after it fell on another.

#include <vector>

#include "game/Data/Interfaces.h"
#include "platform/Core/EventList.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Collider;
class ParticleSystem;

struct DestructableDesign {
  int _health = 100;
  int _maxHealth = 100;
  /// The intact prop, hidden once destroyed.
  std::vector<Handle<SceneObject>> _healthMeshObjects{};
  /// Debris pieces, hidden until destroyed; then they fly off on their own.
  std::vector<Handle<SceneObject>> _explosionMeshObjects{};
  Handle<ParticleSystem> _explosionFX{};
};

class DestructableObject final : public NetworkBehaviour,
                                 public IDamageable,
                                 public IDestructable,
                                 public CollisionListener,
                                 public Designed<DestructableDesign> {
 public:
  /// Every prop's id; never a robot's.
  static constexpr int PropUniqueId = 9993214;
  static constexpr float RamSpeed = 2.5f;
  static constexpr int RamDamage = 25;

  NetworkVariable<bool> IsDestructedSync{this, "IsDestructedSync", false};
  /// Runs when the prop breaks, on every peer: a barrel's blast, a sound.
  EventList<> _onExplode;

  [[nodiscard]] int Health() const override { return _health; }
  [[nodiscard]] int UniqueId() const override { return PropUniqueId; }
  void SetUniqueId(int) override {}
  [[nodiscard]] int HitterID() const override { return PropUniqueId; }
  void SetHitterID(int) override {}
  /// A prop belongs to no team.
  [[nodiscard]] Teams Team() const override { return Teams::TeamN; }
  void TakeDamage(int damage, int hitterUniqueId) override;
  void HealWithPercentage(int) override {}
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override { Destruct(); }
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  /// None, so that no bot takes a prop for a target.
  [[nodiscard]] Transform* TargetTransform() const override { return nullptr; }
  void SetTargetTransform(Transform*) override {}
  void Destruct() override;

  [[nodiscard]] bool IsDestructed() const { return _isDestructedAlready; }
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnNetworkSpawn() override;

 private:
  /// Whether this copy decides: the server's, or any copy when no match is being played.
  [[nodiscard]] bool Decides() const;
  void OnDestructedChanged(bool previous, bool current);
  void Break();

  bool _isDestructedAlready = false;
};

/// A piece of a broken prop: flies off, tumbles, lands, sinks into the floor and is gone.
class DebrisPiece final : public Component {
 public:
  DebrisPiece(Vector3 velocity, Vector3 spin) : _velocity(velocity), _spin(spin) {}

  static constexpr float Gravity = -18.0f;
  static constexpr float RestSeconds = 1.6f;
  static constexpr float SinkSpeed = 0.35f;

 protected:
  void Update() override;

 private:
  Vector3 _velocity;
  Vector3 _spin;
  float _age = 0.0f;
  float _floor = 0.0f;
  bool _landed = false;
};

}  // namespace Gearvolt
