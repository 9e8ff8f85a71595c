/*
 * Plays a swing as two animation states, hold on the press and release on letting go, and has the
 * other peers replay them. The acting peer plays each state at once, and the client handler skips
 * it so that nothing restarts when the announcement comes back.
 */
#include "game/Arena/Combat/Weapons/Baseball.h"

#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"

namespace Gearvolt {
namespace {

const int HoldState = Animator::Hash("Attack_Hold");
const int ReleaseState = Animator::Hash("Attack_Release");

bool IsSwingState(int state) { return state == HoldState || state == ReleaseState; }

}  // namespace

void Baseball::Announce(int state) {
  // The server can broadcast directly; a client has to ask it, and the request is checked there.
  if (IsServer()) {
    AnimationSyncClientRpc(state);
  } else {
    AnimationSyncServerRpc(state);
  }
}

void Baseball::OnFingerDown() {
  if (!PassesOwnerTest() || _isCooldownWaiting || !IsThereAnyAvailableProjectile) return;
  _isFingerDown = true;
  if (_meleeAnimator) _meleeAnimator->Play(HoldState, -1, 0.0f);
  Announce(HoldState);
  StartRoutine(LetGoLater());
}

void Baseball::OnFingerUp() {
  // The press flag is cleared after a swing, so a second release for the same press does nothing.
  if (IsFrozen || _isCooldownWaiting || !IsThereAnyAvailableProjectile || !_isFingerDown) return;
  if (!PassesOwnerTest()) return;
  ReadTuning();
  if (_meleeAnimator) _meleeAnimator->Play(ReleaseState, -1, 0.0f);
  if (_swingSFX) _swingSFX->Play();
  Announce(ReleaseState);
  // Free again when the swing's animation ends.
  _isCooldownWaiting = true;
  _isFingerDown = false;
}

void Baseball::OnAnimationSyncServer(int animationID) {
  // Passes on only the two swing states, so no other animation id is relayed.
  if (FromOwner() && IsSwingState(animationID)) AnimationSyncClientRpc(animationID);
}

void Baseball::OnAnimationSyncClient(int animationID) {
  if (PassesOwnerTest() || !IsSwingState(animationID)) return;
  if (_meleeAnimator) _meleeAnimator->Play(animationID, -1, 0.0f);
  if (animationID == ReleaseState && _swingSFX) _swingSFX->Play();
}

}  // namespace Gearvolt
