/*
 * Keeps one energy record and passes its changes through SetEnergyData, which clamps, displays,
 * saves and announces them in that order. Awake loads the record, then a routine calls Tick about
 * once a second while the component is enabled. The record holds the time the next unit is due
 * rather than a running countdown, so the wait goes on while the game is closed.
 */
#include "game/Progression/User/EnergyController.h"

#include <fmt/format.h>

#include "game/Data/Events/AdMobEvents.h"
#include "game/Data/SavedRecord.h"

namespace Gearvolt {

void EnergyController::Awake() {
  // A duplicate leaves before _active is set, so OnEnable starts no second timer that would add
  // units of its own.
  if (!KeepFirstInstance("Energy Controller Script duplicated in somewhere!")) return;
  _active = true;
  CheckRewardState();
  Listen(AdMobEvents::OnRewardAdCompleted, &EnergyController::OnRewardAdComplete);
  if (_txtRewardAdCountView) _txtRewardAdCountView->Text = fmt::format("+{}", _rewardAdRewardEnergy);
}

void EnergyController::OnEnable() {
  if (_active) StartRoutine(RegenerationTimer());
}

void EnergyController::OnDisable() { StopAllRoutines(); }

TimeSpan EnergyController::Cooldown() const {
  const double seconds = 3600.0 * _energyCooldownTime.x + 60.0 * _energyCooldownTime.y + _energyCooldownTime.z;
  return TimeSpan::FromSeconds(seconds);
}

void EnergyController::SetEnergyData(Gearvolt::EnergyData value) {
  _energyData = value;
  // Callers may overshoot: with the default design, an ad reward of 3 on top of 4 is cut to the
  // maximum of 5.
  _energyData.AvailableEnergyCount = std::clamp(_energyData.AvailableEnergyCount, 0, MaxEnergy);
  const int count = _energyData.AvailableEnergyCount;
  if (_energyFillPanel) _energyFillPanel->Interactable = count != MaxEnergy;
  if (_txtEnergyView) _txtEnergyView->Text = fmt::format("{}/{}", count, MaxEnergy);
  if (count == MaxEnergy && _txtRemainingTime) _txtRemainingTime->Text.clear();
  SavedRecord::Write(_store, KEY_LAST_ENERGY_TIME, _energyData);
  _store.Flush();
  OnEnergyDataChanged.Raise(_energyData);
}

bool EnergyController::TryToUseEnergy() {
  if (_energyData.AvailableEnergyCount < _energyCost) return false;
  Gearvolt::EnergyData next = _energyData;
  // The wait starts only when leaving full; spending again keeps the due time. With a 10 minute
  // cooldown, a second use 3 minutes after the first still leaves 7 minutes to the next unit.
  if (next.AvailableEnergyCount == MaxEnergy) {
    next.LastClickDateTime = Calendar::Now() + Cooldown();
    next.LastClickTimeSpan = Cooldown();
  }
  next.AvailableEnergyCount -= _energyCost;
  SetEnergyData(next);
  return true;
}

void EnergyController::CheckRewardState() {
  const std::optional<Gearvolt::EnergyData> saved =
      SavedRecord::TryRead<Gearvolt::EnergyData>(_store, KEY_LAST_ENERGY_TIME, {});
  if (!saved) {
    SetEnergyData({TimeSpan(), DateTime(), MaxEnergy});
    return;
  }
  SetEnergyData(*saved);
  // A partly filled store skips the refill and gains its units through Tick.
  if (_energyData.AvailableEnergyCount > 0 || Calendar::Now() < _energyData.LastClickDateTime) return;
  Gearvolt::EnergyData full = _energyData;
  full.AvailableEnergyCount = MaxEnergy;
  SetEnergyData(full);
}

void EnergyController::Tick() {
  if (_energyData.AvailableEnergyCount >= MaxEnergy) return;
  const DateTime now = Calendar::Now();
  const TimeSpan remaining = _energyData.LastClickDateTime - now;
  if (remaining.TotalSeconds() > 0.0) {
    if (_txtRemainingTime) {
      _txtRemainingTime->Text =
          fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
    }
    return;
  }
  // Adding the last unit also sets a due time, but Tick ignores it at the maximum and the next use
  // from full replaces it.
  SetEnergyData({_energyData.LastClickTimeSpan, now + Cooldown(), _energyData.AvailableEnergyCount + 1});
}

Routine EnergyController::RegenerationTimer() {
  while (true) {
    Tick();
    co_await RealSeconds(1.0f);
  }
}

void EnergyController::OnRewardAdComplete(RewardAdType type) {
  if (type != RewardAdType::Energy) return;
  Gearvolt::EnergyData next = _energyData;
  next.AvailableEnergyCount += _rewardAdRewardEnergy;
  SetEnergyData(next);
}

}  // namespace Gearvolt
