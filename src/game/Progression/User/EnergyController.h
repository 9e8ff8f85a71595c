#pragma once
/// Energy: a match search costs some, one unit comes back per cooldown while below the maximum,
/// a store that ran dry is refilled once its time has come, and a rewarded ad adds a few.

#include <boost/describe/class.hpp>

#include "game/Data/Enums.h"
#include "platform/Core/DateTime.h"
#include "platform/Core/Event.h"
#include "platform/Core/Math.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// The saved energy record.
struct EnergyData {
  /// The cooldown in force when the last regeneration run began; kept, not read.
  TimeSpan LastClickTimeSpan;
  /// When the next unit is due.
  DateTime LastClickDateTime;
  int AvailableEnergyCount = 0;

  bool operator==(const EnergyData&) const = default;
};
BOOST_DESCRIBE_STRUCT(EnergyData, (), (LastClickTimeSpan, LastClickDateTime, AvailableEnergyCount))

struct EnergyDesign {
  Handle<Label> _txtEnergyView;
  Handle<Label> _txtRemainingTime;
  /// The refill offer; interactable only while energy is not full.
  Handle<Button> _energyFillPanel;
  /// The cooldown per unit: x hours, y minutes, z seconds.
  Vector3 _energyCooldownTime{0.0f, 10.0f, 0.0f};
  int _energyCost = 1;
  int _rewardAdRewardEnergy = 3;
  Handle<Label> _txtRewardAdCountView;
  int MaxEnergy = 5;
};

class EnergyController final : public Component, public Designed<EnergyDesign>, public Singleton<EnergyController> {
 public:
  static constexpr const char* KEY_LAST_ENERGY_TIME = "KEY_LAST_ENERGY_TIME";
  /// After every change of the record.
  static inline Event<Gearvolt::EnergyData> OnEnergyDataChanged;

  EnergyController(KeyValueStore& store, EnergyDesign design)
      : Designed<EnergyDesign>{std::move(design)}, _store(store) {}

  [[nodiscard]] const Gearvolt::EnergyData& EnergyData() const { return _energyData; }
  /// Clamps the count, shows the record, saves it and announces it.
  void SetEnergyData(Gearvolt::EnergyData value);
  [[nodiscard]] bool IsEnergyAvailable() const { return _energyData.AvailableEnergyCount >= _energyCost; }
  [[nodiscard]] bool IsEnergyMax() const { return _energyData.AvailableEnergyCount == MaxEnergy; }
  /// Takes the cost of one match search; false, changing nothing, when there is too little.
  bool TryToUseEnergy();
  /// Reads the saved record; a dry store whose next unit fell due while away is refilled.
  void CheckRewardState();
  /// One tick of the regeneration timer.
  void Tick();
  [[nodiscard]] TimeSpan Cooldown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RegenerationTimer();
  void OnRewardAdComplete(RewardAdType type);

  KeyValueStore& _store;
  Gearvolt::EnergyData _energyData;
  bool _active = false;  // false for a duplicate, which takes no part
};

}  // namespace Gearvolt
