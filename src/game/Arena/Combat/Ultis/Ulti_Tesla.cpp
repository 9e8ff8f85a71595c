/*
 * Plays the beam pose on the owner's device at once and on the other peers by way of the server,
 * while a routine holds the cool-down back until the beam's time is over.
 */
#include "game/Arena/Combat/Ultis/Ulti_Tesla.h"

#include "platform/Animation/Animator.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void Ulti_Tesla::OnUltiFingerDown() {
  if (!IsUltiAvailable || !IsOwnerDevice()) return;
  OnUltiPlay.Raise();
  StartRoutine(ChargeAfterBeam());
  PlayBeam();
  PlayAnimationOnServerRpc();
}

Routine Ulti_Tesla::ChargeAfterBeam() {
  // Cleared before the wait, so OnUltiFingerDown turns away a press made while the beam still
  // burns.
  IsUltiAvailable = false;
  co_await Seconds(Duration());
  StartCooldownTimer();
}

void Ulti_Tesla::OnPlayAnimationServer() {
  if (!AcceptUse()) return;
  PlayAnimationOnClientRpc();
  // A host's own robot already holds the beam.
  if (!IsOwnerDevice()) PlayBeam();
}

void Ulti_Tesla::OnPlayAnimationClient() {
  if (IsOwnerDevice() || IsServer()) return;
  PlayBeam();
}

void Ulti_Tesla::PlayBeam() {
  if (Animator* animator = _teslaAnimator.Get()) animator->Play("Attack_Hold_Ulti");
}

}  // namespace Gearvolt
