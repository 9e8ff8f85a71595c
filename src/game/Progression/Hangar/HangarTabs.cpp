/*
 * Links the tabs through one shared event: a press raises the tab's ID, and each enabled tab
 * compares it with its own to open or close its list. The notices work apart from the tabs, fading
 * in and out when a shortage event arrives.
 */
#include "game/Progression/Hangar/HangarTabs.h"

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/ShopEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void HangarButtonTabController::Awake() {
  if (Button* button = Object().Get<Button>()) Listen(button->Clicked, [this] { SendButtonID(); });
}

void HangarButtonTabController::OnEnable() {
  ListenWhileEnabled(HangarEvents::OnButtonSelected, &HangarButtonTabController::CheckButtonSelect);
}

void HangarButtonTabController::SendButtonID() { HangarEvents::OnButtonSelected.Raise(_buttonID); }

// Runs in every enabled tab for one press, so OnItemPanelChanged is raised once by each of them.
void HangarButtonTabController::CheckButtonSelect(int id) {
  HangarEvents::OnItemPanelChanged.Raise();  // previews give way to what is equipped
  _selected = id == _buttonID;
  // Ends a scaling still under way, which would otherwise compete with the new one over the same
  // transform.
  Tweens::Kill(GetTransform());
  Tweens::Scale(GetTransform(), _selected ? 1.0f : 0.9f, 0.18f);
  if (_itemsBase) _itemsBase->SetActive(_selected);
  if (Restyle) Restyle(_selected);
}

void UI_NotificationManager::Awake() {
  Listen(HangarEvents::OnPurchaseFailed, [this] { Notify(_notEnoughCoinImage); });
  Listen(ShopEvents::OnGemRequired, [this] { Notify(_notEnoughGemImage); });
  for (const Handle<CanvasGroup>& notice : {_notEnoughCoinImage, _notEnoughGemImage}) {
    if (notice) notice->Alpha = 0.0f;
  }
}

void UI_NotificationManager::Notify(const Handle<CanvasGroup>& notice) {
  CanvasGroup* group = notice.Get();
  if (!group) return;
  // A repeated failure restarts the notice from its present alpha and gives it the full hold
  // again.
  Tweens::Kill(*group);
  auto get = [group] { return group->Alpha; };
  auto set = [group](float alpha) { group->Alpha = alpha; };
  // With the default duration of 1.6 a notice lasts 0.2 + 1.6 + 0.2 = 2 seconds.
  Tweens::Fade(*group, get, set, 1.0f, 0.2f).OnComplete([group, get, set, hold = _duration] {
    Tweens::Fade(*group, get, set, 0.0f, 0.2f).SetDelay(hold);
  });
}

}  // namespace Gearvolt
