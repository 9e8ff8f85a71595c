#pragma once
/// The minigun ulti's turret: a networked damageable with health that heals after a quiet
/// while. It turns to the most recent enemy that entered its reach and fires at it with a
/// recoil; it dies at no health, when its owner dies, or when a newer one of its owner's takes
/// its place. Only the server changes its health; every peer turns, fires and shows.

#include <vector>

#include "game/Data/Interfaces.h"
#include "game/Data/RemoteConfigRecords.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Ease.h"

namespace Gearvolt {

class AudioSource;
class BoxCollider;
class Collider;
class Label;
class ParticleSystem;
class PlayerIdentity;
class Slider;
class SphereCollider;
class Ulti_Turret;

struct TurretDesign {
  /// The part that turns and recoils.
  Handle<SceneObject> _turretWeapon{};
  float _turretLookDelay = 0.12f;
  float _turretFireDistance = 0.14f;
  float _turretFireAnimationDuration = 0.05f;
  float _patrolDistance = 7.0f;
  Handle<ParticleSystem> _fxAttackDistance{};
  Handle<Slider> Slider_Health{};
  Handle<Label> _txtHealth{};
  float _regenerateInterval = 1.0f;
  Template FX_death{};
  Handle<ParticleSystem> FX_heal{};
  Template _projectile{};
  Handle<SceneObject> _projectileSpawnPosition{};
  Ease _turretEasing = Ease::OutQuad;
  Handle<ParticleSystem> FX_turretWeaponMuzzle{};
  Handle<AudioSource> SFX_turretWeaponMuzzle{};
  Handle<BoxCollider> _myCollider{};
  Handle<SphereCollider> _enemyDetectorCollider{};
  /// The ulti balance; the data hub's when none is given.
  const Data_Ulties* _records = nullptr;
};

class TurretController final : public NetworkBehaviour, public IDamageable, public Designed<TurretDesign> {
 public:
  NetworkVariable<int> _healthSync{this, "_healthSync"};
  NetworkVariable<int> OwnerIdSync{this, "OwnerIdSync"};
  ClientRpc<> PlayHealFXClientRpc{this, "PlayHealFXClientRpc", &TurretController::OnPlayHealFX};
  ClientRpc<> DieClientRpc{this, "DieClientRpc", &TurretController::OnDieClient};

  /// Seconds of game time the death effect stays.
  static constexpr float DeathFXLife = 3.0f;

  /// Server, before the turret is spawned.
  void InitTurret(int ownerClientId, const std::vector<Collider*>& ownerColliders, Ulti_Turret& ownerUltiTurret,
                  PlayerIdentity* playerIdentity);
  void SetTargetEnemy(Transform* enemy);
  void UpdateHealthView();
  /// The owner's ulti went away before the turret.
  void ForgetOwnerUlti() { _ownerUltiTurret = nullptr; }

  [[nodiscard]] int GetOwnerUniqueID() const { return _ownerUniqueID; }
  [[nodiscard]] SceneObject* TargetEnemy() const { return _targetEnemy.Get(); }
  [[nodiscard]] bool IsAttacking() const { return _targetEnemy.Get() != nullptr; }
  /// The owner's game mode: outside free-for-all the owner's team is spared.
  [[nodiscard]] GameMode Mode() const;
  [[nodiscard]] int MaxHealth() const { return Records().Data_Ulti_Minigun.TurretHealth; }

  // IDamageable
  [[nodiscard]] int Health() const override { return _healthSync.Value(); }
  [[nodiscard]] int UniqueId() const override { return _ownerUniqueID; }
  void SetUniqueId(int) override {}
  [[nodiscard]] int HitterID() const override { return 0; }
  void SetHitterID(int) override {}
  [[nodiscard]] Teams Team() const override;
  void TakeDamage(int damage, int hitterUniqueId) override;
  void HealWithPercentage(int percentageAmount) override;
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override;
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  [[nodiscard]] Transform* TargetTransform() const override { return &GetTransform(); }
  void SetTargetTransform(Transform*) override {}

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;
  void Update() override;

 private:
  [[nodiscard]] const Data_Ulties& Records() const;
  /// The owner's robot on this peer, found by its unique id.
  [[nodiscard]] const PlayerIdentity* Owner() const;
  void OnOwnerPlayerDead(IDamageable* dead);
  void OnTurretInitialize(const std::vector<Collider*>& colliders, int ownerId);
  void OnPlayHealFX();
  void OnDieClient();
  void Regenerate(float seconds);
  void Fire();
  void Shoot();
  void DeathEffect();

  Ulti_Turret* _ownerUltiTurret = nullptr;
  mutable Handle<PlayerIdentity> _owner;
  Handle<SceneObject> _targetEnemy;
  Vector3 _spawnPosition{0.0f};
  float _regenerateTimer = 0.0f;
  float _lastTakenDamageTimer = 0.0f;
  float _fireRateTimer = 0.0f;
  int _ownerUniqueID = 0;
  bool _dead = false;
};

}  // namespace Gearvolt
