#pragma once
/// The rewarded video ads: brings the ad service up at start-up, keeps its pool of ready ads
/// topped up, shows one when a feature asks and reports its closing with the feature's purpose.
/// Made in the boot scene and kept across scene loads.

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"
#include "platform/Core/Pending.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/RewardedAds.h"

namespace Gearvolt {

class AdMobManager final : public Component, public Singleton<AdMobManager> {
 public:
  /// The pool is checked this often, in seconds, once the service is up.
  static constexpr float DefaultRequestInterval = 2.0f;
  /// Below this many ready ads the check asks for one more.
  static constexpr int PoolSize = 4;

  explicit AdMobManager(RewardedAds& ads, float requestInterval = DefaultRequestInterval);

  /// Raised after each ad that arrives in the pool.
  static inline Event<RewardAdState, RewardAdType> OnRewardAdStateChanged;

  /// Loading while the pool is empty, else ready to show.
  [[nodiscard]] RewardAdState AdState() const;
  /// Stores the state the pool gives, whatever is passed, and announces it.
  void SetAdState(RewardAdState ignored);

  /// Completes with true once the ad service reports that it is up.
  Pending<bool> InitializeMobileAdsAsync();
  /// Shows the oldest ready ad for `adType`; the purpose is remembered even when none is ready.
  void ShowAd(RewardAdType adType);
  /// Asks the service for one more ad.
  void LoadAd();

  [[nodiscard]] bool IsInitialized() const { return _isAdmobInitialized; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnAdClosed(const Outcome<AdClosed>& closed);

  RewardedAds& _ads;
  RewardAdState _adState = RewardAdState::ReadyToShow;
  RewardAdType _rewardAdType = RewardAdType::None;
  bool _isAdmobInitialized = false;
  float _requestInterval;
  float _requestTimer = 0.0f;
};

}  // namespace Gearvolt
