/*
 * Turns a press and release into a salvo of tweened missiles and mirrors it to the other peers.
 * OnFingerDown starts the aim, Update moves the marker while it lasts, and OnFingerUp freezes the
 * target point and starts Salvo, which calls LaunchOne for each missile. The firing peer spawns
 * its missiles at once; its points then travel by RPC through OnProjectileActionServer, which
 * checks them and works out the damage itself, to OnProjectileActionClient on the rest. The owner
 * and server tests in the client handlers keep a peer from showing the same shot twice.
 */
#include "game/Arena/Combat/Weapons/Mortar.h"

#include <cmath>

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Data/Interfaces.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Log.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

const int AttackBeginState = Animator::Hash("Attack_Begin");
const int AttackState = Animator::Hash("Attack");
/// Where a client may say a missile leaves from, around its robot's weapon.
constexpr float LaunchSlack = 3.0f;
/// Nothing is nearer than this to begin with, so the auto-aim keeps the first of equals.
constexpr float FarAway = 100.0f;

// Needed before any range check on client input: a comparison with NaN is false, so a NaN distance
// would pass a "greater than" test.
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Distance on the floor plane, height ignored: (0, 5, 0) to (3, 0, 4) gives 5.
float FlatDistance(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

}  // namespace

void Mortar::ReadTuning() {
  if (!Asset()) return;
  _attackInterval = Asset()->AttackInterval;
  ProjectileCooldown = Asset()->ProjectileCooldown;
  _damage = Asset()->Damage;
  _damageRadius = Asset()->DamageAreaRadius;
}

void Mortar::Awake() {
  BaseRangedWeapon::Awake();
  _weaponRadius = _reach;
  _animator = Object().GetInChildren<Animator>(true);
  _onAttackPreparationSFX = Get<AudioSource>();
  _inputs = Object().GetInParent<::DriveKit::DriveKitInputs>();
  if (const auto* aim = Object().GetInParent<CharacterUpperBodyController>())
    _autoAimDistance = aim->GetAutoAimDistance();
  // A list supplied through the design wins; the robot's links only fill an empty one.
  if (const auto* identity = Object().GetInParent<NetworkIdentity>(); identity && !_alivePlayers)
    _alivePlayers = identity->Links().AlivePlayers;
  if (_carrier) _playerCollider = _carrier->OwnColliders();
  if (const Missile_SO* asset = Asset()) {
    SetTuning(asset->AttackInterval, asset->ProjectileCooldown, asset->ProjectileCount);
    ReadTuning();
    // A bot's damage is rolled once here, so its missiles keep the same value from salvo to salvo.
    _aiDamage = GetWorld().Chance().Range(asset->Damage_Bot_Minimum, asset->Damage_Bot_Maximum);
  } else {
    Log::Write(LogLevel::Warning, "Mortar without its balancing asset");
    SetTuning(1.0f, 1.0f, 0);
  }
  // Scales the volume the source already has, so running this twice would apply the factor twice.
  if (_onAttackPreparationSFX) _onAttackPreparationSFX->SetVolume(_onAttackPreparationSFX->Volume() * EffectsVolume());
  ShowMarker(false);
}

// With the default design this is 9 + 0.6 + 9 + 3 = 21.6 units, the flat limit
// OnProjectileActionServer puts on an aim point.
float Mortar::MaxThrow() const { return _distanceMultiplyer + _aimAccuracyDifficulty + _reach + LaunchSlack; }

void Mortar::Update() {
  if (!_isFingerDown || !_inputs) return;
  // Only the stick's length counts here; direction comes from the marker's parent, as the position
  // is local. Half deflection with the default multiplier gives 0.5 * 9 = 4.5 units ahead.
  _resultTargetPosition = {0.0f, 0.0f, glm::length(_inputs->FingerLookInputs) * _distanceMultiplyer};
  if (SceneObject* marker = _targetFieldPoint.Get()) marker->GetTransform().SetLocalPosition(_resultTargetPosition);
}

void Mortar::ShowMarker(bool shown) {
  if (SceneObject* marker = _targetFieldPoint.Get()) marker->SetActive(shown);
}

