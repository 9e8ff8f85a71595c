/*
 * A shot passes through a hold, a release and a short damage window. The owner's press starts the
 * hold and its release ends it, each told to the other peers through the server. Release shows the
 * bolts and starts the cooldown on the peer that runs it, but only the server opens the two
 * trigger zones. Damage then comes from OnZoneTouched while _zonesOpen is set, with _targets
 * remembering who was struck in this window.
 */
#include "game/Arena/Combat/Weapons/LightningWeapon.h"

#include <algorithm>

#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Data/Interfaces.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Log.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

const int HoldState = Animator::Hash("Attack_Hold");
const int ReleaseState = Animator::Hash("Attack_Release");
const int IsHoldingFlag = Animator::Hash("IsHolding");

// Hiding switches the effect's whole object off instead of just stopping it, so showing it has to
// activate the object first and then play it.
void Show(const Handle<ParticleSystem>& effect, bool shown) {
  ParticleSystem* system = effect.Get();
  if (!system) return;
  system->Object().SetActive(shown);
  if (shown) system->Play();
}

void Play(const Handle<AudioSource>& sound) {
  if (AudioSource* source = sound.Get()) source->Play();
}

}  // namespace

void LightningZone::OnTriggerEnter(Collider& other) {
  if (auto* weapon = dynamic_cast<LightningWeapon*>(Weapon.Get())) weapon->OnZoneTouched(other);
}

void LightningWeapon::ReadTuning() {
  if (!Asset()) return;
  _attackInterval = Asset()->AttackInterval;
  ProjectileCooldown = Asset()->ProjectileCooldown;
  _baseDamage = Asset()->Damage;
}

void LightningWeapon::Awake() {
  BaseRangedWeapon::Awake();
  _weaponRadius = _reach;
  _animator = Object().GetInChildren<Animator>(true);
  if (const Lightning_SO* asset = Asset()) {
    SetTuning(asset->AttackInterval, asset->ProjectileCooldown, 1);
    _damage = _baseDamage = asset->Damage;
  } else {
    Log::Write(LogLevel::Warning, "Lightning without its balancing asset");
    SetTuning(1.0f, 1.0f, 0);
  }
  for (const Handle<AudioSource>& sound : {_lightningChargeAudio, _lightningShootAudio}) {
    if (AudioSource* source = sound.Get()) source->SetVolume(source->Volume() * EffectsVolume());
  }
  // Trigger events arrive at the zone's own object, so each zone needs a relay that points back to
  // this weapon. One already on the object is reused, and the boxes stay disabled until a release
  // opens them.
  for (const Handle<BoxCollider>& zone : {_boxColliderLeft, _boxColliderRight}) {
    if (!zone) continue;
    zone->SetEnabled(false);
    LightningZone* relay = zone->Object().Get<LightningZone>();
    if (!relay) relay = &zone->Object().Add<LightningZone>();
    relay->Weapon = this;
  }
  ShowSparks(false);
}

void LightningWeapon::SetHoldingFlag(bool holding) {
  if (_animator) _animator->SetBool(IsHoldingFlag, holding);
}

void LightningWeapon::ShowSparks(bool shown) {
  Show(_blastRightFx, shown);
  Show(_blastLeftFx, shown);
}

void LightningWeapon::PlayBalls(bool playing) {
  for (const Handle<ParticleSystem>& ball : {_ballBlastRightFx, _ballBlastLeftFx}) {
    if (ParticleSystem* system = ball.Get()) playing ? system->Play() : system->Stop();
  }
}

void LightningWeapon::BeginHold() {
  if (_animator) _animator->Play(HoldState, -1, 0.0f);
  Play(_lightningChargeAudio);
}

void LightningWeapon::OnFingerDown() {
  if (!PassesOwnerTest() || _isCooldownWaiting || !IsThereAnyAvailableProjectile) return;
  if (IsServer()) {
    OnFingerDownSyncClientRpc(_carrier->UniqueId());
  } else {
    OnFingerDownSyncServerRpc(_carrier->UniqueId());
  }
  SetHoldingFlag(true);
  const bool bot = _carrier->IsAI();
  if (!bot) {
    // A repeated press during a hold ends here, so the charge animation and sound do not start
    // over. A bot skips this test and is never marked as holding.
    if (_isHolding) return;
    _isHolding = true;
  }
  BeginHold();
  if (bot) ShowSparks(true);
  // Started for a human too, but then it ends without effect: only a bot is let go after BotHold.
  StartRoutine(LetGoLater(BotHold, true));
}

Routine LightningWeapon::LetGoLater(float seconds, bool onlyForBot) {
  co_await Seconds(seconds);
  // The carrier is looked at after the wait, as it may have gone in the meantime.
  if (!onlyForBot || (_carrier && _carrier->IsAI())) OnFingerUp();
}

void LightningWeapon::OnAutoAimTriggered() {
  if (!PassesOwnerTest()) return;
  OnFingerDown();
  // A tap is a press and a timed release: pressed at 0 s, let go at 0.2 s, for a human as well.
  // The press's own timer runs out at 0.3 s and does nothing for a human.
  StartRoutine(LetGoLater(AutoAimHold, false));
}

