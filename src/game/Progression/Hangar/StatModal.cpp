#include "game/Progression/Hangar/StatModal.h"

#include <fmt/format.h>

#include <cmath>

namespace Gearvolt {

std::string StatModal::NumberText(float value) { return fmt::format("{}", value); }

std::string StatModal::GainText(float value, float upgradeValue, const std::string& tint) {
  if (upgradeValue == 0.0f || upgradeValue - value == 0.0f) return {};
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
}

}  // namespace Gearvolt