void Mortar::PlayState(int state) {
  if (_animator) _animator->Play(state, -1, 0.0f);
}

void Mortar::OnFingerDown() {
  // A second press while the first is held is ignored, so one press starts one BotRelease.
  if (!PassesOwnerTest() || _isFingerDown) return;
  PlayState(AttackBeginState);
  _isFingerDown = true;
  if (!_carrier->IsAI()) {
    if (_onAttackPreparationSFX) _onAttackPreparationSFX->Play();
    ShowMarker(true);
  }
  if (IsServer()) {
    OnPlayAnimationClientRpc(AttackBeginState);
  } else {
    OnPlayAnimationServerRpc(AttackBeginState);
  }
  StartRoutine(BotRelease());
}

Routine Mortar::BotRelease() {
  co_await Seconds(BotAimTime);
  // The routine runs for players too but only lets go for a bot; the carrier is tested again
  // because time has passed since the press.
  if (_carrier && _carrier->IsAI()) OnFingerUp();
}

void Mortar::OnFingerUp() {
  if (IsFrozen || !PassesOwnerTest()) return;
  // Cleared ahead of the later exits, so a release that fires nothing, because of the cooldown or
  // a lost bot target, still ends the press and allows the next one.
  _isFingerDown = false;
  if (_carrier->IsAI()) {
    // A bot whose target has gone fires nothing; its press is lost.
    SceneObject* target = _botTarget.Get();
    if (!target) return;
    _projectileTargetPos = target->GetTransform().Position();
  } else if (SceneObject* marker = _targetFieldPoint.Get()) {
    // The world position is copied now, so the missiles still to come keep this target even if the
    // marker moves during the salvo.
    _projectileTargetPos = marker->GetTransform().Position();
  }
  ShowMarker(false);
  if (_isCooldownWaiting || !IsThereAnyAvailableProjectile || !Asset()) return;
  StartRoutine(Salvo());
  if (!_carrier->IsAI()) _carrier->PlayHitShake();
  if (IsServer()) {
    OnPlayAnimationClientRpc(AttackState);
  } else {
    OnPlayAnimationServerRpc(AttackState);
  }
  WaitForCooldown();
}

int Mortar::OwnDamage() const { return _carrier->IsAI() ? _aiDamage : BoostedDamage(_damage); }

SceneObject* Mortar::Launcher(bool right) const {
  return (right ? _projectileSpawnPointRight : _projectileSpawnPointLeft).Get();
}

// With the default interval, missiles leave at 0, 0.2 and 0.4 seconds, and at 0.6 the marker
// returns to its parent's origin.
Routine Mortar::Salvo() {
  for (int i = 0; i < SalvoSize; ++i) {
    LaunchOne(i);
    co_await Seconds(_fireIntervalEachProjectile);
  }
  if (SceneObject* marker = _targetFieldPoint.Get()) marker->GetTransform().SetLocalPosition(Vector3(0.0f));
}

void Mortar::LaunchOne(int index) {
  const bool right = index % 2 == 0;
  SceneObject* launcher = Launcher(right);
  // A missing launcher skips just this missile; Salvo carries on with the next index.
  if (!launcher || !_carrier) return;
  const Vector3 from = launcher->GetTransform().Position();
  Random& chance = GetWorld().Chance();
  const float spreadX = chance.Range(-_aimAccuracyDifficulty, _aimAccuracyDifficulty);
  const float spreadZ = chance.Range(-0.5f, 0.5f);
  if (ParticleSystem* flash = (right ? _muzzleFXRight : _muzzleFXLeft).Get()) flash->Play();
  // The spread is rolled per missile, along world axes. With a target at (10, 2, 5) and rolls of
  // 0.3 and -0.2, a right-hand missile goes to (10.3, 0.6, 4.8).
  const Vector3 to{_projectileTargetPos.x + spreadX, _projectileTargetPos.y - (right ? RightDrop : LeftDrop),
                   _projectileTargetPos.z + spreadZ};
  // Spawned here without waiting for the server, which is why the client handler skips the owner.
  SpawnMissile(from, to, OwnDamage(), _carrier->GetPowerUp());
  if (IsServer()) {
    OnProjectileActionClientRpc(from, to, right);
  } else {
    OnProjectileActionServerRpc(from, to, right);
  }
  PlayState(AttackState);
}

