#pragma once
/// One of the result screen's two claim buttons: the plain claim, or the one that plays a
/// rewarded video for a multiplied prize.

#include <functional>
#include <string>

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// The rewarded videos as the claim button sees them.
struct ClaimAds {
  std::function<RewardAdState()> AdState{};
  /// Plays a multiplier video; its end raises the ads' completion event.
  std::function<void()> ShowMultiplierAd{};
  /// Logs the click on a video button for the analytics.
  std::function<void(const std::string& name)> LogEvent{};
  /// Raised whenever a video becomes ready or starts loading.
  Event<RewardAdState, RewardAdType>* StateChanged = nullptr;
};

class Button_TryClaimReward final : public Component {
 public:
  /// The button is this object's; the ad button's label shows the prize's video multiplier.
  Button_TryClaimReward(bool isRewardAd, ClaimAds ads, Handle<Label> rewardMultiplierInfo = {})
      : _isRewardAd(isRewardAd), _ads(std::move(ads)), _txtRewardMultiplierInfo(rewardMultiplierInfo) {}

  /// After each click that paid or started a video; content returns to the menu from here.
  Event<> Claimed;

  void TryClaimReward();
  void CheckAvailableAdState(RewardAdState state, RewardAdType rewardAdType);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  [[nodiscard]] bool AdReady() const { return _ads.AdState && _ads.AdState() == RewardAdState::ReadyToShow; }
  void OnGameOver();

  bool _isRewardAd;
  ClaimAds _ads;
  Handle<Label> _txtRewardMultiplierInfo;
  Handle<Button> _button;
};

}  // namespace Gearvolt
