/*
 * Runs a robot's damage, death and kill credit around the synced health value. The server decides
 * a hit in TakeDamage and writes the new health; that write calls back through the base class into
 * OnHealthChange or, below 1, into Die. Clients learn of hits and deaths by remote calls, from
 * which they show numbers, effects and wrecks. _previousHitterId links the steps: a hit stores it,
 * a duel may replace it, and the death event reports it. A deep fall joins the same path by
 * setting health to 0.
 */
#include "game/Arena/Character/Health/PlayerHealthHandler.h"

#include <array>
#include <cmath>
#include <string>

#include "game/Arena/Character/Animation/ExplosionPoolManager.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/QuestEvents.h"
#include "game/Data/LevelTable.h"
#include "game/Data/QuestType.h"
#include "game/Data/Scriptable/PowerUps/PowerUpAssets.h"
#include "game/Feedback/HapticManager.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/CharacterController.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

using KillQuests = std::array<QuestType, 4>;

/// The kill quests of the weapon in the device's loadout, if it has any.
const KillQuests* WeaponQuests(WeaponType weapon) {
  // The sets are static, since callers get pointers to them.
  static const KillQuests minigun{QuestType::KMNG10, QuestType::KMNG100, QuestType::KMNG1000, QuestType::KMNG10000};
  static const KillQuests cannon{QuestType::KCNN10, QuestType::KCNN100, QuestType::KCNN1000, QuestType::KCNN10000};
  static const KillQuests bat{QuestType::KBSBLL10, QuestType::KBSBLL100, QuestType::KBSBLL1000, QuestType::KBSBLL10000};
  static const KillQuests rockets{QuestType::KRCKT10, QuestType::KRCKT100, QuestType::KRCKT1000, QuestType::KRCKT10000};
  static const KillQuests boxer{QuestType::KBXR10, QuestType::KBXR100, QuestType::KBXR1000, QuestType::KBXR10000};
  static const KillQuests tesla{QuestType::KTSLA10, QuestType::KTSLA100, QuestType::KTSLA1000, QuestType::KTSLA10000};
  switch (weapon) {
    case WeaponType::Minigun:
      return &minigun;
    case WeaponType::Cannon:
      return &cannon;
    case WeaponType::Baseball:
      return &bat;
    case WeaponType::MultipleMissiles:
      return &rockets;
    case WeaponType::Boxer:
      return &boxer;
    case WeaponType::Lightning:
      return &tesla;
    default:
      return nullptr;
  }
}

const KillQuests* ModeQuests(GameMode mode) {
  static const KillQuests ffa{QuestType::FFAKill1, QuestType::FFAKill10, QuestType::FFAKill100, QuestType::FFAKill1000};
  static const KillQuests teams{QuestType::TeamDeathmatchKill1, QuestType::TeamDeathmatchKill10,
                                QuestType::TeamDeathmatchKill100, QuestType::TeamDeathmatchKill1000};
  if (mode == GameMode::FFA) return &ffa;
  if (mode == GameMode::TeamDeathmatch) return &teams;
  return nullptr;
}

// One kill moves all four quests of a set by 1 together; a null set, for a weapon or mode without
// quests, does nothing.
void Advance(const KillQuests* quests) {
  if (!quests) return;
  for (QuestType quest : *quests) QuestEvents::OnQuestProgress.Raise(quest, 1);
}

}  // namespace

void PlayerHealthHandler::Awake() {
  _audioSource = Get<AudioSource>();
  _identity = Get<NetworkIdentity>();
  // The base class reads this on network spawn, so it has to be found here first.
  _playerIdentity = Get<PlayerIdentity>();
  _rigidbody = Get<RigidBody>();
  _characterController = Get<CharacterController>();
  if (_burnPowerUpSO) {
    _burnHitDamage = _burnPowerUpSO->DamagePerSecond;
    _burnEffectCount = _burnPowerUpSO->EffectCount;
  }
  if (_frozenPowerUpSO) _frostHitDamage = _frozenPowerUpSO->ImpactDamage;
}

void PlayerHealthHandler::Start() { StartRoutine(SpawnProtection()); }

