/*
 * Turns a press into a rage animation, and the animation's event into a timed buff. PlayRage runs
 * on the owner's device, on the server once it accepts the use, and then on the other peers;
 * OnUltiBegin applies the changes and starts the routine that leads to Expire. The amounts travel
 * through that routine as arguments, not as shared fields, so each buff takes off what it put on.
 */
#include "game/Arena/Combat/Ultis/Ulti_Boxer.h"

#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/Material.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

constexpr float GlowFadeSeconds = 0.5f;

void PlaySound(const Handle<AudioSource>& source) {
  if (AudioSource* target = source.Get()) target->Play();
}

}  // namespace

void Ulti_Boxer::Awake() {
  UltiBase::Awake();
  Animator* animator = _animator.Get();
  if (!animator) return;
  // A clip lacking this event would play without starting the buff, since PlayRage starts it
  // directly only when there is no animator.
  animator->On("OnBoxerUltiActive", [this](const AnimationEvent&) { OnUltiBegin(); });
  animator->On("PlayClip1", [this](const AnimationEvent&) { PlaySound(_handHitSFX_01); });
  animator->On("PlayClip2", [this](const AnimationEvent&) { PlaySound(_handHitSFX_02); });
  animator->On("PlayClip3", [this](const AnimationEvent&) { PlaySound(_flameSFX); });
}

void Ulti_Boxer::OnUltiFingerDown() {
  if (!IsUltiAvailable || !IsOwnerDevice()) return;
  Spend();
  // A host skips this because the server handler plays the rage there, and both together would
  // start two buffs for one press. A plain client plays at once, without waiting for the server.
  if (!IsServer()) PlayRage();
  PlayUltiAttackServerRpc();
}

void Ulti_Boxer::OnPlayUltiAttackServer() {
  if (!AcceptUse()) return;
  PlayRage();
  PlayUltiAttackClientRpc();
}

void Ulti_Boxer::OnPlayUltiAttackClient() {
  if (IsOwnerDevice() || IsServer()) return;
  PlayRage();
}

void Ulti_Boxer::PlayRage() {
  if (Animator* animator = _animator.Get()) {
    animator->Play("UltiAttack");
  } else {
    OnUltiBegin();
  }
}

void Ulti_Boxer::OnUltiBegin() {
  const Data_Ulti_Boxer& record = Records().Data_Ulti_Boxer;
  const int damage = OwnerDamage(record.DamageIncrease);
  FadeGlow(GlowAlpha);
  ScaleGloves(_glovesUltiScale);
  for (const Handle<ParticleSystem>& flame : _boksorUltiFX) {
    if (ParticleSystem* system = flame.Get()) system->Play();
  }
  auto* drive = Identity() ? Identity()->Object().Get<DriveKit::ThirdPersonController>() : nullptr;
  if (drive) drive->ChangeUltiSpeed(record.MovementSpeedIncrease);
  if (ChangeGloves) ChangeGloves(record.AttackSpeedIncrease, damage);
  ++_activeBuffs;
  // Without a drive controller no speed was added, so zero is handed on and Expire takes nothing
  // off, even if it finds one by then. Two overlapping buffs of speed 2 go from 0 to 2 to 4, then
  // back through 2 to 0.
  StartRoutine(
      ExpireAfter(record.Duration, drive ? record.MovementSpeedIncrease : 0.0f, record.AttackSpeedIncrease, damage));
}

Routine Ulti_Boxer::ExpireAfter(float seconds, float speed, float attackSpeed, int damage) {
  co_await Seconds(seconds);
  Expire(speed, attackSpeed, damage);
}

void Ulti_Boxer::Expire(float speed, float attackSpeed, int damage) {
  if (ChangeGloves) ChangeGloves(0.0f, -damage);
  auto* drive = Identity() ? Identity()->Object().Get<DriveKit::ThirdPersonController>() : nullptr;
  if (drive) drive->ChangeUltiSpeed(-speed);
  if (ChangeGloves) ChangeGloves(-attackSpeed, 0);
  --_activeBuffs;
  ScaleGloves(1.0f);
  FadeGlow(0.0f);
  for (const Handle<ParticleSystem>& flame : _boksorUltiFX) {
    if (ParticleSystem* system = flame.Get()) system->Stop();
  }
}

void Ulti_Boxer::ScaleGloves(float scale) {
  for (const Handle<SceneObject>& glove : {_glovesLeft, _glovesRight}) {
    SceneObject* target = glove.Get();
    if (!target) continue;
    Tweens::Kill(target->GetTransform());
    Tweens::Scale(target->GetTransform(), scale, _glovesScaleChangeTime);
  }
}

void Ulti_Boxer::FadeGlow(float alpha) {
  for (const Handle<MeshRenderer>& renderer : _boxerRenderers) {
    MeshRenderer* target = renderer.Get();
    if (!target || !target->SharedMaterial()) continue;
    // The tween's callbacks hold this shared pointer, so the material lives through the fade even
    // if the renderer lets go of it.
    std::shared_ptr<Material> material = target->SharedMaterial();
    Tweens::Kill(*target);
    Tweens::Fade(
        *target, [material] { return material->BaseColor.A; }, [material](float a) { material->BaseColor.A = a; },
        alpha, GlowFadeSeconds);
  }
}

}  // namespace Gearvolt
