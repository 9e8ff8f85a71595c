#pragma once
/// The one projectile of weapons, ultis and turrets. Every peer flies its own copy of each shot
/// and shows its effects; only the server's copy deals damage, to every damageable in a sphere
/// about the point of contact.

#include <vector>

#include "game/Data/Enums.h"
#include "platform/Core/EventList.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class AudioSource;
class BoxCollider;
class Collider;
class IDamageable;
class ParticleSystem;
class RigidBody;

struct ProjectileDesign {
  /// Speed in metres per physics step: the velocity is this times the fixed step.
  float _speed = 1.0f;
  float _lifeTime = 1.0f;
  bool _isMuzzleActive = false;
  bool _isHitFXActive = true;
  Template _muzzlePrefab{};
  Template _hitPrefab{};
  /// Stopped on contact, so the smoke hangs where the shot ended.
  std::vector<Handle<ParticleSystem>> _trails{};
};

class Projectile final : public NetworkBehaviour, public TriggerListener, public Designed<ProjectileDesign> {
 public:
  /// Seconds after creation when a projectile is gone, whatever else happens.
  static constexpr float MaxAge = 2.0f;

  /// Invoked on every contact that is not the owner.
  EventList<> _onTriggerEnter;

  /// Called by the creator right after it creates the projectile.
  void Initializer(bool audioPlayable, int damage, float damageAreaRadius, const std::vector<Collider*>& ownerColliders,
                   int ownerUniqueID, PowerUpType powerUpType, Teams ownerTeam);
  /// Team mates are spared only in this mode.
  void SetGameMode(GameMode mode) { _gameMode = mode; }
  void IgnoreTurretColliders(const std::vector<Collider*>& colliders);
  void SpawnHit();
  void CloseProjectile();

  [[nodiscard]] int Damage() const { return _damage; }
  [[nodiscard]] float DamageAreaRadius() const { return _damageAreaRadius; }
  [[nodiscard]] PowerUpType CarriedPowerUp() const { return _powerUpType; }
  [[nodiscard]] int OwnerUniqueID() const { return _ownerUniqueID; }
  [[nodiscard]] bool IsClosed() const { return _closed; }

  void OnTriggerEnter(Collider& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  Routine CloseAfterLifetime();
  void ApplyAreaDamage();

  RigidBody* _rb = nullptr;
  BoxCollider* _boxCollider = nullptr;
  AudioSource* _audioSource = nullptr;
  float _defaultSFXVolume = 1.0f;
  int _damage = 5;
  float _damageAreaRadius = 1.0f;
  PowerUpType _powerUpType = PowerUpType::None;
  int _ownerUniqueID = 0;
  Teams _ownerTeam = Teams::TeamA;
  GameMode _gameMode = GameMode::FFA;
  bool _closed = false;
};

}  // namespace Gearvolt
