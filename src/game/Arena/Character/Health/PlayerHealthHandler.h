/*
 * Binds a robot's health to the network: outside code calls the public entry points, and results
 * reach the peers through client RPCs whose private handlers are bound beside them. Each frost and
 * each burn tick goes through TakeDamage, so both meet the same damage rules as a direct hit. Burn
 * and push run as routines kept in handles, so that a new one can stop the old, while frost and
 * regeneration advance by the seconds passed to Thaw and Regenerate. The _isDead flag ends a burn
 * and blocks healing and regeneration.
 */
#pragma once
/// A robot's health on every peer: the server turns hits into lost health (spawn protection,
/// shield, dodge, armour, critical hits), decides death and who made the kill, and runs the
/// frost, burn, push and regeneration; every peer shows the hits and the health.

#include <memory>

#include "game/Arena/Character/Health/BaseHealth.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AudioClip;
class AudioSource;
class CharacterController;
class Material;
class NetworkIdentity;
class RigidBody;
class SceneObject;
struct BurnPowerUp_SO;
struct FrozenPowerUp_SO;

/// The template's effects and the values it tunes.
struct PlayerHealthDesign {
  Handle<ParticleSystem> _lowHealthVFX;
  Handle<SceneObject> _frostCube;
  // Its base colour alpha is what the frost fades: to 0.75 on freezing, back to 0 on thawing.
  std::shared_ptr<Material> _frostCubeMaterial;
  Handle<ParticleSystem> _burningVFX;
  std::shared_ptr<AudioClip> _frostInAudioClip;
  std::shared_ptr<AudioClip> _frostOutAudioClip;
  Handle<ParticleSystem> _onTakeDamageFX;
  Handle<SceneObject> _immunityVFX;
  const BurnPowerUp_SO* _burnPowerUpSO = nullptr;
  const FrozenPowerUp_SO* _frozenPowerUpSO = nullptr;
  // Asked of TakeDamage on each burn tick, so a full burn at the defaults asks for 5 x 5 = 25
  // before any reduction.
  int _burnHitDamage = 5;
  // Number of burn ticks. A whole counter is compared with it, so a fraction rounds up: 2.5 gives
  // ticks 0, 1 and 2, which is three.
  float _burnEffectCount = 5.0f;
  int _frostHitDamage = 5;
  // Seconds a pushed human's CharacterController stays off, counted from the latest push.
  float _stunDelay = 0.35f;
  float _immunityDuration = 1.6f;
};

