/*
 * Flies a shot until it touches something or its lifetime runs out, and closes it exactly once.
 * The creator calls Initializer straight after creation to supply damage, owner and power-up;
 * until then the defaults apply. A contact deals the server's damage, spawns the hit effect and
 * then closes the shot, while an expired lifetime only closes it. The _closed flag joins both
 * paths, so whichever comes second does nothing.
 */
#include "game/Arena/Combat/Projectiles/Projectile.h"

#include <algorithm>

#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Data/Interfaces.h"
#include "game/Feedback/Settings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

constexpr float HitEffectLife = 5.0f;
constexpr float CloseToDestroy = 3.0f;

/// The robot that a collider belongs to, or null for anything else.
IWeaponCarrier* RobotOf(const SceneObject& object) { return object.GetInParent<IWeaponCarrier>(); }

}  // namespace

void Projectile::Awake() {
  _rb = Get<RigidBody>();
  _boxCollider = Get<BoxCollider>();
  _audioSource = Get<AudioSource>();
  // Read once, before Initializer scales it: a source at 0.8 with the setting at 0.5 plays at 0.4,
  // and a later reading would scale the already lowered value again.
  if (_audioSource) _defaultSFXVolume = _audioSource->Volume();
}

void Projectile::OnEnable() {
  if (_isMuzzleActive && _muzzlePrefab) {
    SceneObject& muzzle =
        GetWorld().Instantiate(_muzzlePrefab, "Muzzle", GetTransform().Position(), FromEuler({0.0f, -180.0f, 0.0f}));
    ParticleSystem* flash = muzzle.Get<ParticleSystem>();
    // The flash may sit on the muzzle's root or on its first child; deeper or later children are
    // not searched. If neither has one, the muzzle lives for one second.
    if (!flash && !muzzle.GetTransform().Children().empty())
      flash = muzzle.GetTransform().Children().front()->Object().Get<ParticleSystem>();
    GetWorld().Destroy(muzzle, flash ? flash->_duration : 1.0f);
  }
  GetWorld().Destroy(Object(), MaxAge);
}

void Projectile::Start() { StartRoutine(CloseAfterLifetime()); }

Routine Projectile::CloseAfterLifetime() {
  co_await Seconds(_lifeTime);
  CloseProjectile();
}

void Projectile::FixedUpdate() {
  // CloseProjectile makes the body kinematic, and this test then keeps a stopped shot from being
  // given its speed again.
  if (!_rb || _rb->IsKinematic) return;
  _rb->SetVelocity(GetTransform().Forward() * _speed * GetWorld().Time().DeltaTime);
}

void Projectile::Initializer(bool audioPlayable, int damage, float damageAreaRadius,
                             const std::vector<Collider*>& ownerColliders, int ownerUniqueID, PowerUpType powerUpType,
                             Teams ownerTeam) {
  _ownerTeam = ownerTeam;
  _ownerUniqueID = ownerUniqueID;
  _powerUpType = powerUpType;
  // Pairs the owner's colliders with this shot's box so that it can leave the barrel.
  // OnTriggerEnter also compares ids, which covers colliders of the owner that the list leaves
  // out.
  IgnoreTurretColliders(ownerColliders);
  _damage = damage;
  _damageAreaRadius = damageAreaRadius;
  if (audioPlayable && _audioSource) {
    _audioSource->SetVolume(_defaultSFXVolume * Settings::SFX_Volume);
    _audioSource->Play();
  }
}

void Projectile::IgnoreTurretColliders(const std::vector<Collider*>& colliders) {
  PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  if (!physics || !_boxCollider) return;
  for (Collider* collider : colliders) {
    if (collider) physics->IgnoreCollision(*_boxCollider, *collider);
  }
}

void Projectile::OnTriggerEnter(Collider& other) {
  // Several contacts can arrive in one step; after the first has closed the shot, the rest must
  // not deal damage again.
  if (_closed) return;
  // The robot is searched for up the parents, so a collider on a child part still counts as the
  // owner's.
  if (const IWeaponCarrier* robot = RobotOf(other.Object()); robot && robot->UniqueId() == _ownerUniqueID) return;
  _onTriggerEnter.Invoke();
  // Damage and hit effect both use the shot's current position, so they come before the close.
  if (IsServer()) ApplyAreaDamage();
  SpawnHit();
  CloseProjectile();
}

void Projectile::ApplyAreaDamage() {
  const AreaHit hit{.Damage = _damage,
                    .HitterUniqueId = _ownerUniqueID,
                    .HitterTeam = _ownerTeam,
                    .Mode = _gameMode,
                    .Spares = TeamRule::SparedInTeamDeathmatch,
                    .PowerUp = _powerUpType};
  hit.ApplyAll(CombatRules::DamageablesIn(GetWorld(), GetTransform().Position(), _damageAreaRadius, _ownerUniqueID));
}

void Projectile::SpawnHit() {
  // With the hit effect switched off, the flight sound is not stopped here either.
  if (!_isHitFXActive) return;
  if (_audioSource) _audioSource->Stop();
  if (!_hitPrefab) return;
  // One unit back along the flight, to keep the effect out of the surface: a shot at z 10 heading
  // along +z shows its hit at z 9.
  const Vector3 at = GetTransform().Position() - GetTransform().Forward();
  SceneObject& hit = GetWorld().Instantiate(_hitPrefab, "Hit", at, IdentityRotation);
  GetWorld().Destroy(hit, HitEffectLife);
}

void Projectile::CloseProjectile() {
  if (_closed) return;
  _closed = true;
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (_rb) {
    // Velocity is cleared before the body turns kinematic, so no leftover motion carries the shot
    // past its end point.
    _rb->SetVelocity(Vector3(0.0f));
    _rb->IsKinematic = true;
  }
  for (const Handle<ParticleSystem>& trail : _trails) {
    if (trail) trail->Stop();
  }
  // A shot that has stopped is no longer seen; its trails fade where it ended.
  for (MeshRenderer* drawn : Object().GetAll<MeshRenderer>()) drawn->SetEnabled(false);
  GetWorld().Destroy(Object(), CloseToDestroy);
}

}  // namespace Gearvolt
