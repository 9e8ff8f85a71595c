#include "game/Arena/Combat/Weapons/MeleeWeapon.h"

#include <algorithm>

#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Data/Interfaces.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Log.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

const int AttackBeginEvent = Animator::Hash("AttackBegin");
const int AttackEndEvent = Animator::Hash("AttackEnd");

}  // namespace

void MeleeWeapon::ReadTuning() {
  if (!_asset) return;
  _damage = _asset->Damage + _damageBonus;
  if (_meleeAnimator) _meleeAnimator->SetSpeed(std::max(_asset->AttackInterval + _speedBonus, 0.05f));
}

void MeleeWeapon::ChangeAttackDamage(int damage) {
  _damageBonus += damage;
  ReadTuning();
}

void MeleeWeapon::ChangeAttackSpeed(float speed) {
  _speedBonus += speed;
  ReadTuning();
}

void MeleeWeapon::Awake() {
  BaseRangedWeapon::Awake();
  _weaponRadius = _reach;
  _meleeAnimator = Get<Animator>();
  _swingSFX = Get<AudioSource>();
  // One charge that is never spent: the swing's animation is the fire rate.
  SetTuning(0.0f, 0.0f, 1);
  if (_asset) {
    ReadTuning();
    _aiDamage = GetWorld().Chance().Range(_asset->Damage_Bot_Minimum, _asset->Damage_Bot_Maximum);
  } else {
    Log::Write(LogLevel::Warning, "Swing weapon without its balancing asset");
  }
  if (_swingSFX) _swingSFX->SetVolume(_swingSFX->Volume() * EffectsVolume());
}

void MeleeWeapon::OnAnimationEvent(const AnimationEvent& event) {
  // The swing's events count on the robot's owner only: the player's device, or the server for a bot.
  if (!PassesOwnerTest()) return;
  if (event.NameHash == AttackBeginEvent) OnAttackBegin();
  if (event.NameHash == AttackEndEvent) OnAttackEnd();
}

Routine MeleeWeapon::LetGoLater() {
  co_await Seconds(BotHold);
  if (_carrier && _carrier->IsAI()) OnFingerUp();
}

void MeleeWeapon::OnAttackBegin() {
  if (IsServer()) {
    DealDamageOnServerSide();
  } else {
    DealDamageServerRpc();
    if (_carrier && _carrier->IsLocalPlayer()) _carrier->PlayHitShake();
  }
}

void MeleeWeapon::OnDealDamageServer() {
  if (FromOwner()) DealDamageOnServerSide();
}

Vector3 MeleeWeapon::HitPoint() const {
  const SceneObject* point = _hitBoxPoint.Get();
  return point ? point->GetTransform().Position() : GetTransform().Position();
}

std::vector<IDamageable*> MeleeWeapon::TargetsInSphere() const {
  return CombatRules::DamageablesIn(GetWorld(), HitPoint(), _weaponRadius, _carrier->UniqueId(), _targetLayer);
}

void MeleeWeapon::DealDamageOnServerSide() {
  if (!_carrier) return;
  ReadTuning();
  // The power-up is taken once for the whole swing, even when nothing is hit.
  const AreaHit hit{.Damage = _carrier->IsAI() ? _aiDamage : BoostedDamage(_damage),
                    .HitterUniqueId = _carrier->UniqueId(),
                    .HitterTeam = _carrier->Record().Team,
                    .Mode = _carrier->Record().GameMode,
                    .Spares = TeamRule::SparedInTeamDeathmatch,
                    .PowerUp = _carrier->GetPowerUp()};
  hit.ApplyAll(TargetsInSphere());
  const Vector3 at = HitPoint();
  ShowHitFX(at);
  SpawnHitFXClientRpc(at);
}

void MeleeWeapon::OnSpawnHitFXClient(Vector3 hitPoint) {
  // A server that is also a client made its effect already, before it told everyone.
  if (!IsServer()) ShowHitFX(hitPoint);
}

void MeleeWeapon::ShowHitFX(Vector3 hitPoint) {
  if (_hitFX.empty()) return;
  // Drawn from all but the last entry, unless there is only one.
  const int last = std::max(static_cast<int>(_hitFX.size()) - 1, 1);
  const int index = GetWorld().Chance().Range(0, last);
  SceneObject& effect =
      GetWorld().Instantiate(_hitFX[static_cast<std::size_t>(index)], "HitFX", hitPoint, IdentityRotation);
  GetWorld().Destroy(effect, HitFxLife);
}

}  // namespace Gearvolt
