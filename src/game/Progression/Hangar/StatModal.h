#pragma once
/// One stat row of the item panel: the stat's icon, its value with the gain of the next level in
/// green, and its name.

#include <functional>
#include <string>

#include "game/Data/Enums.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct StatData {
  Stats Icon = Stats::Damage;
  float Value = 0.0f;
  /// The next level's value; 0 when there is no next level.
  float UpgradeValue = 0.0f;
  std::string Info;
  /// The row's name, shown beside the value.
  std::string ButtonInfo;
};

struct StatModalDesign {
  /// Shows the stat's icon.
  Handle<Label> _imgIcon;
  Handle<Label> _txtValue;
  Handle<Label> _txtButtonInfo;
  /// The icon glyph of each stat.
  std::function<std::string(Stats)> IconOf;
  /// The gain's colour, as rich text writes one ("#3DDC84").
  std::string GainTint;
};

class StatModal final : public Component, public Designed<StatModalDesign> {
 public:
  void UpdateView(const StatData& data);
  /// A derived stat: its icon, its value and its name as they are.
  void UpdateView(Stats icon, const std::string& value, const std::string& info);

  /// " <color=TINT>+0.25</color>", or nothing when there is no next level or no change.
  static std::string GainText(float value, float upgradeValue, const std::string& tint);
  /// A number as the game shows one: no trailing zeros, whole numbers without decimals.
  static std::string NumberText(float value);
};

}  // namespace Gearvolt
