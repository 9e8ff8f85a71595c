/*
 * Runs the life of one equipment use: a click locks the item, starts its cooldown and passes the
 * use to the manager, and Act begins the action and schedules its end. The cooldown belongs to the
 * clicked item alone, while Act can run on any peer. Items add their own effect through the begin
 * and end hooks.
 */
#include "game/Arena/Combat/Equipment/EquipmentBase.h"

#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Equipment/EquipmentManager.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Feedback/Settings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {
namespace {

constexpr float CoolingAlpha = 0.25f;
constexpr float SqueezeScale = 0.8f;
constexpr float SqueezeSeconds = 0.2f;

}  // namespace

void EquipmentBase::Awake() {
  _manager = Object().GetInParent<EquipmentManager>();
  playerIdentity = Object().GetInParent<NetworkIdentity>();
  // The robot's parts are looked up on its root, where the identity sits; without an identity the
  // item searches its own object.
  SceneObject& robot = playerIdentity ? playerIdentity->Object() : Object();
  healthHandler = robot.Get<PlayerHealthHandler>();
  thirdPersonController = robot.Get<DriveKit::ThirdPersonController>();
  weaponHandler = robot.Get<WeaponHandler>();
}

const Data_Equipment* EquipmentBase::Tables() const { return _manager ? _manager->Tables : nullptr; }

void EquipmentBase::SetIsCooldownWaiting(bool waiting) {
  _isCooldownWaiting = waiting;
  if (Button* button = _clickButton.Get()) button->Interactable = !waiting;
}

void EquipmentBase::Initialize(Button& clickButton, Label& iconImage, Image* cooldownFill) {
  _clickButton = &clickButton;
  IconImg = &iconImage;
  _cooldownFill = cooldownFill;
  iconImage.Text = _equipmentSprite;
  iconImage.Tint = _iconColor;
  if (cooldownFill) cooldownFill->FillAmount = 1.0f;
  OnInitialize();
}

void EquipmentBase::OnActionButtonClick() {
  if (_isCooldownWaiting) return;
  // Locked before the manager is called, so a second click cannot send another use during the
  // cooldown.
  SetIsCooldownWaiting(true);
  StartCooldown();
  if (_manager) _manager->Use(*this);
}

void EquipmentBase::Act(const EquipmentUse& use) {
  // Counts overlapping actions: with two running, the first end lowers the count to 1 and the
  // effect stays; the second reaches 0 and hides it.
  ++_running;
  OnActionBegin(use);
  ShowAction(true);
  OnActionBegun.Raise(use);
  // The duration is fixed here from the use's level, and the routine keeps its own copy of the
  // use, so begin and end get the same values.
  StartRoutine(EndAfter(use, DurationAt(use.Level)));
}

Routine EquipmentBase::EndAfter(EquipmentUse use, float seconds) {
  co_await Seconds(seconds);
  OnActionEnd(use);
  if (--_running == 0) ShowAction(false);
}

void EquipmentBase::ShowAction(bool shown) {
  if (SceneObject* effect = _actionFX.Get()) effect->SetActive(shown);
  AudioSource* voice = _actionSFX.Get();
  if (shown && voice && _actionClip) voice->PlayOneShot(_actionClip, Settings::SFX_Volume);
}

/// The icon dims at once and the ring fills over the cooldown; when it is full the item is ready
/// again and the icon gives a short squeeze.
void EquipmentBase::StartCooldown() {
  // Stops this item's earlier tween, so that two do not fill the same ring.
  Tweens::Kill(*this);
  if (Label* icon = IconImg.Get()) icon->Tint.A = CoolingAlpha;
  Image* fill = _cooldownFill.Get();
  if (fill) fill->FillAmount = 0.0f;
  // A handle rather than the raw pointer, since the ring may be gone before the tween ends. With
  // no ring the tween still runs and times the cooldown.
  const Handle<Image> ring = fill;
  Tweens::To<float>(
      *this, [ring] { return ring ? ring->FillAmount : 0.0f; },
      [ring](float value) {
        if (ring) ring->FillAmount = value;
      },
      1.0f, CooldownTime)
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        // Unlocked before the icon is checked, so an item without an icon becomes ready too.
        SetIsCooldownWaiting(false);
        OnCooldownCompleted();
        Label* icon = IconImg.Get();
        if (!icon) return;
        icon->Tint.A = 1.0f;
        Tweens::Scale(icon->GetTransform(), SqueezeScale, SqueezeSeconds)
            .SetEase(Ease::OutCubic)
            .SetLoops(2, LoopType::Yoyo);
      });
}

}  // namespace Gearvolt
