/*
 * A press sets the gun spinning and a release fires a burst from alternating barrels. The bullets
 * are not sent over the network one by one: only the damage travels, from the owner to the server,
 * which bounds a client's claim, and on to the clients. Each peer then runs the burst on its own
 * timer through HandleFire, which starts the cooldown and the Burst routine. The attacking flag
 * set by the press falls when the burst ends.
 */
#include "game/Arena/Combat/Weapons/Minigun.h"

#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/ShotLimit.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Log.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

const int AttackState = Animator::Hash("Attack");
const int IsAttackingFlag = Animator::Hash("IsAttacking");

}  // namespace

void Minigun::ReadTuning() {
  if (!Asset()) return;
  _attackInterval = Asset()->AttackInterval;
  ProjectileCooldown = Asset()->ProjectileCooldown;
}

void Minigun::Awake() {
  BaseRangedWeapon::Awake();
  _weaponRadius = _reach;
  _animator = Object().GetInChildren<Animator>(true);
  _audioSource = Get<AudioSource>();
  if (_carrier) _playerCollider = _carrier->OwnColliders();
  if (const Minigun_SO* asset = Asset()) {
    SetTuning(asset->AttackInterval, asset->ProjectileCooldown, asset->ProjectileCount);
    _aiDamage = GetWorld().Chance().Range(asset->Damage_Bot_Minimum, asset->Damage_Bot_Maximum);
  } else {
    Log::Write(LogLevel::Warning, "Minigun without its balancing asset");
    SetTuning(1.0f, 1.0f, 0);
  }
  if (_audioSource) _audioSource->SetVolume(_audioSource->Volume() * EffectsVolume());
}

void Minigun::SetAttacking(bool attacking) {
  _isAttacking = attacking;
  if (_animator) _animator->SetBool(IsAttackingFlag, attacking);
}

void Minigun::OnFingerDown() {
  if (!PassesOwnerTest()) return;
  if (_isCooldownWaiting || !IsThereAnyAvailableProjectile) return;
  SetAttacking(true);
  if (IsServer()) {
    OnFingerDownSyncClientRpc();
  } else {
    OnFingerDownSyncServerRpc();
  }
  // Runs after a human's press too, but only a bot is made to let go when it ends.
  StartRoutine(BotRelease());
}

Routine Minigun::BotRelease() {
  co_await Seconds(BotSpinUp);
  if (_carrier && _carrier->IsAI()) OnFingerUp();
}

void Minigun::OnAutoAimTriggered() {
  // The release does not ask whether a press came before it, so a tap can fire by calling it
  // alone, without the spin-up.
  if (PassesOwnerTest()) OnFingerUp();
}

void Minigun::OnFingerUp() {
  if (IsFrozen || _isCooldownWaiting || !IsThereAnyAvailableProjectile) return;
  if (!PassesOwnerTest() || !Asset()) return;
  // A bot passes the owner test on the server, so its shot goes straight to the clients. It uses
  // its drawn damage without the boost.
  if (_carrier->IsAI()) {
    HandleFire(_aiDamage);
    SpawnProjectileClientRpc(_aiDamage);
    return;
  }
  const int damage = BoostedDamage(Asset()->Damage);
  if (_animator) _animator->Play(AttackState, -1, 0.0f);
  HandleFire(damage);
  if (IsServer()) {
    SpawnProjectileClientRpc(damage);
  } else {
    SpawnProjectileServerRpc(damage);
  }
}

void Minigun::HandleFire(int damage) {
  // The wait starts with the burst and not after its last bullet, so the two overlap.
  WaitForCooldown();
  StartRoutine(Burst(damage));
}

Routine Minigun::Burst(int damage) {
  // The last bullet is followed by a pause as well. With 4 bullets 0.1 s apart, for example, the
  // shots fall at 0, 0.1, 0.2 and 0.3 s and the attacking flag clears at 0.4 s.
  for (int i = 0; i < _bulletCount; ++i) {
    PlayFire(i, damage);
    co_await Seconds(_rapidCooldown);
  }
  SetAttacking(false);
}

void Minigun::PlayFire(int projectileOrder, int damage) {
  // Bullets 0, 2 and 4 use the right side and 1 and 3 the left, and the flash, the shell and the
  // barrel all follow the same choice.
  const bool right = projectileOrder % 2 == 0;
  if (_audioSource) _audioSource->PlayOneShot(_audioSource->Clip());
  if (ParticleSystem* flash = (right ? _muzzleRightFX : _muzzleLeftFX).Get()) flash->Play();
  if (SceneObject* shell = (right ? _shellLocatorRight : _shellLocatorLeft).Get(); shell && _shellPrefab) {
    GetWorld().Instantiate(_shellPrefab, "Shell", shell->GetTransform().Position(), shell->GetTransform().Rotation());
  }
  SceneObject* barrel = (right ? _locatorRight : _locatorLeft).Get();
  // By now the sound, flash and shell are out, so a missing barrel or template costs only the
  // bullet.
  if (!barrel || !_projectile || !_carrier) return;
  const Transform& muzzle = barrel->GetTransform();
  SceneObject& bullet =
      GetWorld().Instantiate(_projectile, "Bullet", muzzle.Position(), LookRotation(muzzle.Forward()));
  if (auto* projectile = bullet.Get<Projectile>()) {
    projectile->SetGameMode(_carrier->Record().GameMode);
    projectile->Initializer(false, damage, BulletRadius, _playerCollider, _carrier->UniqueId(), _carrier->GetPowerUp(),
                            _carrier->Record().Team);
  }
}

void Minigun::OnFingerDownServer() {
  if (FromOwner()) OnFingerDownSyncClientRpc();
}

void Minigun::OnFingerDownClient() {
  // The owner set its flag in OnFingerDown, before the message went out.
  if (!PassesOwnerTest()) SetAttacking(true);
}

void Minigun::OnSpawnProjectileServer(int damage) {
  if (!FromOwner() || !Asset()) return;
  // The claim and its limit carry the same BulletRadius because a client sends no radius for this
  // weapon. Only the damage of the result is used, both for the server's burst and for the relay.
  const int bounded = ShotLimit::Bound({damage, BulletRadius}, _levels, _carrier->Record(), Asset()->Damage,
                                       BulletRadius, ActiveBoost())
                          .Damage;
  HandleFire(bounded);
  SpawnProjectileClientRpc(bounded);
}

void Minigun::OnSpawnProjectileClient(int damage) {
  // The server ran its own burst already, the one that deals damage.
  if (PassesOwnerTest() || IsServer()) return;
  HandleFire(damage);
}

}  // namespace Gearvolt
