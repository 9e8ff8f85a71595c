/*
 * A release becomes a punch on the owner at once and is then shown to the other peers through the
 * server. OnFingerUp marks the glove busy with _isCooldownWaiting, and OnAttackEnd frees it when
 * the animation's end event arrives. The damage is not dealt here but in the shared melee code,
 * from the animation's begin event.
 */
#include "game/Arena/Combat/Weapons/Boxer.h"

#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

const int AttackState = Animator::Hash("Attack");
const int IsAttackingFlag = Animator::Hash("IsAttacking");

}  // namespace

void Boxer::OnFingerDown() {
  if (_carrier && _carrier->IsAI()) StartRoutine(LetGoLater());
}

void Boxer::OnFingerUp() {
  if (IsFrozen || _isCooldownWaiting || !IsThereAnyAvailableProjectile) return;
  if (!PassesOwnerTest()) return;
  ReadTuning();
  if (_meleeAnimator) _meleeAnimator->SetBool(IsAttackingFlag, true);
  PlayPunch();
  if (_weaponHandler) RefillBar();
  // Free again when the punch's animation ends.
  _isCooldownWaiting = true;
  if (IsServer()) {
    PlayAttackAnimationClientRpc();
  } else {
    PlayAttackAnimationServerRpc();
  }
}

void Boxer::PlayPunch() {
  if (_meleeAnimator) _meleeAnimator->Play(AttackState, -1, 0.0f);
  if (_swingSFX) _swingSFX->Play();
}

void Boxer::RefillBar() {
  Slider* bar = _weaponHandler->_ammoSlider.Get();
  if (!bar) return;
  const float seconds = _meleeAnimator ? _meleeAnimator->CurrentState(0).Length : 0.5f;
  // An earlier fill still running would keep writing to the same slider, so it is stopped before
  // the bar drops to zero.
  Tweens::Kill(*bar);
  bar->SetValue(0.0f);
  Tweens::SliderValue(
      *bar, [bar] { return bar->Value(); }, [bar](float value) { bar->SetValue(value); }, 1.0f, seconds)
      .SetEase(Ease::Linear);
}

void Boxer::OnAttackEnd() {
  if (_meleeAnimator) _meleeAnimator->SetBool(IsAttackingFlag, false);
  _isCooldownWaiting = false;
}

void Boxer::OnPlayAttackServer() {
  if (FromOwner()) PlayAttackAnimationClientRpc();
}

void Boxer::OnPlayAttackClient() {
  // The owner punched already in OnFingerUp. Remote peers only play the punch and leave
  // _isCooldownWaiting alone, since it paces the owner.
  if (!PassesOwnerTest()) PlayPunch();
}

}  // namespace Gearvolt