void Mortar::SpawnMissile(Vector3 from, Vector3 to, int damage, PowerUpType powerUp) {
  if (!_projectile || !_carrier) return;
  SceneObject& missile = GetWorld().Instantiate(_projectile, "Missile", from, IdentityRotation);
  if (auto* projectile = missile.Get<Projectile>()) {
    projectile->SetGameMode(_carrier->Record().GameMode);
    projectile->Initializer(true, damage, _damageRadius, _playerCollider, _carrier->UniqueId(), powerUp,
                            _carrier->Record().Team);
  }
  // The tween carries the missile, and its duration is the same for every throw, so a farther
  // target means a faster missile.
  Tweens::Jump(missile.GetTransform(), to, jumpPower, numJumps, _projectileDuration).SetEase(ease);
}

void Mortar::OnPlayAnimationServer(int state) {
  // The call accepts any sender, so ownership is tested here before the state is passed on.
  if (FromOwner()) OnPlayAnimationClientRpc(state);
}

void Mortar::OnPlayAnimationClient(int state) {
  if (PassesOwnerTest() || IsServer()) return;
  // Any other state number is ignored, so a peer can only be made to play these two attack states.
  if (state == AttackBeginState || state == AttackState) PlayState(state);
}

void Mortar::OnProjectileActionServer(Vector3 spawnPosition, Vector3 aimPosition, bool isRightProjectile) {
  if (!FromOwner() || !IsFinite(spawnPosition) || !IsFinite(aimPosition)) return;
  // A client names the points; the server keeps them to what its robot could reach.
  const Vector3 weapon = GetTransform().Position();
  if (glm::distance(spawnPosition, weapon) > LaunchSlack || FlatDistance(aimPosition, weapon) > MaxThrow()) return;
  // The call carries no damage: the server refreshes its own tuning and computes the value, so a
  // client cannot choose it.
  ReadTuning();
  SpawnMissile(spawnPosition, aimPosition, BoostedDamage(_damage), _carrier->GetPowerUp());
  OnProjectileActionClientRpc(spawnPosition, aimPosition, isRightProjectile);
}

void Mortar::OnProjectileActionClient(Vector3 spawnPosition, Vector3 aimPosition, bool isRightProjectile) {
  if (PassesOwnerTest() || IsServer()) return;
  if (ParticleSystem* flash = (isRightProjectile ? _muzzleFXRight : _muzzleFXLeft).Get()) flash->Play();
  // Uses this peer's plain damage and no power-up; the boosted value and the power-up go into the
  // server's own missile.
  SpawnMissile(spawnPosition, aimPosition, _damage, PowerUpType::None);
}

// Returns null when nobody qualifies. The robot itself is skipped by id, and team mates are
// skipped in team deathmatch or when the carrier is a bot. With a range of 9 and candidates at 5,
// 5 and 12, the first at 5 wins.
IDamageable* Mortar::NearestCandidate() const {
  if (!_alivePlayers || !_carrier) return nullptr;
  const bool sparesMates = _carrier->Record().GameMode == GameMode::TeamDeathmatch || _carrier->IsAI();
  const Vector3 here = GetTransform().Position();
  IDamageable* best = nullptr;
  float bestDistance = FarAway;
  for (IDamageable* candidate : _alivePlayers()) {
    const Transform* at = candidate ? candidate->TargetTransform() : nullptr;
    if (!at || candidate->UniqueId() == _carrier->UniqueId()) continue;
    if (sparesMates && candidate->Team() == _carrier->Record().Team) continue;
    const float distance = glm::distance(at->Position(), here);
    if (distance <= _autoAimDistance && distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

void Mortar::OnAutoAimTriggered() {
  if (!PassesOwnerTest()) return;
  // With no candidate the marker stays where it is, and the release below still fires at it.
  if (IDamageable* chosen = NearestCandidate(); chosen && _targetFieldPoint) {
    _targetFieldPoint->GetTransform().SetPosition(chosen->TargetTransform()->Position());
  }
  OnFingerUp();
}

}  // namespace Gearvolt
