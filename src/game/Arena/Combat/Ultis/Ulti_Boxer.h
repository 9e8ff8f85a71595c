#pragma once
/// The glove's ulti: a rage roar whose animation starts a timed buff: faster driving, faster
/// and harder punches, swollen gloves and flames. The changes add up and come off exactly, so
/// overlapping rages stack and unwind one by one. A press of the ulti button starts it.

#include <functional>
#include <vector>

#include "game/Arena/Combat/Ultis/UltiBase.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Animator;
class AudioSource;
class MeshRenderer;
class ParticleSystem;

struct UltiBoxerDesign {
  /// Plays "UltiAttack", which raises OnBoxerUltiActive and the three sound events.
  Handle<Animator> _animator{};
  /// The glow that fades in over the robot while the buff lasts.
  std::vector<Handle<MeshRenderer>> _boxerRenderers{};
  Handle<SceneObject> _glovesLeft{};
  Handle<SceneObject> _glovesRight{};
  std::vector<Handle<ParticleSystem>> _boksorUltiFX{};
  Handle<AudioSource> _handHitSFX_01{};
  Handle<AudioSource> _handHitSFX_02{};
  Handle<AudioSource> _flameSFX{};
  float _glovesScaleChangeTime = 0.25f;
  float _glovesUltiScale = 1.6f;
  /// The glove weapon's attack speed and punch damage, changed by the amounts given.
  std::function<void(float attackSpeed, int attackDamage)> ChangeGloves{};
};

class Ulti_Boxer final : public UltiBase, public Designed<UltiBoxerDesign> {
 public:
  ServerRpc<> PlayUltiAttackServerRpc{this, "PlayUltiAttackServerRpc", &Ulti_Boxer::OnPlayUltiAttackServer,
                                      RpcSender::Anyone};
  ClientRpc<> PlayUltiAttackClientRpc{this, "PlayUltiAttackClientRpc", &Ulti_Boxer::OnPlayUltiAttackClient};

  static constexpr float GlowAlpha = 0.2f;

  Ulti_Boxer() : UltiBase(WeaponType::Boxer, UltiInputType::Button) {}

  /// Buffs running now.
  [[nodiscard]] int ActiveBuffs() const { return _activeBuffs; }

  void OnUltiFingerDown() override;
  void OnUltiFingerMove() override {}
  void OnUltiFingerUp() override {}
  /// The rage animation's moment: the buff starts.
  void OnUltiBegin();

 protected:
  void Awake() override;
  [[nodiscard]] float RecordCooldown() const override { return Records().Data_Ulti_Boxer.UltiCooldown; }

 private:
  void OnPlayUltiAttackServer();
  void OnPlayUltiAttackClient();
  void PlayRage();
  void Expire(float speed, float attackSpeed, int damage);
  void ScaleGloves(float scale);
  void FadeGlow(float alpha);
  Routine ExpireAfter(float seconds, float speed, float attackSpeed, int damage);

  int _activeBuffs = 0;
};

}  // namespace Gearvolt
