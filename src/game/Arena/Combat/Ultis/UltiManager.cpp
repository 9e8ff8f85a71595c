/*
 * Connects one robot's ultis to its spawn, to the touch control and to the ready light. Awake
 * gathers the ultis and the robot's parts, and OnNetworkSpawn relies on them to hand out the owner
 * and, for the local player, to run SetUpLocalPlayer. From then on touches go down to the current
 * ulti, while its refresh and play events come back up to fade the indicators. PlayerManager holds
 * the remaining cool-down between one life and the next, written in OnDead and read during set-up.
 */
#include "game/Arena/Combat/Ultis/UltiManager.h"

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Ultis/UltiBase.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Match/PlayerManager.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {
namespace {

constexpr float IndicatorFadeSeconds = 0.4f;

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (SceneObject* target = object.Get()) target->SetActive(active);
}

void ShowImage(const Handle<Image>& image, bool shown) {
  if (Image* target = image.Get()) target->Object().SetActive(shown);
}

}  // namespace

void UltiManager::Awake() {
  _allUlties = Object().GetAllInChildren<UltiBase>(true);
  _identity = Get<NetworkIdentity>();
  _healthHandler = Get<PlayerHealthHandler>();
}

void UltiManager::OnNetworkSpawn() {
  if (!_identity) return;
  const auto* carrier = Get<IWeaponCarrier>();
  // A robot without a weapon carrier gets an empty list, so its ulti has no colliders to ignore.
  std::vector<Collider*> colliders = carrier ? carrier->OwnColliders() : std::vector<Collider*>{};
  for (UltiBase* ulti : _allUlties) {
    if (ulti->GetWeaponType() == _identity->Record().Weapon) ulti->SetOwner(*_identity, colliders);
  }
  if (_identity->IsLocalPlayer()) SetUpLocalPlayer();
}

void UltiManager::SetUpLocalPlayer() {
  FadeIndicators(0.0f);
  const WeaponType weapon = _identity->Record().Weapon;
  _currentUlti = nullptr;
  // There is no break: if several ultis share the weapon, the last in the list is kept. With none,
  // _currentUlti stays null, which the touch handlers check before they forward anything.
  for (UltiBase* ulti : _allUlties) {
    if (ulti->GetWeaponType() != weapon) continue;
    _currentUlti = ulti;
  }
  if (!_currentUlti) return;
  // In place before any countdown can end, so one that ends at once still lights the control.
  Listen(_currentUlti->OnUltiRefresh, &UltiManager::OnRefresh);
  Listen(_currentUlti->OnUltiPlay, &UltiManager::OnPlay);
  if (_healthHandler) Listen(_healthHandler->OnDead, &UltiManager::OnDead);
  const bool stick = _currentUlti->GetInputType() == UltiInputType::Joystick;
  const auto* carrier = Get<IWeaponCarrier>();
  _currentUlti->Initialize(stick ? _ultiJoystickImage.Get() : _ultiButtonImage.Get(), _identity->GetUniqueID(),
                           *_identity, carrier ? carrier->OwnColliders() : std::vector<Collider*>{});
  const auto index = static_cast<std::size_t>(weapon);
  // A weapon kind beyond the end of the icon list leaves the labels as they are.
  if (index < _icons.size()) InitializeUltiButtonView(_icons[index]);
  // Has to follow Initialize, which starts a full cool-down that this replaces. The first set-up
  // only raises the flag and keeps the full countdown; a later one, after a death with 7 seconds
  // left, charges over those 7.
  if (PlayerManager::IsLocalPlayerUltiInitialized) {
    _currentUlti->ApplyRemaningUltiCooldown(PlayerManager::LocalPlayerRemaningUltiCooldown);
  } else {
    PlayerManager::IsLocalPlayerUltiInitialized = true;
  }
  SetActive(_ultiJoystick, stick);
  SetActive(_pnlUltiJoystick, stick);
  SetActive(_ultiButton, !stick);
  Instance = this;
}

void UltiManager::OnUltiFingerDown() {
  if (!_currentUlti) return;
  _currentUlti->OnUltiFingerDown();
  ShowImage(_ultiJoystickImageBack, false);
}

void UltiManager::OnUltiFingerMove() {
  if (_currentUlti) _currentUlti->OnUltiFingerMove();
}

void UltiManager::OnUltiFingerUp() {
  if (!_currentUlti) return;
  _currentUlti->OnUltiFingerUp();
  ShowImage(_ultiJoystickImageBack, true);
}

void UltiManager::OnUltiFingerCancel() {
  if (!_currentUlti) return;
  _currentUlti->OnUltiFingerCancel();
  ShowImage(_ultiJoystickImageBack, true);
}

void UltiManager::InitializeUltiButtonView(const std::string& icon) {
  for (const Handle<Label>& label : _iconLabels) {
    if (Label* target = label.Get()) target->Text = icon;
  }
}

void UltiManager::OnDead() {
  if (_currentUlti) PlayerManager::LocalPlayerRemaningUltiCooldown = _currentUlti->GetRemainingCooldown();
}

void UltiManager::FadeIndicators(float alpha) {
  for (const Handle<Image>& indicator : {_ultiJoystickReadyIndicatorImage, _ultiButtonReadyIndicatorImage}) {
    Image* image = indicator.Get();
    if (!image) continue;
    // Ends a fade still running on this image, or two tweens would write the same alpha, as when a
    // use comes within 0.4 seconds of the refresh.
    Tweens::Kill(*image);
    Tweens::Fade(
        *image, [image] { return image->Look.Face.A; }, [image](float a) { image->Look.Face.A = a; }, alpha,
        IndicatorFadeSeconds);
  }
}

void UltiManager::OnRefresh() {
  _onUltiCooldownRefresh.Invoke();
  FadeIndicators(1.0f);
}

void UltiManager::OnPlay() {
  _onUltiPlay.Invoke();
  FadeIndicators(0.0f);
}

}  // namespace Gearvolt
