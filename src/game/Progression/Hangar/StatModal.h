#pragma once
/// One stat row of the item panel: the stat's icon, its value with the gain of the next level in
/// green, its name, and an info bubble that the row's button opens. One bubble is open at a time;
/// a tap anywhere else closes it.

#include <functional>
#include <string>

#include "game/Data/Enums.h"
#include "game/Data/Interfaces.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Button.h"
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
  Handle<Label> _imgIcon{};
  Handle<Label> _txtValue{};
  Handle<Label> _txtButtonInfo{};
  /// The bubble, hidden until the info button is tapped.
  Handle<SceneObject> _objectButtonInfoPanel{};
  /// On the row's own object, so that a tap on it counts as a tap on this row.
  Handle<Button> _buttonInfo{};
  /// The bubble's words, written from the row's name whenever the row is filled.
  Handle<Label> _txtBubble{};
  std::function<std::string(const std::string& name)> BubbleOf{};
  /// The icon glyph of each stat.
  std::function<std::string(Stats)> IconOf{};
  /// The gain's colour, as rich text writes one ("#3DDC84").
  std::string GainTint{};
};

class StatModal final : public Component, public Designed<StatModalDesign>, public IClickable {
 public:
  void UpdateView(const StatData& data);
  /// A derived stat: its icon, its value and its name as they are.
  void UpdateView(Stats icon, const std::string& value, const std::string& info);

  /// " <color=TINT>+0.25</color>", or nothing when there is no next level or no change.
  static std::string GainText(float value, float upgradeValue, const std::string& tint);
  /// A number as the game shows one: no trailing zeros, whole numbers without decimals.
  static std::string NumberText(float value);

  [[nodiscard]] bool BubbleShown() const;
  [[nodiscard]] int ClickID() const override { return _id; }
  void SetClickID(int /*id*/) override {}
  [[nodiscard]] bool IsClicked() const override { return _isClicked; }
  void SetIsClicked(bool clicked) override { _isClicked = clicked; }
  /// A row answers taps through its bubble alone.
  [[noreturn]] void OnClicked() override;
  [[noreturn]] void OnDeclicked() override;

 protected:
  void Awake() override;
  void OnDisable() override { ShowBubble(false); }

 private:
  void OnScreenClick(IClickable* clicked);
  void OnStatModalClicked(int id) { ShowBubble(id == _id); }
  void ShowBubble(bool shown);

  int _id = 0;
  bool _isClicked = false;
};

}  // namespace Gearvolt
