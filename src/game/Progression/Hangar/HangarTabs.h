#pragma once
/// The hangar's category tabs, and the notice that a purchase fell short.

#include <functional>

#include "platform/Scene/Component.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {

struct HangarTabDesign {
  /// The tab's list of cards, shown only while the tab is selected.
  Handle<SceneObject> _itemsBase;
  int _buttonID = 0;
  /// Gives the tab the look of being selected or not.
  std::function<void(bool selected)> Restyle;
};

/// One category tab: pressing it shows its list and hides the other tabs' lists.
class HangarButtonTabController final : public Component, public Designed<HangarTabDesign> {
 public:
  void SendButtonID();
  void CheckButtonSelect(int id);
  [[nodiscard]] bool Selected() const { return _selected; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool _selected = false;
};

struct NotificationDesign {
  /// "Not enough coins" and "not enough gems", faded in and out as wholes.
  Handle<CanvasGroup> _notEnoughCoinImage, _notEnoughGemImage;
  float _duration = 1.6f;
};

/// Shows the shortage notice whenever a purchase fails for lack of coins or gems.
class UI_NotificationManager final : public Component, public Designed<NotificationDesign> {
 public:
 protected:
  void Awake() override;

 private:
  void Notify(const Handle<CanvasGroup>& notice);
};

}  // namespace Gearvolt
