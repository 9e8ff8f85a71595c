/*
 * Runs the lucky wheel: one free spin, then a limited number paid for by watching ads, refilled on
 * a later day. A press uses up a spin and saves that before the wheel turns or the ad is shown; a
 * finished ad then starts the wheel. The wheel's end event leaves a pending piece, which blocks
 * further spins until it is claimed or given up. Despite its name, ClaimedSpinCountWithAd counts
 * the ad spins still left.
 */
#include "game/Progression/LuckyWheel/LuckyWheelManager.h"

#include <fmt/format.h>

#include "game/Data/Events/AdMobEvents.h"
#include "game/Data/SavedRecord.h"
#include "game/Feedback/HapticManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Scene/Routine.h"

namespace Gearvolt {
namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

DateTime Midnight(const DateTime& at) {
  // Rebuilding the time from its whole local day number drops the hours and keeps the offset.
  return DateTime::FromTicks(at.LocalDayNumber() * TimeSpan::TicksPerDay, at.OffsetMinutes());
}

}  // namespace

void LuckyWheelManager::Awake() {
  Listen(AdMobEvents::OnRewardAdCompleted, &LuckyWheelManager::OnRewardAdCompleted);
  Listen(PickerWheel::OnSpinBegin, &LuckyWheelManager::OnSpinBegin);
  Listen(PickerWheel::OnSpinEndAction, &LuckyWheelManager::OnSpinEnd);
  if (_spinButton) Listen(_spinButton->Clicked, [this] { OnSpinButtonClick(); });
  if (_buttonClaim) Listen(_buttonClaim->Clicked, [this] { OnClaimButtonClicked(); });
  if (_noThanksButton) Listen(_noThanksButton->Clicked, [this] { Forgo(); });
  if (_pickerWheel) _pickerWheel->spinDuration = static_cast<float>(_spinDuration);
  Show(_claimPanel, false);
  CheckData();
}

// Paired with OnDisable, so a panel that is switched off and on again does not gather several
// watches.
void LuckyWheelManager::OnEnable() { StartRoutine(DayWatch()); }

void LuckyWheelManager::OnDisable() { StopAllRoutines(); }

void LuckyWheelManager::CheckData() {
  const LuckyWheelData firstRun{false, 3, 3, Calendar::Now()};
  _data = SavedRecord::Read(_store, KEY_LUCKYWHEEL_DATA, firstRun);
  OnDataChanged();
}

void LuckyWheelManager::SetData(LuckyWheelData data) {
  _data = data;
  OnDataChanged();
}

// Both the free spin and all ad spins must be gone; while one ad spin is left, a new day refills
// nothing.
bool LuckyWheelManager::ResetIsDue() const {
  return _data.IsFreeSpinClaimed && _data.ClaimedSpinCountWithAd <= 0 &&
         Calendar::Now().IsLaterDayThan(_data.LastClickedDate);
}

void LuckyWheelManager::OnDataChanged() {
  // Done first so that the texts, buttons and saved record below all show the refilled state. It
  // clears IsFreeSpinClaimed, so ResetIsDue turns false and DayWatch does not save again every
  // second.
  if (ResetIsDue()) _data = {false, _data.MaxSpinCountWithAd, _data.MaxSpinCountWithAd, DateTime()};
  const int left = _data.ClaimedSpinCountWithAd;
  if (_txtRemainingSpinInfo) {
    _txtRemainingSpinInfo->Text = !_data.IsFreeSpinClaimed ? "FREE SPIN"
                                  : left > 0               ? fmt::format("{} / {}", left, _data.MaxSpinCountWithAd)
                                                           : "No More \n Spins Today";
  }
  RefreshButtons();
  SavedRecord::Write(_store, KEY_LUCKYWHEEL_DATA, _data);
  _store.Flush();
}

