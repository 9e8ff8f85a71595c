#pragma once
/// What the bat and the glove share: one charge that is never spent, a swing whose animation
/// paces the weapon, and the hit at the swing's hitting moment, decided on the server, to every
/// damageable in a small sphere at the weapon's hit point.

#include <vector>

#include "game/Arena/Combat/Weapons/BaseRangedWeapon.h"
#include "game/Data/Scriptable/Weapons/Melee/MeleeWeaponAssets.h"
#include "platform/Animation/AnimationEvents.h"
#include "platform/Net/Rpc.h"
#include "platform/Physics/PhysicsLayers.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class Animator;
class AudioSource;
class IDamageable;

struct MeleeDesign {
  /// The weapon's radius: how far a bot looks for enemies, and the hit sphere's radius.
  float _reach = 1.6f;
  /// The centre of the hit sphere.
  Handle<SceneObject> _hitBoxPoint{};
  LayerMask _targetLayer = AllLayers;
  /// Hit effects, one drawn at each hit; they clear themselves away.
  std::vector<Template> _hitFX{};
  /// The shared balance of every weapon of this kind.
  const MeleeWeapon_SO* _asset = nullptr;
};

class MeleeWeapon : public BaseRangedWeapon, public AnimationReceiver, public Designed<MeleeDesign> {
 public:
  /// Seconds a hit effect lives.
  static constexpr float HitFxLife = 5.0f;
  /// How long a bot holds before it swings by itself.
  static constexpr float BotHold = 0.3f;

  ServerRpc<> DealDamageServerRpc{this, "DealDamageServerRpc", &MeleeWeapon::OnDealDamageServer, RpcSender::Anyone};
  ClientRpc<Vector3> SpawnHitFXClientRpc{this, "SpawnHitFXClientRpc", &MeleeWeapon::OnSpawnHitFXClient};

  void OnAutoAimTriggered() override { OnFingerUp(); }
  /// The swing's hitting moment, on the robot's owner.
  void OnAttackBegin();
  /// The swing has ended: the weapon may swing again.
  virtual void OnAttackEnd() = 0;
  void OnAnimationEvent(const AnimationEvent& event) override;

  /// The damage a human's swing deals before the damage boost.
  [[nodiscard]] int HumanDamage() const { return _damage; }
  /// Adds to the swing's damage until taken off again (an ulti's rage).
  void ChangeAttackDamage(int damage);
  /// Adds to the swing's playback speed until taken off again.
  void ChangeAttackSpeed(float speed);

 protected:
  using BaseRangedWeapon::BaseRangedWeapon;

  void Awake() override;
  void ReadTuning() override;
  /// Runs the server's own swing: every damageable in the sphere, once, and the hit effect.
  void DealDamageOnServerSide();
  void ShowHitFX(Vector3 hitPoint);
  Routine LetGoLater();

  Animator* _meleeAnimator = nullptr;
  AudioSource* _swingSFX = nullptr;
  int _damage = 0;
  int _aiDamage = 0;
  int _damageBonus = 0;
  float _speedBonus = 0.0f;

 private:
  void OnDealDamageServer();
  void OnSpawnHitFXClient(Vector3 hitPoint);
  [[nodiscard]] std::vector<IDamageable*> TargetsInSphere() const;
  [[nodiscard]] Vector3 HitPoint() const;
};

}  // namespace Gearvolt
