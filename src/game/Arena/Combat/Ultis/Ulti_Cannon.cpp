/*
 * Fires a shell from each of two launchers, timed by an animation event and approved by the
 * server. The owner's release sends a request; once it is accepted the animation plays on the
 * clients, and its event makes only the owner's device fire. That volley then passes through the
 * server to the remaining peers, with _volleyOwed tying a client's volley to an accepted use.
 */
#include "game/Arena/Combat/Ultis/Ulti_Cannon.h"

#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void Ulti_Cannon::Awake() {
  UltiBase::Awake();
  if (Animator* animator = _animator.Get()) {
    animator->On("OnCannonUltiAttackBegin", [this](const AnimationEvent&) { SpawnProjectile(); });
  }
}

void Ulti_Cannon::OnUltiFingerUp() {
  if (!IsUltiAvailable || !IsOwnerDevice()) return;
  StartCooldownTimer();
  SpawnProjectileServerRpc();
  OnUltiPlay.Raise();
}

void Ulti_Cannon::OnSpawnProjectileServer() {
  if (!AcceptUse()) return;
  _volleyOwed = true;
  OnUltiPlayClientRpc();
}

void Ulti_Cannon::OnUltiPlayClient() {
  if (Animator* animator = _animator.Get()) {
    animator->Play("Ulti");
  } else {
    SpawnProjectile();
  }
}

void Ulti_Cannon::SpawnProjectile() {
  if (!IsOwnerDevice()) return;
  Fire();
  if (IsServer()) {
    _volleyOwed = false;
    SpawnProjectileOnClientRpc();
  } else {
    SpawnProjectileOnServerRpc();
  }
}

void Ulti_Cannon::OnSpawnProjectileOnServer() {
  // Each accepted use pays for one volley: with the flag cleared below, a repeated request is
  // dropped until AcceptUse lets another use through.
  if (!FromOwner() || !_volleyOwed) return;
  _volleyOwed = false;
  Fire();
  SpawnProjectileOnClientRpc();
}

void Ulti_Cannon::OnSpawnProjectileOnClient() {
  if (IsOwnerDevice() || IsServer()) return;
  Fire();
}

void Ulti_Cannon::Fire() {
  const int damage = OwnerDamage(Records().Data_Ulti_Cannon.Damage);
  const float radius = Records().Data_Ulti_Cannon.ExplosionRadius;
  FireFrom(_spawnPositionRight, damage, radius);
  FireFrom(_spawnPositionLeft, damage, radius);
}

void Ulti_Cannon::FireFrom(const Handle<SceneObject>& launcher, int damage, float radius) {
  if (!launcher || !_ultiProjectile) return;
  const Transform& point = launcher->GetTransform();
  SceneObject& shell =
      GetWorld().Instantiate(_ultiProjectile, "CannonUltiShell", point.Position(), LookRotation(point.Forward()));
  if (auto* projectile = shell.Get<Projectile>()) {
    projectile->SetGameMode(OwnerRecord().GameMode);
    projectile->Initializer(false, damage, radius, OwnerColliders, OwnerId, PowerUpType::None, OwnerRecord().Team);
  }
  // Scheduled for every shell, with or without a Projectile on it, so one that hits nothing still
  // goes away.
  GetWorld().Destroy(shell, ShellLife);
}

}  // namespace Gearvolt