Routine PlayerHealthHandler::SpawnProtection() {
  if (SceneObject* shown = _immunityVFX.Get()) shown->SetActive(true);
  co_await Seconds(_immunityDuration);
  // TakeDamage refuses hits until this is cleared.
  _isNewSpawned = false;
  if (SceneObject* shown = _immunityVFX.Get()) shown->SetActive(false);
}

void PlayerHealthHandler::Spawned() {
  if (Links().AddPlayer) Links().AddPlayer(*this);
}

void PlayerHealthHandler::Update() {
  const float seconds = GetWorld().Time().DeltaTime;
  // Health is the server's to write, so healing and the fall check run there alone, while Thaw
  // runs on every peer.
  if (IsServer()) Regenerate(seconds);
  Thaw(seconds);
  if (IsServer()) CheckFall();
}

bool PlayerHealthHandler::Dodged() const {
  const DeviceHead head = Links().Head();
  if (head.Head != UpperBodyType::BoxHead || !head.Table || !_identity || !_identity->IsLocalPlayer()) return false;
  const int chance = LevelTable::At(head.Table->Data_DamageDodgeChance, head.Level);
  return GetWorld().Chance().Range(1, 100) < chance;
}

int PlayerHealthHandler::Critical(int damage, bool& critical) const {
  critical = false;
  const DeviceHead head = Links().Head();
  if (head.Head != UpperBodyType::Cyclops || !head.Table) return damage;
  const int bonus = LevelTable::At(head.Table->Data_CriticalDamageIncrease, head.Level);
  critical = GetWorld().Chance().Range(1, 100) <= head.Table->Data_CriticalDamageChance;
  // Multiplies before dividing, so the fraction is cut only at the end: 7 damage with a bonus of
  // 50 gives 1050 / 100, which is 10.
  return critical ? damage * (bonus + 100) / 100 : damage;
}

void PlayerHealthHandler::TakeDamage(int damage, int hitterUniqueId) {
  // Dodged stands last, so chance is drawn only for hits that nothing else stops.
  if (!IsServer() || _isDead || IsShieldActive || _isNewSpawned || Dodged()) return;
  // Each further point of armour helps a little less: 25 keeps 0.8 of the damage and 100 keeps
  // half, so 50 damage becomes 40 or 25.
  const float kept = static_cast<float>(damage) * (1.0f - _armorValue / (_armorValue + 100.0f));
  bool critical = false;
  const int finalDamage = Critical(static_cast<int>(std::nearbyint(kept)), critical);
  // A server that is no client hears no broadcast of its own: the killer must be known first.
  _previousHitterId = hitterUniqueId;
  UpdateDamageHitsClientRpc(finalDamage, hitterUniqueId, critical);
  // This write can run Die before it returns: 30 health minus 40 gives -10, and the check below
  // then ends the hit, so the hurt effects are sent for survivors only.
  CurrentHealthSync = Health() - finalDamage;
  if (_isDead) return;
  _heableCooldownTimer = 0.0f;
  CurrentHealthSync = std::clamp(Health(), 0, MaxHealth);
  if (Health() != 0) TakeDamageClientRpc(finalDamage, hitterUniqueId);
  _healTimer = 0.0f;
}

void PlayerHealthHandler::OnDamageHits(int damage, int hitterUniqueId, bool isCriticalDamage) {
  _previousHitterId = hitterUniqueId;
  const Vector3 at = GetTransform().Position();
  if (_identity && _identity->IsLocalPlayer() && Links().TakenDamageText) Links().TakenDamageText(damage, at);
  // From here on only the device that dealt the hit continues; the victim's own number is already
  // shown.
  if (hitterUniqueId != static_cast<std::int32_t>(LocalClientId())) return;
  GameplayEvents::OnLocalPlayerDealDamage.Raise();
  if (Links().GivenDamageText) Links().GivenDamageText(damage, at, isCriticalDamage);
  HapticManager::LightFeedback();
}

void PlayerHealthHandler::OnTakeDamage(int /*takenDamage*/, int /*hitterUniqueId*/) {
  if (ParticleSystem* effect = _onTakeDamageFX.Get()) effect->Play();
  if (_identity && _identity->IsLocalPlayer()) {
    if (Links().HitShake) Links().HitShake();
    GameplayEvents::OnLocalPlayerTakeDamage.Raise();
    HapticManager::MediumFeedback();
  }
  GameplayEvents::OnPlayerTakeDamage.Raise(UniqueId(), Health());
}

