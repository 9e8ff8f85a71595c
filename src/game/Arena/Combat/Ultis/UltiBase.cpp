/*
 * Holds what ultis share: the owner, the cooldown with its button fill, and the check a server
 * makes before it accepts a use. Initialize sets the owner and starts the first cooldown, so an
 * ulti begins uncharged; Spend raises the play event and starts the next one. Countdown drives
 * IsUltiAvailable on this peer, while AcceptUse keeps a separate clock and does not depend on it.
 */
#include "game/Arena/Combat/Ultis/UltiBase.h"

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Combat/Ultis/UltiTuning.h"
#include "game/Data/Database.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {
namespace {

/// A server accepts the next use a little before the owner's countdown ends, so that a frame's
/// lag never drops an honest call.
constexpr float CooldownSlack = 0.8f;

const PlayerData& NoRecord() {
  static const PlayerData none;
  return none;
}

}  // namespace

void UltiBase::Awake() {
  _identity = Object().GetInParent<PlayerIdentity>();
  _ultiCooldown = RecordCooldown();
}

void UltiBase::SetOwner(PlayerIdentity& identity, std::vector<Collider*> ownerColliders) {
  _identity = &identity;
  OwnerId = identity.GetUniqueID();
  OwnerColliders = std::move(ownerColliders);
  OnOwnerSet();
}

void UltiBase::Initialize(Image* ultiButton, int ownerId, PlayerIdentity& identity,
                          std::vector<Collider*> ownerColliders) {
  SetOwner(identity, std::move(ownerColliders));
  // Comes after SetOwner, which has stored the identity's own id, so the id passed in wins.
  // OnOwnerSet has already run with the identity's id.
  OwnerId = ownerId;
  _imgUltiButton = ultiButton;
  _inputs = identity.Object().Get<DriveKit::DriveKitInputs>();
  StartCooldownTimer();
}

void UltiBase::StartCooldownTimer() {
  _ultiCooldown = UltiTuning::Cooldown(OwnerRecord(), RecordCooldown());
  // An older countdown left running would make the ulti available before the new cooldown is over.
  StopRoutine(_countdown);
  ShowCharge(0.0f, _ultiCooldown);
  _countdown = StartRoutine(Countdown(_ultiCooldown));
}

void UltiBase::ApplyRemaningUltiCooldown(float remainingCooldown) {
  StopAllRoutines();
  _ultiCooldown = UltiTuning::Cooldown(OwnerRecord(), RecordCooldown());
  // The share already charged: with a cooldown of 20 and 5 seconds remaining, the fill starts at
  // 0.75 and reaches 1 in 5 seconds. A cooldown of 0 counts as full, which avoids dividing by
  // zero.
  const float from = _ultiCooldown > 0.0f ? (_ultiCooldown - remainingCooldown) / _ultiCooldown : 1.0f;
  ShowCharge(from, remainingCooldown);
  _countdown = StartRoutine(Countdown(remainingCooldown));
}

void UltiBase::ShowCharge(float from, float seconds) {
  Image* image = _imgUltiButton.Get();
  if (!image) return;
  Tweens::Kill(*image);
  image->Look.Face.A = 1.0f;
  image->FillAmount = from;
  Tweens::Fill(
      *image, [image] { return image->FillAmount; }, [image](float fill) { image->FillAmount = fill; }, 1.0f, seconds)
      .SetEase(Ease::Linear);
}

Routine UltiBase::Countdown(float seconds) {
  IsUltiAvailable = false;
  _remainingCooldown = seconds;
  // Waits in whole seconds and updates the remaining time after each; a cooldown below 1 makes the
  // ulti available without a wait.
  for (int i = 1; static_cast<float>(i) <= seconds; ++i) {
    co_await Seconds(1.0f);
    _remainingCooldown = seconds - static_cast<float>(i);
  }
  // Listeners run before the flag changes, so they still read IsUltiAvailable as false.
  OnUltiRefresh.Raise();
  IsUltiAvailable = true;
  OnUltiCooldownRefresh();
}

bool UltiBase::IsOwnerDevice() const {
  return _identity && IsClient() && !OwnerRecord().IsAI &&
         CombatRules::IsActingPeer(OwnerRecord(), LocalClientId(), IsServer());
}

bool UltiBase::FromOwner() const {
  // Relies on the sender of the current call, so it is meant to run inside a remote call's
  // handler.
  if (_identity && CombatRules::IsFromOwner(OwnerRecord(), RpcSenderId())) return true;
  Log::Warning("Ulti call for robot {} from another client dropped", OwnerRecord().UniqueId);
  return false;
}

bool UltiBase::AcceptUse() {
  if (!FromOwner()) return false;
  const double now = GetWorld().Time().Time;
  const float cooldown = UltiTuning::Cooldown(OwnerRecord(), RecordCooldown());
  // With a cooldown of 10 seconds, a call is accepted from 8 seconds after the last accepted one.
  // Dropped calls don't move _lastAcceptedUse, so repeated early calls can't push the next use
  // back.
  if (now - _lastAcceptedUse < static_cast<double>(cooldown * CooldownSlack)) {
    Log::Warning("Ulti call for robot {} before it could charge dropped", OwnerRecord().UniqueId);
    return false;
  }
  _lastAcceptedUse = now;
  return true;
}

void UltiBase::Spend() {
  OnUltiPlay.Raise();
  StartCooldownTimer();
}

int UltiBase::OwnerDamage(int recordDamage) const {
  return _identity ? UltiTuning::DamageOn(*this, *_identity, recordDamage) : recordDamage;
}

const Data_Ulties& UltiBase::Records() const {
  static const Data_Ulties none;
  if (UltiRecords) return *UltiRecords;
  return Database::Instance ? Database::Instance->Ulties : none;
}

const PlayerData& UltiBase::OwnerRecord() const { return _identity ? _identity->Record() : NoRecord(); }

}  // namespace Gearvolt
