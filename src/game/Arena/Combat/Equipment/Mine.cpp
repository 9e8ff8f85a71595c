/*
 * Runs a mine from its spawn to its blast or its quiet removal. The server's trigger leads to
 * Explode, which deals the damage, tells the clients to show the blast and then removes the
 * object. Initialize has to come before the spawn, since OnNetworkSpawn picks the look from the
 * synced layer id. Explode and Dispose share _exploded, so whichever runs first keeps a later
 * touch from causing a blast.
 */
#include "game/Arena/Combat/Equipment/Mine.h"

#include <algorithm>
#include <vector>

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Data/Events/GameEvents.h"
#include "platform/Graphics/Material.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

/// Robots fight by team; anything else that can be hurt belongs to none.
bool OfAnotherTeam(IDamageable& damageable, Teams team) {
  // Only a BaseHealth has its team compared; any other damageable is struck whatever its Team()
  // returns.
  return !dynamic_cast<BaseHealth*>(&damageable) || damageable.Team() != team;
}

}  // namespace

void Mine::Awake() {
  _collider = Get<Collider>();
  ListenWhileEnabled(GameEvents::OnGameOver, &Mine::Dispose);
}

void Mine::Initialize(Teams team, int hitterUniqueID) {
  _ownerTeam = team;
  _hitterUniqueID = hitterUniqueID;
  LayerIdSync = hitterUniqueID;
}

void Mine::OnNetworkSpawn() {
  // Only the server's mine decides; every other copy is there to be seen.
  if (_collider) _collider->SetEnabled(IsServer());
  // The IsClient test matters on a dedicated server, where a matching id alone must not select the
  // owner's look.
  const bool own = IsClient() && LayerIdSync.Value() == static_cast<int>(LocalClientId());
  if (SceneObject* look = _ownLook.Get()) look->SetActive(own);
  if (SceneObject* look = _enemyLook.Get()) look->SetActive(!own);
  StartRoutine(FadeOut());
}

Routine Mine::FadeOut() {
  co_await Seconds(FadeDelay);
  Material* material = _material.get();
  // The co_return ends the routine, so a mine without a material keeps its look.
  if (!material) co_return;
  Tweens::Fade(
      *this, [material] { return material->BaseColor.A; }, [material](float alpha) { material->BaseColor.A = alpha; },
      FadedAlpha, FadeSeconds);
}

void Mine::OnTriggerEnter(Collider& other) {
  if (!IsServer() || _exploded) return;
  const PlayerHealthHandler* robot = other.Object().Get<PlayerHealthHandler>();
  // Dead robots and the layer's own team, the layer included, pass over the mine without setting
  // it off.
  if (robot && !robot->IsDead() && robot->Team() != _ownerTeam) Explode();
}

void Mine::Explode() {
  if (_exploded) return;
  _exploded = true;
  // Off before any damage, so that robots touching it in the same step cannot set it off again.
  if (_collider) _collider->SetEnabled(false);
  // Targets are gathered first and damaged afterwards, so no damage is dealt while the overlap
  // result is being walked. The list holds each damageable once: a robot with two colliders in the
  // radius loses 300 at the default damage, not 600.
  std::vector<IDamageable*> struck;
  if (const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) {
    for (Collider* collider : physics->OverlapSphere(GetTransform().Position(), _explosionRadius)) {
      IDamageable* damageable = collider->Object().Get<IDamageable>();
      if (!damageable || !OfAnotherTeam(*damageable, _ownerTeam)) continue;
      if (std::find(struck.begin(), struck.end(), damageable) == struck.end()) struck.push_back(damageable);
    }
  }
  for (IDamageable* damageable : struck) damageable->TakeDamage(_explosionDamage, _hitterUniqueID);
  // Sent before the despawn, because the call goes through this very object.
  ExplodeClientRpc();
  NetworkObject* networked = GetNetworkObject();
  if (networked && networked->IsSpawned()) {
    networked->Despawn(true);
  } else {
    GetWorld().Destroy(Object());
  }
}

void Mine::OnExplode() { ShowBlast(); }

void Mine::ShowBlast() {
  if (!_explosionFX) return;
  SceneObject& blast = GetWorld().Instantiate(_explosionFX, "MineBlast", GetTransform().Position(), IdentityRotation);
  // The blast is an object of its own, so it plays on for ExplosionLife seconds after the mine is
  // gone.
  GetWorld().Destroy(blast, ExplosionLife);
}

void Mine::Dispose() {
  // Ends a fade that is still waiting out its delay.
  StopAllRoutines();
  _exploded = true;
  NetworkObject* networked = GetNetworkObject();
  if (IsServer() && networked && networked->IsSpawned()) {
    networked->Despawn(true);
  } else {
    GetWorld().Destroy(Object());
  }
}

}  // namespace Gearvolt
