#pragma once
/// The button that offers energy for a rewarded ad: usable while energy is not full.

#include <functional>

#include "game/Data/Enums.h"
#include "game/Progression/User/EnergyController.h"
#include "platform/Services/RemoteConfig.h"

namespace Gearvolt {

struct EnergyAdButtonDesign {
  /// The offer panel, shown after an ad while energy is still not full.
  Handle<SceneObject> _energyAdPanel;
  /// Asks the ad manager for a rewarded ad of that type.
  std::function<void(RewardAdType)> ShowAd;
  /// Where the ad click is logged: the offers platform's own events.
  OffersPlatform* Offers = nullptr;
};

class EnergyAdButtonHandler final : public Component, public Designed<EnergyAdButtonDesign> {
 public:
  void CheckButtonState(EnergyData data);
  void OnButtonClick();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnRewardAdComplete(RewardAdType type);
  [[nodiscard]] static bool EnergyFull();

  Handle<Button> _button;
};

}  // namespace Gearvolt
