/*
 * Runs the daily video offer around one saved record, which is drawn and flushed each time
 * SetAdData changes it. Awake reads the limit and cooldown before CheckRewardState, since new and
 * refilled records take their count from that limit. A press asks for an ad and moves the
 * cooldown, the completion event lowers the count, and a routine that runs while the component is
 * enabled refreshes the button and refills the counter.
 */
#include "game/Progression/DailyReward/DailyRewardHandler.h"

#include <fmt/format.h>

#include "game/Data/Database.h"
#include "game/Data/Events/AdMobEvents.h"
#include "game/Data/SavedRecord.h"
#include "platform/Core/Log.h"
#include "platform/Scene/Routine.h"

namespace Gearvolt {
namespace {

/// A span as hours:minutes:seconds, with a day part once it reaches a day.
std::string SpanText(TimeSpan span) {
  // The sign is dropped, so minus five minutes reads 00:05:00. A span of 26 hours, 3 minutes and 4
  // seconds reads 1.02:03:04.
  if (span < TimeSpan()) span = -span;
  if (span.Days() > 0)
    return fmt::format("{}.{:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

TimeSpan TimeOfDay(const DateTime& at) { return TimeSpan(at.Hour(), at.Minute(), at.Second()); }

}  // namespace

void DailyRewardHandler::Awake() {
  if (_txtRewardCount) _txtRewardCount->Text.clear();
  if (const Database* hub = Database::Instance.Get()) {
    _maxAdLimit = hub->AdReward.DailyReward_MaxCount;
    _cooldownHour = hub->AdReward.DailyReward_CooldownTime_Hour;
    _cooldownMinute = hub->AdReward.DailyReward_CooldownTime_Minute;
    _cooldownSecond = hub->AdReward.DailyReward_CooldownTime_Second;
    _dailyRewardValue = hub->AdReward.DailyReward_Value;  // what the wallet pays is what is shown
  }
  ShowAdState();
  Listen(AdMobEvents::OnRewardAdCompleted, &DailyRewardHandler::OnRewardAdCompleted);
  if (_button) Listen(_button->Clicked, [this] { WatchDailyReward(); });
  CheckRewardState();
}

void DailyRewardHandler::OnEnable() { StartRoutine(RefillTimer()); }

void DailyRewardHandler::OnDisable() { StopAllRoutines(); }

TimeSpan DailyRewardHandler::Cooldown() const { return TimeSpan(_cooldownHour, _cooldownMinute, _cooldownSecond); }

void DailyRewardHandler::SetAdData(RewardAdData value) {
  _adData = value;
  const int count = _adData.AvailableRewardedAdCount;
  // Without an AdReady callback no ad counts as ready, and the button stays off.
  const bool ready = AdReady && AdReady();
  if (_button) _button->Interactable = count > 0 && ready;
  if (_txtRewardCount) {
    _txtRewardCount->Text = count > 0 ? fmt::format("{} / {}", count, _maxAdLimit) : "No More Reward Today";
  }
  if (_canvasGroup) {  // an exhausted offer fades and lets touches through
    _canvasGroup->Interactable = _canvasGroup->BlocksTouches = count > 0;
    _canvasGroup->Alpha = count > 0 ? 1.0f : 0.2f;
  }
  SavedRecord::Write(_store, KEY_LAST_DAILYREWARD_TIME, _adData);
  _store.Flush();
}

void DailyRewardHandler::WatchDailyReward() {
  if (_adData.AvailableRewardedAdCount <= 0) return;
  if (Offers) Offers->LogEvent("ad_click_inMarketDaily");
  if (ShowAd) ShowAd(RewardAdType::InMarketDaily);
  const DateTime now = Calendar::Now();
  // Copied after ShowAd, so a count changed during that call is not written back to its old value.
  RewardAdData next = _adData;
  // Pressed at 23:30 with a cooldown of one hour, this holds 24:30 while the date below holds
  // 00:30 of the next day.
  next.LastClickTimeSpan = TimeOfDay(now) + Cooldown();
  next.LastClickDateTime = now + Cooldown();
  SetAdData(next);
}

void DailyRewardHandler::OnRewardAdCompleted(RewardAdType type) {
  // Completions of other ad types arrive through the same event and must not use up a daily offer.
  if (type != RewardAdType::InMarketDaily) return;
  Log::Info("Watched Ad Type : InMarketDaily");
  RewardAdData next = _adData;
  --next.AvailableRewardedAdCount;  // once for each daily ad watched, however many ads load after
  SetAdData(next);
}

// Readiness can change without an event reaching this class, so each Tick asks again. The button
// follows the same rule as in SetAdData, so neither call undoes the other.
void DailyRewardHandler::ShowAdState() {
  const bool ready = AdReady && AdReady();
  if (_txtShowAdButton) _txtShowAdButton->Text = ready ? fmt::format("+{}", _dailyRewardValue) : "LOADING...";
  if (_button) _button->Interactable = _adData.AvailableRewardedAdCount > 0 && ready;
}

void DailyRewardHandler::CheckRewardState() {
  std::optional<RewardAdData> saved = SavedRecord::TryRead<RewardAdData>(_store, KEY_LAST_DAILYREWARD_TIME, {});
  // With no stored record the offer starts full, with an empty date, and is saved at once.
  if (!saved) return SetAdData({TimeSpan(), DateTime(), _maxAdLimit});
  SetAdData(*saved);
  // Only a used-up counter whose cooldown has passed is refilled here; a record with offers left
  // is kept as it was read.
  if (_adData.AvailableRewardedAdCount > 0 || Calendar::Now() < _adData.LastClickDateTime) return;
  RewardAdData full = _adData;
  full.AvailableRewardedAdCount = _maxAdLimit;
  SetAdData(full);
}

void DailyRewardHandler::Tick() {
  ShowAdState();
  // A refill leaves the old date in place, so without this check a full counter would be refilled
  // and saved again on every tick.
  if (_adData.AvailableRewardedAdCount == _maxAdLimit) return;
  const DateTime now = Calendar::Now();
  // Whole dates, not days of the month: the 20th of one month is earlier than the 15th of the next.
  if (!now.IsLaterDayThan(_adData.LastClickDateTime)) return;
  if (_txtRewardCount) _txtRewardCount->Text = SpanText(TimeOfDay(now) - _adData.LastClickTimeSpan);
  if (now < _adData.LastClickDateTime) return;
  RewardAdData full = _adData;
  full.AvailableRewardedAdCount = _maxAdLimit;
  SetAdData(full);
}

Routine DailyRewardHandler::RefillTimer() {
  while (true) {
    // Ticks before the first wait, so the label and button need not wait a second to be refreshed.
    Tick();
    co_await RealSeconds(1.0f);
  }
}

}  // namespace Gearvolt
