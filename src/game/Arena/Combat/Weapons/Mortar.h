#pragma once
/// The missile mortar: holding the fire control shows a marker on the floor ahead, pushed out by
/// the aim stick; releasing lobs a salvo of three missiles, right, left, right, onto the marker
/// with a little spread. Each bursts where it lands. The tap puts the marker on the nearest enemy.

#include <functional>
#include <vector>

#include "game/Arena/Combat/Weapons/BaseRangedWeapon.h"
#include "game/Data/Scriptable/Weapons/Ranged/RangedWeaponAssets.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Ease.h"

namespace DriveKit {
class DriveKitInputs;
}

namespace Gearvolt {

class Animator;
class AudioSource;
class Collider;
class IDamageable;
class ParticleSystem;

struct MortarDesign {
  /// The weapon's radius: how far a bot looks for enemies.
  float _reach = 9.0f;
  Template _projectile{};
  /// The floor marker, a child of the part that turns to aim.
  Handle<SceneObject> _targetFieldPoint{};
  Handle<SceneObject> _projectileSpawnPointRight{};
  Handle<SceneObject> _projectileSpawnPointLeft{};
  /// Seconds a missile flies.
  float _projectileDuration = 0.9f;
  int numJumps = 1;
  float jumpPower = 4.0f;
  Ease ease = Ease::Linear;
  float _fireIntervalEachProjectile = 0.2f;
  Handle<ParticleSystem> _muzzleFXLeft{};
  Handle<ParticleSystem> _muzzleFXRight{};
  /// Marker distance per unit of aim-stick deflection.
  float _distanceMultiplyer = 9.0f;
  /// Half-width of the sideways spread.
  float _aimAccuracyDifficulty = 0.6f;
  /// The shared balance of every mortar.
  const Missile_SO* _asset = nullptr;
  /// The living robots the tap may aim at (empty: the match's, through the robot's links).
  std::function<std::vector<IDamageable*>()> _alivePlayers{};
};

class Mortar final : public BaseRangedWeapon, public Designed<MortarDesign> {
 public:
  static constexpr int SalvoSize = 3;
  /// How long a bot aims before it lets go by itself.
  static constexpr float BotAimTime = 0.3f;
  /// Missiles aim below the target, so that they burst on the floor under it.
  static constexpr float RightDrop = 1.4f;
  static constexpr float LeftDrop = 1.0f;

  ServerRpc<int> OnPlayAnimationServerRpc{this, "OnPlayAnimationServerRpc", &Mortar::OnPlayAnimationServer,
                                          RpcSender::Anyone};
  ClientRpc<int> OnPlayAnimationClientRpc{this, "OnPlayAnimationClientRpc", &Mortar::OnPlayAnimationClient};
  ServerRpc<Vector3, Vector3, bool> OnProjectileActionServerRpc{this, "OnProjectileActionServerRpc",
                                                                &Mortar::OnProjectileActionServer, RpcSender::Anyone};
  ClientRpc<Vector3, Vector3, bool> OnProjectileActionClientRpc{this, "OnProjectileActionClientRpc",
                                                                &Mortar::OnProjectileActionClient};

  Mortar() : BaseRangedWeapon(WeaponType::MultipleMissiles, 9.0f) {}

  void OnFingerDown() override;
  void OnFingerUp() override;
  void OnAutoAimTriggered() override;

  /// The robot a bot's salvo goes for, set by its brain before it presses.
  void SetBotTarget(Handle<SceneObject> target) { _botTarget = target; }
  [[nodiscard]] bool IsAiming() const { return _isFingerDown; }
  [[nodiscard]] Vector3 SalvoTarget() const { return _projectileTargetPos; }
  /// The farthest from the robot a missile may be sent: the marker's reach with its spread.
  [[nodiscard]] float MaxThrow() const;

 protected:
  void Awake() override;
  void Update() override;
  void ReadTuning() override;

 private:
  [[nodiscard]] const Missile_SO* Asset() const { return _asset; }
  [[nodiscard]] int OwnDamage() const;
  [[nodiscard]] SceneObject* Launcher(bool right) const;
  void ShowMarker(bool shown);
  void PlayState(int state);
  Routine BotRelease();
  Routine Salvo();
  void LaunchOne(int index);
  void SpawnMissile(Vector3 from, Vector3 to, int damage, PowerUpType powerUp);
  [[nodiscard]] IDamageable* NearestCandidate() const;
  void OnPlayAnimationServer(int state);
  void OnPlayAnimationClient(int state);
  void OnProjectileActionServer(Vector3 spawnPosition, Vector3 aimPosition, bool isRightProjectile);
  void OnProjectileActionClient(Vector3 spawnPosition, Vector3 aimPosition, bool isRightProjectile);

  Animator* _animator = nullptr;
  AudioSource* _onAttackPreparationSFX = nullptr;
  ::DriveKit::DriveKitInputs* _inputs = nullptr;
  std::vector<Collider*> _playerCollider;
  Handle<SceneObject> _botTarget;
  Vector3 _resultTargetPosition{0.0f};
  Vector3 _projectileTargetPos{0.0f};
  float _autoAimDistance = 9.0f;
  int _damage = 10;
  float _damageRadius = 1.0f;
  int _aiDamage = 0;
  bool _isFingerDown = false;
};

}  // namespace Gearvolt