void LuckyWheelManager::RefreshButtons() {
  const int left = _data.ClaimedSpinCountWithAd;
  // With no AdReady set, ads count as not ready and only the free spin can be used.
  const bool ready = AdReady && AdReady();
  const bool canSpin = !_data.IsFreeSpinClaimed || (left > 0 && ready);
  // PendingPrize is tested for presence, not amount, so a piece worth 0 blocks the button too.
  if (_spinButton) _spinButton->Interactable = canSpin && !_wheelSpinning && !PendingPrize();
  if (_btnLuckyWheelPanel) _btnLuckyWheelPanel->Interactable = !_data.IsFreeSpinClaimed || left > 0;
  Show(_imgAdIcon, _data.IsFreeSpinClaimed && left > 0);
}

void LuckyWheelManager::OnSpinButtonClick() {
  if (_wheelSpinning || PendingPrize()) return;
  if (!_data.IsFreeSpinClaimed) {
    _data.IsFreeSpinClaimed = true;
    OnDataChanged();
    if (_pickerWheel) _pickerWheel->Spin();
    return;
  }
  if (_data.ClaimedSpinCountWithAd <= 0) return;
  // The day is stamped when the last ad spin goes, 1 to 0, and ResetIsDue measures from it.
  if (--_data.ClaimedSpinCountWithAd == 0) _data.LastClickedDate = Midnight(Calendar::Now());
  OnDataChanged();
  if (Offers) Offers->LogEvent("ad_click_luckyWheelClick");
  // Counted before the ad is shown, so a completion that arrives during the call already finds the
  // spin owed.
  ++_spinsOwed;
  if (ShowAd) ShowAd(RewardAdType::LuckyWheel);
}

void LuckyWheelManager::OnRewardAdCompleted(RewardAdType type) {
  if (type != RewardAdType::LuckyWheel || _spinsOwed <= 0 || !_data.IsFreeSpinClaimed) return;
  --_spinsOwed;  // an ad spins the wheel only when a press paid for it
  if (_pickerWheel) _pickerWheel->Spin();
}

void LuckyWheelManager::OnSpinBegin() {
  Show(_claimPanel, false);
  if (_noThanksButton) _noThanksButton->Interactable = false;
  _wheelSpinning = true;
  RefreshButtons();
}

void LuckyWheelManager::OnSpinEnd(const WheelPiece& piece) {
  _wheelSpinning = false;
  // Keeps the prize until OnClaimButtonClicked pays it or Forgo drops it.
  _wheelPiece = piece;
  Show(_claimPanel, true);
  if (piece.Amount >= 100) HapticManager::MediumFeedback();
  if (_claimItemInfo) _claimItemInfo->Text = fmt::format("+{} {}", piece.Amount, piece.Label);
  if (_noThanksButton) _noThanksButton->Interactable = true;
  RefreshButtons();
}

std::optional<int> LuckyWheelManager::PendingPrize() const {
  return _wheelPiece ? std::optional<int>(_wheelPiece->Amount) : std::nullopt;
}

void LuckyWheelManager::OnClaimButtonClicked() {
  Show(_claimPanel, false);
  if (!_wheelPiece) return;
  // The amount is copied out because the reset destroys the piece. Resetting before paying means a
  // second click finds nothing to pay.
  const int prize = _wheelPiece->Amount;
  _wheelPiece.reset();  // paid once per spin
  if (UserWalletManager::HasInstance())
    UserWalletManager::Instance->SetCoin(UserWalletManager::Instance->Coin() + prize);
  RefreshButtons();
}

void LuckyWheelManager::Forgo() {
  Show(_claimPanel, false);
  _wheelPiece.reset();
  RefreshButtons();
}

Routine LuckyWheelManager::DayWatch() {
  while (true) {
    if (ResetIsDue()) OnDataChanged();
    // Ad readiness can change without any event here, so the buttons are checked again each
    // second.
    RefreshButtons();
    co_await RealSeconds(1.0f);
  }
}

}  // namespace Gearvolt
