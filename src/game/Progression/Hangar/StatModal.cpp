/*
 * Fills one stat row and opens or closes its bubble through two shared events. A press on the info
 * button raises the row's id to every listening row, so the match opens and the others close. A
 * screen click on anything but this row closes its bubble too.
 */
#include "game/Progression/Hangar/StatModal.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/ScreenEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

std::string StatModal::NumberText(float value) { return fmt::format("{}", value); }

std::string StatModal::GainText(float value, float upgradeValue, const std::string& tint) {
  if (upgradeValue == 0.0f || upgradeValue - value == 0.0f) return {};
  // Subtracting floats leaves noise: 2.0 to 1.8 differs by about 0.20000005, which rounding to
  // hundredths turns into 0.2. The sign is chosen separately, so a falling value reads "-0.2".
  const double difference = std::abs(static_cast<double>(upgradeValue) - static_cast<double>(value));
  const double rounded = std::nearbyint(difference * 100.0) / 100.0;  // halves go to the even neighbour
  return fmt::format(" <color={}>{}{}</color>", tint, value > upgradeValue ? "-" : "+", rounded);
}

void StatModal::UpdateView(const StatData& data) {
  UpdateView(data.Icon, NumberText(data.Value) + GainText(data.Value, data.UpgradeValue, GainTint), data.ButtonInfo);
}

void StatModal::UpdateView(Stats icon, const std::string& value, const std::string& info) {
  if (_imgIcon && IconOf) _imgIcon->Text = IconOf(icon);
  if (_txtValue) _txtValue->Text = value;
  if (_txtButtonInfo) _txtButtonInfo->Text = info;
  if (_txtBubble && BubbleOf) _txtBubble->Text = BubbleOf(info);
}

bool StatModal::BubbleShown() const { return _objectButtonInfoPanel && _objectButtonInfoPanel->ActiveSelf(); }

void StatModal::OnClicked() { throw std::logic_error("StatModal::OnClicked is not implemented"); }

void StatModal::OnDeclicked() { throw std::logic_error("StatModal::OnDeclicked is not implemented"); }

void StatModal::Awake() {
  // The object's slot serves as the id that tells rows apart in OnStatModalClicked.
  _id = static_cast<int>(Object().Slot());
  Listen(ScreenEvents::OnScreenClick, &StatModal::OnScreenClick);
  Listen(HangarEvents::OnStatModalClicked, &StatModal::OnStatModalClicked);
  if (_buttonInfo) {
    Listen(_buttonInfo->Clicked, [this] { HangarEvents::OnStatModalClicked.Raise(_id); });
  }
  ShowBubble(false);
}

void StatModal::OnScreenClick(IClickable* clicked) {
  _isClicked = clicked == this;
  // A click on this row leaves the bubble to OnStatModalClicked.
  if (!_isClicked) ShowBubble(false);
}

void StatModal::ShowBubble(bool shown) {
  if (_objectButtonInfoPanel) _objectButtonInfoPanel->SetActive(shown);
}

}  // namespace Gearvolt
