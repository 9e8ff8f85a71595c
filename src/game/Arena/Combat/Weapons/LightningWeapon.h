#pragma once
/// The lightning: holding the fire control charges the coils, releasing throws two bolts ahead.
/// On the server the release opens two damage zones in front of the robot for a blink, and each
/// damageable they touch in that time is struck once.

#include <vector>

#include "game/Arena/Combat/Weapons/BaseRangedWeapon.h"
#include "game/Data/Scriptable/Weapons/Ranged/RangedWeaponAssets.h"
#include "platform/Net/Rpc.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class Animator;
class AudioSource;
class BoxCollider;
class IDamageable;
class LightningWeapon;
class ParticleSystem;

/// One of the lightning's two damage zones: a box trigger, normally off, that reports to its gun.
class LightningZone final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  Handle<Component> Weapon;
};

struct LightningDesign {
  /// The weapon's radius: how far a bot looks for enemies; the zones reach as far.
  float _reach = 6.0f;
  /// The bolts made at each release; they clear themselves away.
  Template _lightningFxLeft{};
  Template _lightningFxRight{};
  /// Sparks shown while a charged hold lasts.
  Handle<ParticleSystem> _blastRightFx{};
  Handle<ParticleSystem> _blastLeftFx{};
  /// The glowing balls of a ready weapon.
  Handle<ParticleSystem> _ballBlastRightFx{};
  Handle<ParticleSystem> _ballBlastLeftFx{};
  Handle<SceneObject> _lightningVFXSpawnPointLeft{};
  Handle<SceneObject> _lightningVFXSpawnPointRight{};
  Handle<BoxCollider> _boxColliderLeft{};
  Handle<BoxCollider> _boxColliderRight{};
  Handle<AudioSource> _lightningChargeAudio{};
  Handle<AudioSource> _lightningShootAudio{};
  /// The shared balance of every lightning.
  const Lightning_SO* _asset = nullptr;
};

class LightningWeapon final : public BaseRangedWeapon, public Designed<LightningDesign> {
 public:
  /// Seconds the damage zones stay open at each release.
  static constexpr float DamageWindow = 0.045f;
  /// How long a bot holds before it lets go by itself.
  static constexpr float BotHold = 0.3f;
  /// How long the tap holds before it lets go.
  static constexpr float AutoAimHold = 0.2f;
  /// After a remote hold is seen, the sparks come this much later.
  static constexpr float RemoteSparkDelay = 0.2f;

  ServerRpc<int> OnFingerDownSyncServerRpc{this, "OnFingerDownSyncServerRpc", &LightningWeapon::OnFingerDownServer,
                                           RpcSender::Anyone};
  ClientRpc<int> OnFingerDownSyncClientRpc{this, "OnFingerDownSyncClientRpc", &LightningWeapon::OnFingerDownClient};
  ServerRpc<> OnFingerUpSyncServerRpc{this, "OnFingerUpSyncServerRpc", &LightningWeapon::OnFingerUpServer,
                                      RpcSender::Anyone};
  ClientRpc<> OnFingerUpSyncClientRpc{this, "OnFingerUpSyncClientRpc", &LightningWeapon::OnFingerUpClient};

  LightningWeapon() : BaseRangedWeapon(WeaponType::Lightning, 6.0f) {}

  void OnFingerDown() override;
  void OnFingerUp() override;
  void OnAutoAimTriggered() override;
  /// A damage zone touched `other` while open; counts on the server only.
  void OnZoneTouched(Collider& other);

  [[nodiscard]] bool IsHolding() const { return _isHolding; }
  [[nodiscard]] bool AreZonesOpen() const { return _zonesOpen; }
  [[nodiscard]] int LastDamage() const { return _damage; }

 protected:
  void Awake() override;
  void ReadTuning() override;
  void OnCooldownEnd() override;

 private:
  [[nodiscard]] const Lightning_SO* Asset() const { return _asset; }
  void SetHoldingFlag(bool holding);
  void ShowSparks(bool shown);
  void PlayBalls(bool playing);
  void BeginHold();
  /// The release as every peer shows it: bolts, sounds, and on the server the damage window.
  void Release();
  void HandleAttackFx();
  void SetZones(bool open);
  Routine DamageWindowRoutine();
  Routine LetGoLater(float seconds, bool onlyForBot);
  Routine SparksLater();
  void OnFingerDownServer(int senderId);
  void OnFingerDownClient(int senderId);
  void OnFingerUpServer();
  void OnFingerUpClient();

  Animator* _animator = nullptr;
  std::vector<IDamageable*> _targets;
  int _damage = 10;
  int _baseDamage = 10;
  bool _isHolding = false;
  bool _zonesOpen = false;
};

}  // namespace Gearvolt
