/*
 * Turns a held stick into a spot on the floor and carries that spot from the owner's device to the
 * other peers. On release the owner sees its ring at once, and a client owner also its own bomb,
 * before the server has answered. The server then checks the use, pulls the spot within reach,
 * drops the one bomb that deals damage and sends the corrected spot out. The client handlers leave
 * out peers that have already made their copy, because the bombs are separate local objects and a
 * repeated call would show two.
 */
#include "game/Arena/Combat/Ultis/Ulti_Rocket.h"

#include <cmath>

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Combat/Ultis/AtomBombController.h"
#include "game/Arena/Combat/Ultis/UltiTuning.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

constexpr float MarkerLift = 0.06f;

}  // namespace

void Ulti_Rocket::OnUltiFingerDown() {
  // The flag set below is what lets Update move the marker and the release fire, so a press
  // refused here makes the whole gesture do nothing.
  if (!IsUltiAvailable || !IsOwnerDevice()) return;
  ShowMarker(true);
  _isFingerDown = true;
}

void Ulti_Rocket::Update() {
  if (!_isFingerDown) return;
  SceneObject* marker = _aimTarget.Get();
  if (!marker) return;
  const Vector2 aim = Inputs() ? Inputs()->FingerLookInputs : Vector2(0.0f);
  // Only the length of the stick's push counts, since the direction comes from the marker's
  // parent. With the default multiplier of 8, a stick at (0.3, 0.4) has length 0.5 and puts the
  // marker 4 units ahead.
  _resultTargetPosition = {0.0f, 0.0f, std::sqrt(aim.x * aim.x + aim.y * aim.y) * _distanceMultiplyer};
  Transform& at = marker->GetTransform();
  at.SetLocalPosition(_resultTargetPosition);
  // The marker lies on the floor the robot stands on.
  if (const PlayerIdentity* robot = Identity()) {
    // Must follow the local placement, which settles the world x and z read here; only the height
    // is replaced.
    at.SetPosition({at.Position().x, robot->GetTransform().Position().y + MarkerLift, at.Position().z});
  }
}

void Ulti_Rocket::OnUltiFingerUp() {
  if (!IsUltiAvailable || !IsOwnerDevice() || !_isFingerDown) return;
  Spend();
  ShowMarker(false);
  _isFingerDown = false;
  const Vector3 spot = _aimTarget ? _aimTarget->GetTransform().Position() : GetTransform().Position();
  ShowIndicator(spot);
  // A client drops its bomb now instead of waiting for the round trip, and OnSpawnBombClient later
  // passes it over. On a host the server handler drops the bomb, so dropping one here as well
  // would give two.
  if (!IsServer()) {
    SpawnAtomIndicatorServerRpc(spot);
    SpawnAtomBomb(spot);
  }
  SpawnBombServerRpc(spot);
}

void Ulti_Rocket::OnUltiFingerCancel() {
  ShowMarker(false);
  _isFingerDown = false;
}

void Ulti_Rocket::SpawnAtomBomb(Vector3 aimTargetPosition) {
  if (!_atomBombController) return;
  // The bomb's forward axis points straight down. World forward serves as the second axis because
  // world up would be parallel to the view direction and leave the roll undefined.
  SceneObject& bomb = GetWorld().Instantiate(_atomBombController, "AtomBomb", aimTargetPosition + Axis::Up * _altitute,
                                             LookRotation(-Axis::Up, Axis::Forward));
  const Data_Ulti_Rocket& record = Records().Data_Ulti_Rocket;
  if (auto* controller = bomb.Get<AtomBombController>()) {
    controller->Initialize({.HitterUniqueId = OwnerId,
                            .Damage = OwnerDamage(record.Damage),
                            .ExplosionRadius = record.ExplosionRadius,
                            .MoveSpeed = record.BombFallSpeed,
                            .DealsDamage = IsServer()});
  }
  // A bomb that never meets the floor (dropped off an edge) goes after its fall and more.
  const float fall = record.BombFallSpeed > 0.0f ? _altitute / record.BombFallSpeed : 0.0f;
  // From the default height of 14 at a speed of 10 the fall takes 1.4 seconds, so the bomb is
  // removed after 5.4. A speed of zero skips the division and leaves the 4 seconds.
  GetWorld().Destroy(bomb, fall + 4.0f);
}

void Ulti_Rocket::OnSpawnBombServer(Vector3 aimTargetPosition) {
  // Comes before anything is spawned, so a refused use drops no bomb on the server and sends none
  // to the clients.
  if (!AcceptUse()) return;
  const Vector3 spot = WithinReach(aimTargetPosition);
  SpawnAtomBomb(spot);
  SpawnBombClientRpc(spot);
}

void Ulti_Rocket::OnSpawnBombClient(Vector3 aimTargetPosition) {
  // The owner dropped its bomb on release and a host did so in the server handler, so only the
  // remaining clients act here.
  if (IsOwnerDevice() || IsServer()) return;
  SpawnAtomBomb(aimTargetPosition);
}

void Ulti_Rocket::OnSpawnAtomIndicatorServer(Vector3 indicatorPos) {
  if (!FromOwner()) return;
  SpawnAtomIndicatorClientRpc(WithinReach(indicatorPos));
}

void Ulti_Rocket::OnSpawnAtomIndicatorClient(Vector3 indicatorPos) {
  if (IsOwnerDevice()) return;
  ShowIndicator(indicatorPos);
}

void Ulti_Rocket::ShowIndicator(Vector3 at) {
  if (!_atomIndicatorFX) return;
  SceneObject& ring = GetWorld().Instantiate(_atomIndicatorFX, "AtomIndicator", at, IdentityRotation);
  ring.GetTransform().SetLocalScale(Vector3(Records().Data_Ulti_Rocket.ExplosionRadius * _particleRadiusMultiplier));
  GetWorld().Destroy(ring, _indicatorLife);
}

void Ulti_Rocket::ShowMarker(bool shown) {
  if (SceneObject* marker = _aimTarget.Get()) marker->SetActive(shown);
}

Vector3 Ulti_Rocket::WithinReach(Vector3 claimed) const {
  const PlayerIdentity* robot = Identity();
  // With the defaults the limit is 8 + 2 = 10 units, measured from where this peer has the robot.
  // The slack leaves room for the owner's device seeing the robot in a slightly different place.
  return robot ? UltiHits::WithinReach(robot->GetTransform().Position(), claimed, _distanceMultiplyer + ReachSlack)
               : claimed;
}

}  // namespace Gearvolt
