#pragma once
/// The cannon: a human fires on releasing the fire control, a bot on pressing it. A shot is one
/// ball from each muzzle at once, each dealing area damage where it lands.

#include <memory>
#include <vector>

#include "game/Arena/Combat/Weapons/BaseRangedWeapon.h"
#include "game/Arena/Combat/Weapons/ShotLimit.h"
#include "game/Data/Scriptable/Weapons/Ranged/RangedWeaponAssets.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class Animator;
class AudioSource;
class Collider;

struct CannonDesign {
  /// The weapon's radius: how far a bot looks for enemies.
  float _reach = 8.0f;
  /// The muzzles; one ball from each, in order.
  std::vector<Handle<SceneObject>> _projetileSpawnPositions{};
  Template _projectile{};
  /// The shared balance of every cannon.
  const Cannon_SO* _asset = nullptr;
  /// Bound what a client claims for a shot.
  LevelTables _levels{};
};

class Cannon final : public BaseRangedWeapon, public Designed<CannonDesign> {
 public:
  /// How long a ball may live at most.
  static constexpr float BallLife = 4.0f;

  ServerRpc<int, float> OnProjectileActionSyncServerRpc{this, "OnProjectileActionSyncServerRpc",
                                                        &Cannon::OnProjectileActionServer, RpcSender::Anyone};
  ClientRpc<int, float> OnProjectileActionSyncClientRpc{this, "OnProjectileActionSyncClientRpc",
                                                        &Cannon::OnProjectileActionClient};

  Cannon() : BaseRangedWeapon(WeaponType::Cannon, 8.0f) {}

  void OnFingerDown() override;
  void OnFingerUp() override;
  void OnAutoAimTriggered() override;

 protected:
  void Awake() override;
  void ReadTuning() override;

 private:
  void HandleProjectile(int damage);
  /// The firing sound, the kick and the volley, on one peer.
  void ShowShot(int damage, float damageAreaRadius);
  void SpawnVolley(int damage, float damageAreaRadius);
  void OnProjectileActionServer(int damage, float damageAreaRadius);
  void OnProjectileActionClient(int damage, float damageAreaRadius);
  [[nodiscard]] const Cannon_SO* Asset() const { return _asset; }

  Animator* _cannonAnimator = nullptr;
  AudioSource* _attackBeginSFX = nullptr;
  std::vector<Collider*> _playerCollider;
  int _aiDamage = 0;
};

}  // namespace Gearvolt
