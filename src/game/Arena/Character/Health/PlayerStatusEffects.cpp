// Frost, burn, push, healing and the built-in regeneration of a robot's health.

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/CombatRules.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Feedback/Settings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/Material.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/CharacterController.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

constexpr float RegenerationPause = 4.0f;
constexpr float RegenerationStep = 0.75f;
constexpr int RegenerationPercent = 15;

// Widens by sign extension, so a negative id keeps its identity: 3 stays 3, -1 becomes the largest
// 64-bit value, and casting that back to int gives -1 again.
std::uint64_t FrostedId(int uniqueId) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(uniqueId)); }

}  // namespace

void PlayerHealthHandler::Frost(int hitterUniqueId) {
  _frostHitterID = hitterUniqueId;
  TakeDamage(_frostHitDamage, hitterUniqueId);
  // Only the server's copy of a shot decides a frost; the server tells every peer at once,
  // and a server that is no client, which hears no broadcast, freezes its own copy too.
  if (IsServer()) FrostClientRpc();
  if (IsServer() && !IsClient()) OnFrost();
}

void PlayerHealthHandler::OnFrostRequest() {
  // FrostServerRpc accepts any sender, so a request that did not come from the server is dropped
  // here without a reply.
  if (CombatRules::IsFromServer(RpcSenderId())) FrostClientRpc();
}

// A repeated frost restarts the count instead of adding to it: frozen again after 2.0 seconds, the
// robot thaws 2.3 seconds from then, at 4.3.
void PlayerHealthHandler::OnFrost() {
  if (SceneObject* cube = _frostCube.Get()) cube->SetActive(true);
  FadeFrostCube(0.75f, nullptr);
  GameEvents::OnPlayerFrosted.Raise(FrostedId(UniqueId()), true);
  PlayClip(_frostInAudioClip);
  _frostedTimer = 0.0f;
  _isFrosted = true;
}

void PlayerHealthHandler::Thaw(float seconds) {
  if (!_isFrosted) return;
  _frostedTimer += seconds;
  if (_frostedTimer < FrostSeconds) return;
  // The cube stays active until the fade ends, since hiding it now would cut the fade off. The
  // event that reports the end of the frost waits for the same moment.
  FadeFrostCube(0.0f, [this] {
    PlayClip(_frostOutAudioClip);
    if (SceneObject* cube = _frostCube.Get()) cube->SetActive(false);
    GameEvents::OnPlayerFrosted.Raise(FrostedId(UniqueId()), false);
  });
  _frostedTimer = 0.0f;
  // Makes the next call return at the guard; otherwise a later call would start the fade again.
  _isFrosted = false;
}

// Moves the cube's alpha from its present value to the given one, so a frost that lands in
// mid-thaw continues without a jump. An empty done is allowed and means that nothing follows the
// fade.
void PlayerHealthHandler::FadeFrostCube(float alpha, std::function<void()> done) {
  // The fade belongs to this handler, so a new frost can cut the thaw short.
  Tweens::Kill(*this);
  // The lambdas hold a raw pointer, which the _frostCubeMaterial member must keep alive while the
  // fade runs. Without a material the fade is still created with done attached, so hiding the cube
  // does not depend on one.
  Material* material = _frostCubeMaterial.get();
  auto get = [material] { return material ? material->BaseColor.A : 0.0f; };
  auto set = [material](float value) {
    if (material) material->BaseColor.A = value;
  };
  Tween fade = Tweens::Fade(*this, get, set, alpha, FrostFadeSeconds);
  if (done) fade.OnComplete(std::move(done));
}

void PlayerHealthHandler::PlayClip(const std::shared_ptr<AudioClip>& clip) {
  if (_audioSource && clip) _audioSource->PlayOneShot(clip, Settings::SFX_Volume);
}

// A new burn replaces the old one and starts with a full set of ticks. Relit after 4 seconds, a
// robot that has taken 2 ticks takes 5 more, not the 3 that were left.
void PlayerHealthHandler::Burn(int hitterUniqueId) {
  _burnHitterID = hitterUniqueId;
  if (_burnEnumerator) StopRoutine(_burnEnumerator);
  _burnEnumerator = StartRoutine(BurnRoutine());
}

Routine PlayerHealthHandler::BurnRoutine() {
  for (int tick = 0; static_cast<float>(tick) < _burnEffectCount; ++tick) {
    // Waiting comes first, so the fire does nothing at once: with 5 ticks the damage falls at 1.6,
    // 3.2, 4.8, 6.4 and 8.0 seconds.
    co_await Seconds(BurnTickSeconds);
    TakeDamage(_burnHitDamage, _burnHitterID);
    // Checked after the damage, because this very tick may kill; a dead robot gets no more ticks
    // and no flames.
    if (_isDead) co_return;
    if (IsServer()) BurnEffectClientRpc();
  }
}

void PlayerHealthHandler::OnBurnRequest() {
  if (CombatRules::IsFromServer(RpcSenderId())) BurnEffectClientRpc();
}

void PlayerHealthHandler::OnBurnEffect() {
  if (ParticleSystem* flames = _burningVFX.Get()) flames->Play();
}

void PlayerHealthHandler::ApplyPushForce(float pushForce, Vector3 pushDirection) {
  _pushForce = pushForce;
  _pushDirection = pushDirection;
  // Stopping the old routine also drops its pending re-enable, so the controller returns only
  // after the latest push: pushes at 0 and 0.2 seconds keep it off until 0.55.
  if (_pushForceEnumerator) StopRoutine(_pushForceEnumerator);
  _pushForceEnumerator = StartRoutine(PushRoutine());
}

Routine PlayerHealthHandler::PushRoutine() {
  // A robot without an identity counts as human. A bot's controller is already off and must stay
  // so, hence both switches below skip it.
  const bool human = !(_identity && _identity->IsAI());
  if (human && _characterController) _characterController->SetEnabled(false);
  if (_rigidbody) _rigidbody->AddForce(_pushDirection * _pushForce * GetWorld().Time().DeltaTime, ForceMode::Impulse);
  co_await Seconds(_stunDelay);
  if (human && _characterController) _characterController->SetEnabled(true);
}

void PlayerHealthHandler::HealWithPercentage(int percentageAmount) {
  if (!IsServer() || _isDead) return;
  // The fraction is cut off: 5 percent of 130 is 6.5 and heals 6, and a share below one point
  // heals nothing. The clamp keeps the sum from passing MaxHealth.
  const int amount = static_cast<int>(static_cast<float>(percentageAmount * MaxHealth) * 0.01f);
  CurrentHealthSync = std::clamp(Health() + amount, 0, MaxHealth);
}

// Heals in steps once the pause has passed. Unlike HealWithPercentage it does not check IsServer,
// so call it only on the peer that may write CurrentHealthSync.
void PlayerHealthHandler::Regenerate(float seconds) {
  if (Health() >= MaxHealth || _isDead) return;
  if (_heableCooldownTimer >= RegenerationPause) {
    if (_healTimer >= RegenerationStep) {
      _healTimer = 0.0f;
      // With a MaxHealth of 200 a step gives 30, so a robot at 150 goes to 180 and then, through
      // the clamp, to 200.
      const int amount = static_cast<int>(static_cast<float>(MaxHealth * RegenerationPercent) * 0.01f);
      CurrentHealthSync = std::clamp(Health() + amount, 0, MaxHealth);
    }
    _healTimer += seconds;
  }
  _heableCooldownTimer += seconds;
}

}  // namespace Gearvolt
