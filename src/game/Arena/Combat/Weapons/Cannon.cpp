/*
 * A shot is shown on the owner first and repeated elsewhere from two numbers, its damage and its
 * area radius. OnFingerUp picks the damage, and HandleProjectile sends it out and spawns the
 * owner's volley. The server bounds what a client claims before it relays and shows the shot, and
 * the remaining peers use the relayed numbers. Each of these paths ends in SpawnVolley, which
 * makes the balls on that peer.
 */
#include "game/Arena/Combat/Weapons/Cannon.h"

#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/ShotLimit.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

const int AttackState = Animator::Hash("Attack");

}  // namespace

void Cannon::ReadTuning() {
  if (!Asset()) return;
  _attackInterval = Asset()->AttackInterval;
  ProjectileCooldown = Asset()->ProjectileCooldown;
}

void Cannon::Awake() {
  BaseRangedWeapon::Awake();
  _weaponRadius = _reach;
  _cannonAnimator = Object().GetInChildren<Animator>(true);
  _attackBeginSFX = Get<AudioSource>();
  if (_carrier) _playerCollider = _carrier->OwnColliders();
  if (const Cannon_SO* asset = Asset()) {
    SetTuning(asset->AttackInterval, asset->ProjectileCooldown, asset->ProjectileCount);
    // Drawn once, so a bot deals the same damage with all its shots from this cannon.
    _aiDamage = GetWorld().Chance().Range(asset->Damage_Bot_Minimum, asset->Damage_Bot_Maximum);
  } else {
    Log::Write(LogLevel::Warning, "Cannon without its balancing asset");
    SetTuning(1.0f, 1.0f, 0);
  }
  if (_attackBeginSFX) _attackBeginSFX->SetVolume(_attackBeginSFX->Volume() * EffectsVolume());
}

void Cannon::OnFingerDown() {
  // The bot's press goes through the release, so the freeze, cooldown and charge checks there hold
  // for it too.
  if (_carrier && _carrier->IsAI()) OnFingerUp();
}

void Cannon::OnAutoAimTriggered() {
  if (PassesOwnerTest()) OnFingerUp();
}

void Cannon::OnFingerUp() {
  if (IsFrozen || !PassesOwnerTest()) return;
  // The asset is tested here because HandleProjectile and the damage below read it without a test
  // of their own.
  if (_isCooldownWaiting || !IsThereAnyAvailableProjectile || !Asset()) return;
  int damage = _aiDamage;
  if (!_carrier->IsAI()) {
    _carrier->PlayHitShake();
    damage = BoostedDamage(Asset()->Damage);
  }
  HandleProjectile(damage);
  if (_cannonAnimator) _cannonAnimator->Play(AttackState, -1, 0.0f);
  WaitForCooldown();
}

void Cannon::HandleProjectile(int damage) {
  const float radius = Asset()->DamageAreaRadius;
  if (IsServer()) {
    OnProjectileActionSyncClientRpc(damage, radius);
  } else {
    OnProjectileActionSyncServerRpc(damage, radius);
  }
  if (_attackBeginSFX) _attackBeginSFX->Play();
  SpawnVolley(damage, radius);
}

void Cannon::ShowShot(int damage, float damageAreaRadius) {
  if (_attackBeginSFX) _attackBeginSFX->Play();
  if (_cannonAnimator) _cannonAnimator->Play(AttackState, -1, 0.0f);
  SpawnVolley(damage, damageAreaRadius);
}

void Cannon::SpawnVolley(int damage, float damageAreaRadius) {
  if (!_projectile || !_carrier) return;
  // Only the first ball made is initialized with true, and a missing muzzle does not use that up:
  // with three muzzles and the first one gone, the second ball gets true and the third false.
  bool first = true;
  for (const Handle<SceneObject>& point : _projetileSpawnPositions) {
    if (!point) continue;
    const Transform& muzzle = point->GetTransform();
    SceneObject& ball =
        GetWorld().Instantiate(_projectile, "CannonBall", muzzle.Position(), LookRotation(muzzle.Forward()));
    if (auto* projectile = ball.Get<Projectile>()) {
      projectile->SetGameMode(_carrier->Record().GameMode);
      projectile->Initializer(first, damage, damageAreaRadius, _playerCollider, _carrier->UniqueId(),
                              _carrier->GetPowerUp(), _carrier->Record().Team);
    }
    GetWorld().Destroy(ball, BallLife);
    first = false;
  }
}

void Cannon::OnProjectileActionServer(int damage, float damageAreaRadius) {
  if (!FromOwner() || !Asset()) return;
  // The relay and the server's own volley both use the bounded claim, so the raw arguments go no
  // further than this call.
  const ShotClaim claim = ShotLimit::Bound({damage, damageAreaRadius}, _levels, _carrier->Record(), Asset()->Damage,
                                           Asset()->DamageAreaRadius, ActiveBoost());
  OnProjectileActionSyncClientRpc(claim.Damage, claim.DamageAreaRadius);
  ShowShot(claim.Damage, claim.DamageAreaRadius);
}

void Cannon::OnProjectileActionClient(int damage, float damageAreaRadius) {
  // The owner made its volley in HandleProjectile, and a server that is also a client made its own
  // before or while relaying. Without this test either would show the shot twice.
  if (PassesOwnerTest() || IsServer()) return;
  ShowShot(damage, damageAreaRadius);
}

}  // namespace Gearvolt
