/*
 * Tests the ground under a stick-driven aim point and, on release, sends the last approved spot to
 * the server, which builds the turret. Update moves the aim point and the ray's start travels with
 * it, so OnUltiFingerMove probes the place being aimed at. The server's handler lists each turret
 * it builds, and the turret is handed a reference back to this ulti, so list and link have to be
 * undone together.
 */
#include "game/Arena/Combat/Ultis/Ulti_Turret.h"

#include <algorithm>
#include <cmath>

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Combat/Ultis/TurretController.h"
#include "game/Arena/Combat/Ultis/UltiTuning.h"
#include "game/Data/Events/UltiEvents.h"
#include "game/Data/Interfaces.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void Ulti_Turret::OnUltiFingerDown() {
  // A press during the cool-down is still followed by the aim point, but the move handler shows no
  // marker and the release places nothing.
  if (!IsOwnerDevice()) return;
  _isFingerDown = true;
}

void Ulti_Turret::Update() {
  if (!_isFingerDown) return;
  SceneObject* aim = _aimTarget.Get();
  if (!aim) return;
  const Vector2 stick = Inputs() ? Inputs()->FingerLookInputs : Vector2(0.0f);
  aim->GetTransform().SetLocalPosition(
      {0.0f, 0.0f, std::sqrt(stick.x * stick.x + stick.y * stick.y) * _distanceMultiplyer});
}

void Ulti_Turret::OnUltiFingerMove() {
  if (!IsUltiAvailable || !_isFingerDown) return;
  const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  SceneObject* ray = _rayPosition.Get();
  if (!physics || !ray) return;
  const auto hit =
      physics->Raycast(ray->GetTransform().Position(), -Axis::Up, RayLength, _turretBuildLayer, TriggerQuery::Ignore);
  // A ray that meets nothing keeps the previous verdict and marker position.
  if (hit) {
    _isBuildAproved = hit->Target->Object().GetInParent<IBuildable>() != nullptr;
    const Vector3 spot = hit->Point + _buildOffset;
    for (const Handle<SceneObject>& marker : {_turretApprovedFX, _turretInvalidFX}) {
      if (marker) marker->GetTransform().SetPosition(spot);
    }
    // Stored for approved ground only, so the spot sent on release is one that passed the test.
    if (_isBuildAproved) _turretSpawnPosition = spot;
  }
  ShowMarkers(true);
}

void Ulti_Turret::OnUltiFingerUp() {
  if (!IsOwnerDevice()) return;
  // Read before the flags are cleared below.
  const bool place = IsUltiAvailable && _isBuildAproved;
  if (place) {
    SpawnTurretServerRpc(_turretSpawnPosition);
    Spend();
  }
  ShowMarkers(false);
  _isFingerDown = false;
  // Without this, a new press released before any move would build on the verdict of the previous
  // drag.
  _isBuildAproved = false;
}

void Ulti_Turret::OnUltiFingerCancel() {
  ShowMarkers(false);
  _isFingerDown = false;
  _isBuildAproved = false;
}

void Ulti_Turret::ShowMarkers(bool shown) {
  // The two conditions exclude each other, so at most one marker is visible, and hiding turns both
  // off.
  if (SceneObject* approved = _turretApprovedFX.Get()) approved->SetActive(shown && _isBuildAproved);
  if (SceneObject* invalid = _turretInvalidFX.Get()) invalid->SetActive(shown && !_isBuildAproved);
}

void Ulti_Turret::OnSpawnTurretServer(Vector3 spawnPosition) {
  NetworkManager* manager = Manager();
  if (!manager || !AcceptUse()) return;
  NetworkObject& object = manager->Instantiate(_turret, WithinReach(spawnPosition), IdentityRotation);
  auto* turret = object.Object().Get<TurretController>();
  if (!turret) return;
  CheckActiveTurrets(*turret);
  // The owner's data goes in before Spawn, so the turret is already set up when it enters the
  // network.
  turret->InitTurret(OwnerId, OwnerColliders, *this, Identity());
  object.Spawn(ServerClientId);
  HandleTurrenCollisionClientRpc(OwnerId);
}

void Ulti_Turret::CheckActiveTurrets(TurretController& turret) {
  _activeTurrets.push_back(&turret);
  // The newcomer is counted first: with a capacity of 2, the third turret makes the size 3 and the
  // front one, the oldest, dies. The floor of 1 keeps a capacity of 0 from killing the turret just
  // added. Entries leave the list through OnATurretDestroy.
  if (static_cast<int>(_activeTurrets.size()) > std::max(1, TurretCapacity())) _activeTurrets.front()->Die();
}

void Ulti_Turret::OnATurretDestroy(TurretController& turret) { std::erase(_activeTurrets, &turret); }

void Ulti_Turret::OnHandleTurretCollision(int ownerId) {
  UltiEvents::OnTurretInitialize.Raise(OwnerColliders, ownerId);
}

void Ulti_Turret::OnDestroy() {
  // Turrets still standing must drop their link to this ulti before it goes, or they would report
  // their end to a destroyed object.
  for (TurretController* turret : _activeTurrets) turret->ForgetOwnerUlti();
  _activeTurrets.clear();
}

Vector3 Ulti_Turret::WithinReach(Vector3 claimed) const {
  const PlayerIdentity* robot = Identity();
  return robot ? UltiHits::WithinReach(robot->GetTransform().Position(), claimed, _distanceMultiplyer + ReachSlack)
               : claimed;
}

}  // namespace Gearvolt
