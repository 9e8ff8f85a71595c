#pragma once
/// The missile mortar's ulti: while the ulti stick is held, a marker runs ahead of the robot as
/// far as the stick is pushed; on release a blast ring shows on the marked spot and a great bomb
/// falls on it from high above. A bomb exists once on every peer; only the server's hurts.

#include "game/Arena/Combat/Ultis/UltiBase.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

struct UltiRocketDesign {
  Template _atomBombController{};
  /// The marker; its parent gives the aim's direction.
  Handle<SceneObject> _aimTarget{};
  float _altitute = 14.0f;
  /// Marker distance per unit of stick.
  float _distanceMultiplyer = 8.0f;
  Template _atomIndicatorFX{};
  /// Indicator scale per metre of blast radius.
  float _particleRadiusMultiplier = 1.0f;
  /// Seconds the indicator stays: about as long as the fall.
  float _indicatorLife = 1.8f;
};

class Ulti_Rocket final : public UltiBase, public Designed<UltiRocketDesign> {
 public:
  /// How much farther than the marker can reach a claimed spot may lie.
  static constexpr float ReachSlack = 2.0f;

  ServerRpc<Vector3> SpawnBombServerRpc{this, "SpawnBombServerRpc", &Ulti_Rocket::OnSpawnBombServer, RpcSender::Anyone};
  ClientRpc<Vector3> SpawnBombClientRpc{this, "SpawnBombClientRpc", &Ulti_Rocket::OnSpawnBombClient};
  ServerRpc<Vector3> SpawnAtomIndicatorServerRpc{this, "SpawnAtomIndicatorServerRpc",
                                                 &Ulti_Rocket::OnSpawnAtomIndicatorServer, RpcSender::Anyone};
  ClientRpc<Vector3> SpawnAtomIndicatorClientRpc{this, "SpawnAtomIndicatorClientRpc",
                                                 &Ulti_Rocket::OnSpawnAtomIndicatorClient};

  Ulti_Rocket() : UltiBase(WeaponType::MultipleMissiles, UltiInputType::Joystick) {}

  [[nodiscard]] bool IsAiming() const { return _isFingerDown; }

  void OnUltiFingerDown() override;
  void OnUltiFingerMove() override {}
  void OnUltiFingerUp() override;
  void OnUltiFingerCancel() override;
  /// Drops this peer's bomb on the spot.
  void SpawnAtomBomb(Vector3 aimTargetPosition);

 protected:
  void Update() override;
  [[nodiscard]] float RecordCooldown() const override { return Records().Data_Ulti_Rocket.UltiCooldown; }

 private:
  void OnSpawnBombServer(Vector3 aimTargetPosition);
  void OnSpawnBombClient(Vector3 aimTargetPosition);
  void OnSpawnAtomIndicatorServer(Vector3 indicatorPos);
  void OnSpawnAtomIndicatorClient(Vector3 indicatorPos);
  void ShowIndicator(Vector3 at);
  void ShowMarker(bool shown);
  /// A claimed spot, pulled back within the marker's reach of the robot.
  [[nodiscard]] Vector3 WithinReach(Vector3 claimed) const;

  Vector3 _resultTargetPosition{0.0f};
  bool _isFingerDown = false;
};

}  // namespace Gearvolt
