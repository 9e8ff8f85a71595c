#pragma once
/// The minigun's ulti: while the ulti stick is held and dragged, markers show where a turret
/// would stand and whether the ground there takes one; on release over good ground the server
/// builds a networked turret there. A player keeps a few at most; a new one beyond that takes
/// the place of the oldest.

#include <string>
#include <vector>

#include "game/Arena/Combat/Ultis/UltiBase.h"
#include "platform/Net/Rpc.h"
#include "platform/Physics/PhysicsLayers.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class TurretController;

struct UltiTurretDesign {
  /// The turret's network template.
  std::string _turret = "UltiTurret";
  Handle<SceneObject> _turretApprovedFX{};
  Handle<SceneObject> _turretInvalidFX{};
  /// Where the ground ray starts: above the aim point, moving with it.
  Handle<SceneObject> _rayPosition{};
  LayerMask _turretBuildLayer = AllLayers;
  /// Aim distance per unit of stick.
  float _distanceMultiplyer = 6.0f;
  /// The aim point; its parent gives the aim's direction.
  Handle<SceneObject> _aimTarget{};
  /// From the ground hit to where the turret stands.
  Vector3 _buildOffset{0.0f};
};

class Ulti_Turret final : public UltiBase, public Designed<UltiTurretDesign> {
 public:
  static constexpr float RayLength = 50.0f;
  /// How much farther than the aim can reach a claimed spot may lie.
  static constexpr float ReachSlack = 2.0f;

  ServerRpc<Vector3> SpawnTurretServerRpc{this, "SpawnTurretServerRpc", &Ulti_Turret::OnSpawnTurretServer,
                                          RpcSender::Anyone};
  ClientRpc<int> HandleTurrenCollisionClientRpc{this, "HandleTurrenCollisionClientRpc",
                                                &Ulti_Turret::OnHandleTurretCollision};

  Ulti_Turret() : UltiBase(WeaponType::Minigun, UltiInputType::Joystick) {}

  [[nodiscard]] bool IsBuildApproved() const { return _isBuildAproved; }
  [[nodiscard]] Vector3 TurretSpawnPosition() const { return _turretSpawnPosition; }
  /// The server's live turrets of this player, oldest first.
  [[nodiscard]] const std::vector<TurretController*>& ActiveTurrets() const { return _activeTurrets; }
  [[nodiscard]] int TurretCapacity() const { return Records().Data_Ulti_Minigun.TurretCapacity; }

  void OnUltiFingerDown() override;
  void OnUltiFingerMove() override;
  void OnUltiFingerUp() override;
  void OnUltiFingerCancel() override;

  /// Server: a new turret joins the list; past the capacity the oldest dies.
  void CheckActiveTurrets(TurretController& turret);
  void OnATurretDestroy(TurretController& turret);

 protected:
  void Update() override;
  void OnDestroy() override;
  [[nodiscard]] float RecordCooldown() const override { return Records().Data_Ulti_Minigun.UltiCooldown; }

 private:
  void OnSpawnTurretServer(Vector3 spawnPosition);
  void OnHandleTurretCollision(int ownerId);
  void ShowMarkers(bool shown);
  [[nodiscard]] Vector3 WithinReach(Vector3 claimed) const;

  std::vector<TurretController*> _activeTurrets;
  Vector3 _turretSpawnPosition{0.0f, 0.0f, 1.0f};
  bool _isFingerDown = false;
  bool _isBuildAproved = false;
};

}  // namespace Gearvolt
