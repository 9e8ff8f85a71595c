#pragma once
/// The cannon's ulti: on release of the ulti button the robot winds up on every peer, and at
/// the wind-up's firing moment two heavy shells leave the right and then the left launcher in
/// the same frame, each bursting over a wide area where it lands.

#include "game/Arena/Combat/Ultis/UltiBase.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class Animator;

struct UltiCannonDesign {
  Template _ultiProjectile{};
  Handle<SceneObject> _spawnPositionLeft{};
  Handle<SceneObject> _spawnPositionRight{};
  /// Plays "Ulti", which raises OnCannonUltiAttackBegin once.
  Handle<Animator> _animator{};
};

class Ulti_Cannon final : public UltiBase, public Designed<UltiCannonDesign> {
 public:
  /// How long a shell may live at most.
  static constexpr float ShellLife = 4.0f;

  ServerRpc<> SpawnProjectileServerRpc{this, "SpawnProjectileServerRpc", &Ulti_Cannon::OnSpawnProjectileServer,
                                       RpcSender::Anyone};
  ClientRpc<> OnUltiPlayClientRpc{this, "OnUltiPlayClientRpc", &Ulti_Cannon::OnUltiPlayClient};
  ServerRpc<> SpawnProjectileOnServerRpc{this, "SpawnProjectileOnServerRpc", &Ulti_Cannon::OnSpawnProjectileOnServer,
                                         RpcSender::Anyone};
  ClientRpc<> SpawnProjectileOnClientRpc{this, "SpawnProjectileOnClientRpc", &Ulti_Cannon::OnSpawnProjectileOnClient};

  Ulti_Cannon() : UltiBase(WeaponType::Cannon, UltiInputType::Button) {}

  void OnUltiFingerDown() override {}
  void OnUltiFingerMove() override {}
  void OnUltiFingerUp() override;
  /// The wind-up's firing moment.
  void SpawnProjectile();

 protected:
  void Awake() override;
  [[nodiscard]] float RecordCooldown() const override { return Records().Data_Ulti_Cannon.UltiCooldown; }

 private:
  void OnSpawnProjectileServer();
  void OnUltiPlayClient();
  void OnSpawnProjectileOnServer();
  void OnSpawnProjectileOnClient();
  void Fire();
  void FireFrom(const Handle<SceneObject>& launcher, int damage, float radius);

  /// The server has taken a use whose volley has not come yet.
  bool _volleyOwed = false;
};

}  // namespace Gearvolt
