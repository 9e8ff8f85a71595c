/*
 * Ties the ad button to the energy count. Energy changes and enabling set whether it can be
 * pressed, a click requests the ad and logs it, and a finished energy ad shows or hides the offer
 * panel.
 */
#include "game/Progression/User/EnergyAdButtonHandler.h"

#include "game/Data/Events/AdMobEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void EnergyAdButtonHandler::Awake() {
  _button = Object().Get<Button>();
  if (_button) Listen(_button->Clicked, &EnergyAdButtonHandler::OnButtonClick);
  Listen(EnergyController::OnEnergyDataChanged, &EnergyAdButtonHandler::CheckButtonState);
  Listen(AdMobEvents::OnRewardAdCompleted, &EnergyAdButtonHandler::OnRewardAdComplete);
}

void EnergyAdButtonHandler::OnEnable() { CheckButtonState({}); }

bool EnergyAdButtonHandler::EnergyFull() {
  // Without a controller energy counts as full, which leaves the button disabled and the panel
  // hidden.
  return !EnergyController::HasInstance() || EnergyController::Instance->IsEnergyMax();
}

void EnergyAdButtonHandler::CheckButtonState(EnergyData) {
  if (_button) _button->Interactable = !EnergyFull();
}

void EnergyAdButtonHandler::OnButtonClick() {
  if (ShowAd) ShowAd(RewardAdType::Energy);
  if (Offers) Offers->LogEvent("ad_click_energy");
}

void EnergyAdButtonHandler::OnRewardAdComplete(RewardAdType type) {
  if (type != RewardAdType::Energy || !_energyAdPanel) return;
  _energyAdPanel->SetActive(!EnergyFull());
}

}  // namespace Gearvolt
