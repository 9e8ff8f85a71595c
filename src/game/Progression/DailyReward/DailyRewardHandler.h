#pragma once
/// The shop's coins-for-a-video offer: a few a day, each paid by the wallet when a daily ad is
/// watched to the end. The counter drops once for each such ad and fills up again on a later
/// calendar date, once the cooldown after the last press has run out.

#include <boost/describe/class.hpp>

#include <functional>

#include "game/Data/Enums.h"
#include "platform/Core/DateTime.h"
#include "platform/Scene/Component.h"
#include "platform/Services/RemoteConfig.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct RewardAdData {
  /// The time of day of the last press plus the cooldown; may pass 24 hours.
  TimeSpan LastClickTimeSpan;
  /// From when the counter may fill up again.
  DateTime LastClickDateTime;
  /// Offers left; may fall below 0 in an old save.
  int AvailableRewardedAdCount = 0;

  bool operator==(const RewardAdData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardAdData, (), (LastClickTimeSpan, LastClickDateTime, AvailableRewardedAdCount))

struct DailyRewardDesign {
  Handle<Button> _button;
  Handle<CanvasGroup> _canvasGroup;
  /// The counter, "No More Reward Today" or the time until it fills.
  Handle<Label> _txtRewardCount;
  /// "+n" or "LOADING...".
  Handle<Label> _txtShowAdButton;
  /// Whether an ad is ready to be shown now.
  std::function<bool()> AdReady;
  /// Asks for a rewarded ad of that type.
  std::function<void(RewardAdType)> ShowAd;
  OffersPlatform* Offers = nullptr;
};

class DailyRewardHandler final : public Component, public Designed<DailyRewardDesign> {
 public:
  static constexpr const char* KEY_LAST_DAILYREWARD_TIME = "KEY_LAST_DAILYREWARD_TIME";

  DailyRewardHandler(KeyValueStore& store, DailyRewardDesign design)
      : Designed<DailyRewardDesign>{std::move(design)}, _store(store) {}

  [[nodiscard]] const RewardAdData& AdData() const { return _adData; }
  /// Shows the record and saves it.
  void SetAdData(RewardAdData value);
  [[nodiscard]] int MaxAdLimit() const { return _maxAdLimit; }
  /// The coins one watched ad pays, as the wallet pays them.
  [[nodiscard]] int RewardValue() const { return _dailyRewardValue; }
  void WatchDailyReward();
  void CheckRewardState();
  /// One tick of the refill timer.
  void Tick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RefillTimer();
  void OnRewardAdCompleted(RewardAdType type);
  void ShowAdState();
  [[nodiscard]] TimeSpan Cooldown() const;

  KeyValueStore& _store;
  RewardAdData _adData;
  int _maxAdLimit = 3;
  int _cooldownHour = 0, _cooldownMinute = 0, _cooldownSecond = 0;
  int _dailyRewardValue = 0;
};

}  // namespace Gearvolt
