/*
 * Turns a click into a payout by GameEndPrizeManager or into a rewarded video, then raises
 * Claimed. A plain button listens to its click alone; the ad button also follows the ad state,
 * which decides whether it can be pressed.
 */
#include "game/Arena/Match/Result/Button_TryClaimReward.h"

#include <fmt/format.h>

#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Data/Events/GameEvents.h"

namespace Gearvolt {

void Button_TryClaimReward::Awake() {
  _button = Get<Button>();
  if (Button* button = _button.Get()) Listen(button->Clicked, &Button_TryClaimReward::TryClaimReward);
  if (!_isRewardAd) return;
  if (_ads.StateChanged) Listen(*_ads.StateChanged, &Button_TryClaimReward::CheckAvailableAdState);
  Listen(GameEvents::OnGameOver, &Button_TryClaimReward::OnGameOver);
}

void Button_TryClaimReward::OnEnable() {
  // Brings state and label up to date when the button is shown after the game over event has
  // passed.
  if (_isRewardAd) OnGameOver();
}

void Button_TryClaimReward::OnGameOver() {
  if (Button* button = _button.Get()) button->Interactable = AdReady();
  const GameEndPrizeManager* prize = GameEndPrizeManager::Instance.Get();
  if (Label* info = _txtRewardMultiplierInfo.Get(); info && prize) {
    info->Text = fmt::format("x{}", prize->RewardMultiplier());
  }
}

void Button_TryClaimReward::CheckAvailableAdState(RewardAdState state, RewardAdType) {
  if (Button* button = _button.Get()) button->Interactable = state == RewardAdState::ReadyToShow;
}

void Button_TryClaimReward::TryClaimReward() {
  GameEndPrizeManager* prize = GameEndPrizeManager::Instance.Get();
  // Without a prize manager the click does nothing, and Claimed is not raised.
  if (!prize) return;
  // An ad button whose video is not ready at the click pays the plain prize instead.
  if (!_isRewardAd || !AdReady()) {
    prize->ClaimReward();
  } else {
    if (_ads.LogEvent) _ads.LogEvent("ad_click_coinMultiplier");
    if (_ads.ShowMultiplierAd) _ads.ShowMultiplierAd();
  }
  Claimed.Raise();
}

}  // namespace Gearvolt
