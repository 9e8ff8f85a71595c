/*
 * Keeps a stock of rewarded ads and turns a finished showing into a reward event. Nothing is
 * requested until initialization succeeds; after that Update starts at most one load per interval
 * while the stock is below PoolSize. ShowAd remembers the reward type, which the closing callback
 * then reports.
 */
#include "game/Progression/Ads/AdMobManager.h"

#include "game/Data/Events/AdMobEvents.h"
#include "platform/Audio/Audio.h"
#include "platform/Core/Log.h"

namespace Gearvolt {

AdMobManager::AdMobManager(RewardedAds& ads, float requestInterval) : _ads(ads), _requestInterval(requestInterval) {}

void AdMobManager::Awake() { KeepOnlyInstance(); }

RewardAdState AdMobManager::AdState() const {
  return _ads.IsReady() ? RewardAdState::ReadyToShow : RewardAdState::Loading;
}

void AdMobManager::SetAdState(RewardAdState /*ignored*/) {
  // The argument is ignored: the state comes from whether an ad is ready.
  _adState = AdState();
  OnRewardAdStateChanged.Raise(_adState, _rewardAdType);
}

Pending<bool> AdMobManager::InitializeMobileAdsAsync() {
  Pending<bool> done;
  _ads.Initialize().Then(*this, [this, done](const Outcome<>& initialized) mutable {
    // A failure leaves the flag unset, so Update goes on requesting nothing.
    if (!initialized) return done.Fail(initialized.Error());
    _isAdmobInitialized = true;
    done.Resolve(true);
  });
  return done;
}

void AdMobManager::Update() {
  if (!_isAdmobInitialized) return;
  _requestTimer += GetWorld().Time().DeltaTime;
  if (_requestTimer < _requestInterval) return;
  _requestTimer = 0.0f;
  if (_ads.ReadyCount() < PoolSize) LoadAd();
}

void AdMobManager::LoadAd() {
  _ads.Load().Then(*this, [this](const Outcome<>& loaded) {
    if (!loaded) return Log::Error("Rewarded ad failed to load an ad with error : {}", loaded.Error());
    OnRewardAdStateChanged.Raise(_adState, _rewardAdType);
  });
}

void AdMobManager::ShowAd(RewardAdType adType) {
  _rewardAdType = adType;
  if (!_ads.IsReady()) return Log::Error("There isn't any showable ads!!! ");
  Pending<AdClosed> closed = _ads.Show();
  // An outcome that has already failed means no ad opened, so this returns before the sound is
  // paused.
  if (closed.Done() && !closed.Result()) return Log::Error("Rewarded ad is not ready yet.");
  Audio::SetPaused(true);
  closed.Then(*this, [this](const Outcome<AdClosed>& outcome) { OnAdClosed(outcome); });
}

void AdMobManager::OnAdClosed(const Outcome<AdClosed>& closed) {
  // Comes before the error check, so a failed ad does not leave the game silent.
  Audio::SetPaused(false);
  if (!closed) return Log::Error("2 : Ad Failed!  REASON ::: {}", closed.Error());
  AdMobEvents::OnRewardAdCompleted.Raise(_rewardAdType);
}

}  // namespace Gearvolt
