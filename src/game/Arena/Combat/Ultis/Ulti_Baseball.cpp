/*
 * Runs a timed spin that starts at once on the owner's device and is then repeated on the other
 * peers. A client's press goes to the server, which checks it with AcceptUse, begins its own spin
 * and tells the clients; a host skips the request and tells them directly. Each peer ends the spin
 * with its own timer, but only the server starts and stops the hit box controller.
 */
#include "game/Arena/Combat/Ultis/Ulti_Baseball.h"

#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Combat/Ultis/BaseballUltiHitBox.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {
namespace {

constexpr float FireControlFadeSeconds = 0.3f;
constexpr float LockedFireControlAlpha = 0.3f;

}  // namespace

void Ulti_Baseball::Awake() {
  UltiBase::Awake();
  _ultiHitBoxController = Object().GetInChildren<BaseballUltiHitBox>(true);
  if (const PlayerIdentity* identity = Identity()) {
    _upperBodyController = identity->Object().Get<CharacterUpperBodyController>();
  }
  // Kept because Update turns the part from wherever it stands; OnUltiEnd returns it to this
  // rotation however far it has spun.
  if (SceneObject* spinner = _rotatableTransform.Get()) _restRotation = spinner->GetTransform().LocalRotation();
}

void Ulti_Baseball::OnUltiFingerDown() {
  if (!IsUltiAvailable || !IsOwnerDevice()) return;
  if (_upperBodyController) _upperBodyController->SetEnabled(false);
  Spend();
  OnUltiBegin();
  if (IsServer()) {
    OnFingerDownClientRpc();
  } else {
    OnFingerDownServerRpc();
  }
}

void Ulti_Baseball::OnFingerDownServer() {
  if (!AcceptUse()) return;
  OnUltiBegin();
  OnFingerDownClientRpc();
}

void Ulti_Baseball::OnFingerDownClient() {
  // The owner began at the press and the server before sending, so beginning again here would
  // start a second end timer.
  if (IsOwnerDevice() || IsServer()) return;
  OnUltiBegin();
}

void Ulti_Baseball::OnUltiBegin() {
  if (SceneObject* box = _ultiHitBox.Get()) box->SetActive(true);
  if (_ultiHitBoxController) {
    // Armed on every peer, and ahead of the server's begin, so the hits start with this use's
    // owner id, damage and interval.
    _ultiHitBoxController->Arm(OwnerId, OwnerDamage(Records().Data_Ulti_Baseball.Damage),
                               Records().Data_Ulti_Baseball.AttackInterval);
    if (IsServer()) _ultiHitBoxController->OnUltiBegin();
  }
  _isUltiActivate = true;
  if (Animator* animator = _animator.Get()) animator->Play("UltiBegin");
  if (IsOwnerDevice()) FadeFireControl(LockedFireControlAlpha, false);
  _onUltiActivate.Invoke();
  StartRoutine(EndAfter(Records().Data_Ulti_Baseball.Duration));
}

Routine Ulti_Baseball::EndAfter(float seconds) {
  co_await Seconds(seconds);
  OnUltiEnd();
}

void Ulti_Baseball::OnUltiEnd() {
  _isUltiActivate = false;
  if (_ultiHitBoxController && IsServer()) _ultiHitBoxController->OnUltiEnd();
  if (SceneObject* box = _ultiHitBox.Get()) box->SetActive(false);
  if (IsOwnerDevice()) FadeFireControl(1.0f, true);
  if (Animator* animator = _animator.Get()) animator->Play("UltiEnd");
  if (SceneObject* spinner = _rotatableTransform.Get()) spinner->GetTransform().SetLocalRotation(_restRotation);
  if (_upperBodyController) _upperBodyController->SetEnabled(true);
  _onUltiEnd.Invoke();
}

void Ulti_Baseball::Update() {
  if (!_isUltiActivate) return;
  SceneObject* spinner = _rotatableTransform.Get();
  if (!spinner) return;
  // Scaling by the frame time keeps the spin rate steady at any frame rate: a speed of 720 over
  // 0.02 seconds adds 14.4.
  const float degrees = Records().Data_Ulti_Baseball.RotateSpeed * GetWorld().Time().DeltaTime;
  Transform& part = spinner->GetTransform();
  part.SetLocalRotation(part.LocalRotation() * AngleAxis(degrees, _rotateOffset));
}

void Ulti_Baseball::OnPlayHitSFX() {
  if (IsOwnerDevice() && _ultiHitBoxController) _ultiHitBoxController->PlaySFX();
}

void Ulti_Baseball::FadeFireControl(float alpha, bool interactable) {
  CanvasGroup* group = _fireInputCanvasGroup.Get();
  if (!group) return;
  Tweens::Kill(*group);
  Tweens::Fade(
      *group, [group] { return group->Alpha; }, [group](float a) { group->Alpha = a; }, alpha, FireControlFadeSeconds);
  // Takes effect at once, while the alpha still needs 0.3 seconds to arrive.
  group->Interactable = interactable;
}

}  // namespace Gearvolt
