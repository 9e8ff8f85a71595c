#pragma once
/// The minigun: pressing spins it up, releasing fires one burst of bullets that alternate
/// between the right and the left barrel. A whole burst costs one charge.

#include <memory>

#include "game/Arena/Combat/Weapons/BaseRangedWeapon.h"
#include "game/Arena/Combat/Weapons/ShotLimit.h"
#include "game/Data/Scriptable/Weapons/Ranged/RangedWeaponAssets.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class Animator;
class AudioSource;
class Collider;
class ParticleSystem;

struct MinigunDesign {
  /// The weapon's radius: how far a bot looks for enemies.
  float _reach = 7.0f;
  Handle<SceneObject> _locatorRight{};
  Handle<SceneObject> _locatorLeft{};
  Handle<SceneObject> _shellLocatorRight{};
  Handle<SceneObject> _shellLocatorLeft{};
  Template _projectile{};
  Handle<ParticleSystem> _muzzleRightFX{};
  Handle<ParticleSystem> _muzzleLeftFX{};
  /// The ejected shell; it clears itself away.
  Template _shellPrefab{};
  /// Seconds between two bullets of a burst.
  float _rapidCooldown = 0.1f;
  int _bulletCount = 6;
  /// The shared balance of every minigun.
  const Minigun_SO* _asset = nullptr;
  /// Bound what a client claims for a shot.
  LevelTables _levels{};
};

class Minigun final : public BaseRangedWeapon, public Designed<MinigunDesign> {
 public:
  /// A bullet's damage radius.
  static constexpr float BulletRadius = 1.0f;
  /// How long a bot's gun spins before it fires by itself.
  static constexpr float BotSpinUp = 0.3f;

  ServerRpc<> OnFingerDownSyncServerRpc{this, "OnFingerDownSyncServerRpc", &Minigun::OnFingerDownServer,
                                        RpcSender::Anyone};
  ClientRpc<> OnFingerDownSyncClientRpc{this, "OnFingerDownSyncClientRpc", &Minigun::OnFingerDownClient};
  ServerRpc<int> SpawnProjectileServerRpc{this, "SpawnProjectileServerRpc", &Minigun::OnSpawnProjectileServer,
                                          RpcSender::Anyone};
  ClientRpc<int> SpawnProjectileClientRpc{this, "SpawnProjectileClientRpc", &Minigun::OnSpawnProjectileClient};

  Minigun() : BaseRangedWeapon(WeaponType::Minigun, 7.0f) {}

  void OnFingerDown() override;
  void OnFingerUp() override;
  void OnAutoAimTriggered() override;

  [[nodiscard]] bool IsAttacking() const { return _isAttacking; }

 protected:
  void Awake() override;
  void ReadTuning() override;

 private:
  void HandleFire(int damage);
  Routine Burst(int damage);
  Routine BotRelease();
  void PlayFire(int projectileOrder, int damage);
  void SetAttacking(bool attacking);
  void OnFingerDownServer();
  void OnFingerDownClient();
  void OnSpawnProjectileServer(int damage);
  void OnSpawnProjectileClient(int damage);
  [[nodiscard]] const Minigun_SO* Asset() const { return _asset; }

  Animator* _animator = nullptr;
  AudioSource* _audioSource = nullptr;
  std::vector<Collider*> _playerCollider;
  int _aiDamage = 0;
  bool _isAttacking = false;
};

}  // namespace Gearvolt
