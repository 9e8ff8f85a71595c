/*
 * Opens the lobby or the energy refill, asking for the energy afresh at each click rather than
 * trusting the ad icon's state.
 */
#include "game/Frontend/Menu/BattleButtonHandler.h"

namespace Gearvolt {
namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void BattleButtonHandler::Awake() {
  // Complete may change any of the parts, the button included, so it runs before the button is
  // looked up.
  if (_parts.Complete) _parts.Complete(_parts);
  if (Gearvolt::Button* button = _parts.Button.Get()) Listen(button->Clicked, &BattleButtonHandler::OnButtonClick);
}

void BattleButtonHandler::OnButtonClick() {
  if (!HasEnergy()) {
    Show(_parts._energyAddPanel, true);
    return;
  }
  Show(_parts._lobbyGameobject, true);
  Show(_parts._resourcesPanel, false);
}

void BattleButtonHandler::CheckEnergy() { Show(_parts._adIcon, !HasEnergy()); }

}  // namespace Gearvolt