void LightningWeapon::OnFingerUp() {
  if (IsFrozen || !PassesOwnerTest()) return;
  // Sent even during the cooldown, because the receiver clears its holding flag first and only
  // then decides whether to release.
  if (IsServer()) {
    OnFingerUpSyncClientRpc();
  } else {
    OnFingerUpSyncServerRpc();
  }
  SetHoldingFlag(false);
  // The release does not look at the charge: after the wait it fires even when the hold was
  // refused, and the count may dip below zero until the regeneration brings it back.
  if (_isCooldownWaiting) return;
  if (_carrier->IsLocalPlayer()) _carrier->PlayHitShake();
  Release();
}

void LightningWeapon::Release() {
  PlayBalls(false);
  _isHolding = false;
  if (_animator) _animator->Play(ReleaseState, -1, 0.0f);
  ShowSparks(false);
  if (AudioSource* charge = _lightningChargeAudio.Get()) charge->Stop();
  HandleAttackFx();
  WaitForCooldown();
}

void LightningWeapon::HandleAttackFx() {
  // Each peer that releases shows the bolts and plays the sound, but the zones open on the server
  // alone, so one shot is not counted by several peers.
  if (IsServer()) StartRoutine(DamageWindowRoutine());
  Play(_lightningShootAudio);
  const auto bolt = [this](const Template& fx, const Handle<SceneObject>& point) {
    if (!fx || !point) return;
    const Transform& at = point->GetTransform();
    GetWorld().Instantiate(fx, "Bolt", at.Position(), at.Rotation());
  };
  bolt(_lightningFxLeft, _lightningVFXSpawnPointLeft);
  bolt(_lightningFxRight, _lightningVFXSpawnPointRight);
}

void LightningWeapon::SetZones(bool open) {
  // The flag is set before the boxes are enabled, since OnZoneTouched turns away any touch
  // reported while it is false.
  _zonesOpen = open;
  for (const Handle<BoxCollider>& zone : {_boxColliderLeft, _boxColliderRight}) {
    if (zone) zone->SetEnabled(open);
  }
}

Routine LightningWeapon::DamageWindowRoutine() {
  SetZones(true);
  co_await Seconds(DamageWindow);
  SetZones(false);
  // Forgotten once the zones are closed, so that the next release can strike the same targets
  // again.
  _targets.clear();
}

void LightningWeapon::OnZoneTouched(Collider& other) {
  if (!_zonesOpen || !IsServer() || !_carrier) return;
  // A trigger is a damageable's body only on its own object, never a robot's detection sphere.
  IDamageable* target = other.Trigger() ? other.Object().Get<IDamageable>() : other.Object().GetInParent<IDamageable>();
  if (!target || target->UniqueId() == _carrier->UniqueId()) return;
  // A target with several colliders, or one standing in both zones, can be reported more than once
  // in a window. Only its first report gets past this line.
  if (std::find(_targets.begin(), _targets.end(), target) != _targets.end()) return;
  AreaHit hit{.Damage = BoostedDamage(_baseDamage),
              .HitterUniqueId = _carrier->UniqueId(),
              .HitterTeam = _carrier->Record().Team,
              .Mode = _carrier->Record().GameMode,
              .Spares = TeamRule::SparedUnlessFreeForAll};
  // Tested before the power-up is fetched and the target is listed, so a spared teammate does not
  // take the power-up.
  if (hit.IsSpared(*target)) return;
  // Only the first target of a release gets a collected power-up.
  hit.PowerUp = _carrier->GetPowerUp();
  _targets.push_back(target);
  _damage = hit.Damage;
  hit.Apply(*target);
}

void LightningWeapon::OnCooldownEnd() {
  PlayBalls(true);
  // OnFingerDownClient accepts a hold even while this peer still waits, so such a hold gets its
  // sparks and charge sound here, when the wait is over.
  if (!_isHolding) return;
  ShowSparks(true);
  Play(_lightningChargeAudio);
}

void LightningWeapon::OnFingerDownServer(int senderId) {
  if (FromOwner() && senderId == _carrier->UniqueId()) OnFingerDownSyncClientRpc(senderId);
}

void LightningWeapon::OnFingerDownClient(int senderId) {
  if (PassesOwnerTest() || !_carrier || senderId != _carrier->UniqueId()) return;
  SetHoldingFlag(true);
  if (_isHolding) return;
  _isHolding = true;
  BeginHold();
  StartRoutine(SparksLater());
}

Routine LightningWeapon::SparksLater() {
  co_await Seconds(RemoteSparkDelay);
  // A release within the delay has cleared _isHolding: a hold seen at 0 s and released at 0.1 s
  // lights nothing at 0.2 s.
  if (_isHolding) ShowSparks(true);
}

void LightningWeapon::OnFingerUpServer() {
  if (!FromOwner()) return;
  SetHoldingFlag(false);
  // A release that arrives during the server's own wait only clears the flag: no zones open and
  // nothing is relayed.
  if (_isCooldownWaiting) return;
  Release();
  OnFingerUpSyncClientRpc();
}

void LightningWeapon::OnFingerUpClient() {
  if (PassesOwnerTest()) return;
  SetHoldingFlag(false);
  // A server that is also a client ran the release already, in its server body.
  if (_isCooldownWaiting || IsServer()) return;
  Release();
}

}  // namespace Gearvolt
