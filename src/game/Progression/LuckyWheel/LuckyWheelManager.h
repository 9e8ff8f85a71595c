#pragma once
/// The menu's lucky wheel: one free spin, then a few spins each unlocked by a watched ad; once
/// those are used up, everything comes back on a later calendar date. The prize of a spin is
/// paid into the wallet once, when the player claims it.

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>

#include "game/Data/Enums.h"
#include "game/Progression/LuckyWheel/PickerWheel.h"
#include "platform/Core/DateTime.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

using SpinKit::PickerWheelUI::PickerWheel;
using SpinKit::PickerWheelUI::WheelPiece;

struct LuckyWheelData {
  bool IsFreeSpinClaimed = false;
  int MaxSpinCountWithAd = 3;
  /// Ad spins left: it counts down from MaxSpinCountWithAd.
  int ClaimedSpinCountWithAd = 3;
  /// The day the last ad spin was used.
  DateTime LastClickedDate;

  bool operator==(const LuckyWheelData&) const = default;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelData, (),
                      (IsFreeSpinClaimed, MaxSpinCountWithAd, ClaimedSpinCountWithAd, LastClickedDate))

struct LuckyWheelDesign {
  Handle<PickerWheel> _pickerWheel;
  int _spinDuration = 5;
  Handle<Label> _claimItemInfo, _txtRemainingSpinInfo;
  Handle<Button> _spinButton, _noThanksButton, _btnLuckyWheelPanel, _buttonClaim;
  Handle<SceneObject> _claimPanel;
  /// The ad badge on the spin button.
  Handle<SceneObject> _imgAdIcon;
  std::function<bool()> AdReady;
  std::function<void(RewardAdType)> ShowAd;
  OffersPlatform* Offers = nullptr;
};

class LuckyWheelManager final : public Component, public Designed<LuckyWheelDesign> {
 public:
  static constexpr const char* KEY_LUCKYWHEEL_DATA = "KEY_LUCKYWHEEL_DATA";

  LuckyWheelManager(KeyValueStore& store, LuckyWheelDesign design)
      : Designed<LuckyWheelDesign>{std::move(design)}, _store(store) {}

  [[nodiscard]] const LuckyWheelData& Data() const { return _data; }
  void SetData(LuckyWheelData data);
  void OnSpinButtonClick();
  /// Pays the prize of the last spin, once; a second press pays nothing.
  void OnClaimButtonClicked();
  /// The prize that waits to be claimed, if any.
  [[nodiscard]] std::optional<int> PendingPrize() const;
  /// Leaves the prize unclaimed.
  void Forgo();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckData();
  void OnDataChanged();
  /// Whether a later date than the last ad spin's has come while no ad spin is left.
  [[nodiscard]] bool ResetIsDue() const;
  void RefreshButtons();
  void OnRewardAdCompleted(RewardAdType type);
  void OnSpinBegin();
  void OnSpinEnd(const WheelPiece& piece);
  Routine DayWatch();

  KeyValueStore& _store;
  LuckyWheelData _data;
  /// Ad spins paid for whose ad has not closed yet.
  int _spinsOwed = 0;
  bool _wheelSpinning = false;
  std::optional<WheelPiece> _wheelPiece;
};

}  // namespace Gearvolt