void PlayerHealthHandler::Die() {
  // The base class calls this on every peer that sees the change, but only the server carries it
  // out, and once.
  if (!IsServer() || _isDead) return;
  OnDead.Raise();
  GameplayEvents::OnSomeoneDead.Raise(this);
  OnDieClientRpc();
  _isDead = true;
  GameplayEvents::RefreshClosestEnemyTarget.Raise(this);
  SpawnDeathFXClientRpc();
  // Must come before the death event and the local kill check, since both read the hitter id it
  // may change.
  CreditDuel();
  GameplayEvents::OnPlayerDead.Raise(UniqueId(), _previousHitterId);
  if (IsClient() && _previousHitterId == static_cast<std::int32_t>(LocalClientId())) CreditLocalKill();
  if (NetworkObject* networked = GetNetworkObject(); networked && networked->IsSpawned()) {
    networked->Despawn(true);
  } else {
    // A robot that is not spawned on the network has nothing to despawn and is destroyed directly.
    GetWorld().Destroy(Object());
  }
}

void PlayerHealthHandler::CreditDuel() {
  // Ids under 3000 keep their credit; one of 3000 or more is replaced by the first record of
  // another team, and stays if there is none.
  if (Links().CurrentMode() != GameMode::Duello || _previousHitterId < 3000 || !Links().ServerRecords) return;
  for (const PlayerData& record : Links().ServerRecords()) {
    if (record.Team == Team()) continue;
    _previousHitterId = record.UniqueId;
    return;
  }
}

void PlayerHealthHandler::CreditLocalKill() {
  GameplayEvents::OnLocalPlayerKillSomeone.Raise(this);
  CountKillQuests();
}

void PlayerHealthHandler::CountKillQuests() const {
  Advance(WeaponQuests(Links().DeviceWeapon ? Links().DeviceWeapon() : WeaponType::None));
  Advance(ModeQuests(Links().CurrentMode()));
}

void PlayerHealthHandler::OnDie() {
  // Die returns early on clients, so their flag is set here.
  _isDead = true;
  GameplayEvents::OnSomeoneDead.Raise(this);
  if (_identity && _identity->IsLocalPlayer()) GameplayEvents::OnLocalPlayerDead.Raise();
  // Every peer that draws throws its own wreck; a server that is no client draws nothing.
  if (ExplosionPoolManager* wrecks = ExplosionPoolManager::Instance.Get(); wrecks && _playerIdentity) {
    wrecks->PlayExplosion(GetTransform().Position(), 0.0f, _playerIdentity->Record().Upperbody,
                          _playerIdentity->Record().Lowerbody);
  }
}

void PlayerHealthHandler::CheckFall() {
  const float height = GetTransform().Position().y;
  // Tested before the early return, because _isFallen is usually set by the time the robot is this
  // low. Health is written directly, so neither shield nor spawn protection stops it, and 0 leads
  // to Die.
  if (height < -7.0f && !_isDead) CurrentHealthSync = 0;
  // At -3 the robot is marked as fallen, once, but lives; at -8 it dies.
  if (height >= -2.0f || _isFallen) return;
  _isFallen = true;
  if (_identity && _identity->IsLocalPlayer()) {
    if (Links().DeathLook) Links().DeathLook();
    HapticManager::LightFeedback();
  }
}

void PlayerHealthHandler::OnHealthChange() {
  const int health = Health();
  if (Slider* bar = _healthSlider.Get()) {
    // The bar glides for a second while the label jumps to the new number.
    Tweens::SliderValue(
        *bar, [bar] { return bar->Value(); }, [bar](float value) { bar->SetValueWithoutNotify(value); },
        static_cast<float>(health), 1.0f)
        .SetEase(Ease::OutQuint);
  }
  if (Label* text = _txtHealth.Get()) text->Text = std::to_string(health);
  ParticleSystem* warning = _lowHealthVFX.Get();
  if (!warning) return;
  // With a maximum of 100, 40 counts as low and 41 does not.
  const bool low = health > 0 && static_cast<float>(MaxHealth) * 0.4f >= static_cast<float>(health);
  // Not restarted while it plays, so repeated hits leave the effect running.
  if (low && !warning->IsPlaying()) warning->Play();
  if (!low) warning->Stop();
}

}  // namespace Gearvolt