class PlayerHealthHandler final : public BaseHealth,
                                  public IBurnable,
                                  public IFrozable,
                                  public Designed<PlayerHealthDesign> {
 public:
  // Stands in _previousHitterId until a hitter is recorded, so no robot's unique id may equal it.
  static constexpr int NoHitter = 749472;
  // Counted from the latest OnFrost. The fade out follows it, so the cube vanishes about 2.3 + 0.4
  // = 2.7 seconds after the last frost.
  static constexpr float FrostSeconds = 2.3f;
  static constexpr float FrostFadeSeconds = 0.4f;
  static constexpr float BurnTickSeconds = 1.6f;

  ClientRpc<int, int, bool> UpdateDamageHitsClientRpc{this, "UpdateDamageHitsClientRpc",
                                                      &PlayerHealthHandler::OnDamageHits};
  ClientRpc<int, int> TakeDamageClientRpc{this, "TakeDamageClientRpc", &PlayerHealthHandler::OnTakeDamage};
  ClientRpc<> OnDieClientRpc{this, "OnDieClientRpc", &PlayerHealthHandler::OnDie};
  ClientRpc<> SpawnDeathFXClientRpc{this, "SpawnDeathFXClientRpc", &PlayerHealthHandler::OnDeathFX};
  // Open to any sender, so the handler itself checks where the request came from before it
  // broadcasts.
  ServerRpc<> FrostServerRpc{this, "FrostServerRpc", &PlayerHealthHandler::OnFrostRequest, RpcSender::Anyone};
  ClientRpc<> FrostClientRpc{this, "FrostClientRpc", &PlayerHealthHandler::OnFrost};
  ServerRpc<> BurnEffectServerRpc{this, "BurnEffectServerRpc", &PlayerHealthHandler::OnBurnRequest, RpcSender::Anyone};
  ClientRpc<> BurnEffectClientRpc{this, "BurnEffectClientRpc", &PlayerHealthHandler::OnBurnEffect};

  /// Raised first when the robot dies.
  Event<> OnDead;
  /// While set the robot takes no damage.
  bool IsShieldActive = false;

  void TakeDamage(int damage, int hitterUniqueId) override;
  void HealWithPercentage(int percentageAmount) override;
  void HealWithAmount(int /*healAmount*/) override {}
  void RestoreHealth() override {}
  void Die() override;
  void OnHealthChange() override;
  void ApplyPushForce(float pushForce, Vector3 pushDirection) override;
  void Burn(int hitterUniqueId) override;
  void Frost(int hitterUniqueId) override;
  /// This peer's player killed this robot: the kill's sound, text, streak and quests.
  void CreditLocalKill();

  [[nodiscard]] bool IsDead() const { return _isDead; }
  [[nodiscard]] bool IsFrosted() const { return _isFrosted; }
  [[nodiscard]] bool IsNewSpawned() const { return _isNewSpawned; }
  [[nodiscard]] int PreviousHitterId() const { return _previousHitterId; }
  [[nodiscard]] NetworkIdentity* Identity() const { return _identity; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Spawned() override;

 private:
  // Damage and death (PlayerHealthHandler.cpp).
  [[nodiscard]] bool Dodged() const;
  [[nodiscard]] int Critical(int damage, bool& critical) const;
  void CreditDuel();
  void CountKillQuests() const;
  void OnDamageHits(int damage, int hitterUniqueId, bool isCriticalDamage);
  void OnTakeDamage(int takenDamage, int hitterUniqueId);
  void OnDie();
  void OnDeathFX() {}
  void CheckFall();
  Routine SpawnProtection();

  // Frost, burn, push and regeneration (PlayerStatusEffects.cpp).
  void OnFrostRequest();
  void OnFrost();
  void OnBurnRequest();
  void OnBurnEffect();
  void Regenerate(float seconds);
  void Thaw(float seconds);
  void FadeFrostCube(float alpha, std::function<void()> done);
  void PlayClip(const std::shared_ptr<AudioClip>& clip);
  Routine BurnRoutine();
  Routine PushRoutine();

  NetworkIdentity* _identity = nullptr;
  AudioSource* _audioSource = nullptr;
  RigidBody* _rigidbody = nullptr;
  CharacterController* _characterController = nullptr;
  // Kept so that a new burn can stop the running one; two at once would double the ticks.
  RoutineHandle _burnEnumerator;
  RoutineHandle _pushForceEnumerator;
  // Seconds towards the next regeneration step; it advances only once the pause in
  // _heableCooldownTimer has passed.
  float _healTimer = 0.0f;
  // Stands still at full health or after death, because Regenerate returns before adding to it.
  float _heableCooldownTimer = 0.0f;
  float _frostedTimer = 0.0f;
  // Read anew on every tick, so the remaining burn damage is credited to whoever set the robot
  // alight last.
  int _burnHitterID = 0;
  int _frostHitterID = 0;
  bool _isFallen = false;
  int _previousHitterId = NoHitter;
  bool _isDead = false;
  float _pushForce = 0.0f;
  Vector3 _pushDirection{0.0f};
  bool _isNewSpawned = true;
  // Cleared when the thaw begins to fade, so it turns false up to FrostFadeSeconds before the cube
  // is hidden and the event reports the end.
  bool _isFrosted = false;
};

}  // namespace Gearvolt
