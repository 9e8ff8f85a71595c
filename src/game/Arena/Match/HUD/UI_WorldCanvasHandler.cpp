#include "game/Arena/Match/HUD/UI_WorldCanvasHandler.h"

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {

void UI_WorldCanvasHandler::Awake() {
  Listen(GameplayEvents::UpdatePlayerKillCount, &UI_WorldCanvasHandler::UpdateCurrentKillCount);
  Listen(GameplayEvents::OnPlayerHealthUpdated, &UI_WorldCanvasHandler::UpdateCurrentHealthImage);
}

void UI_WorldCanvasHandler::LateUpdate() {
  if (SceneObject* plate = _canvas.Get()) plate->GetTransform().SetRotation(IdentityRotation);
}

void UI_WorldCanvasHandler::OnNetworkSpawn() {
  // A server with no player of its own draws nothing; a hosting phone shows the plates as a
  // client does, since its player watches them too.
  if (IsServer() && !IsClient()) return;
  if (SceneObject* ammo = _sliderAmmoView.Get()) ammo->SetActive(IsLocalPlayer());
  const PlayerIdentity* identity = Object().GetInParent<PlayerIdentity>();
  if (!identity) return;
  _uniqueID = identity->GetUniqueID();
  const ServerGameplayData* records = MatchRoom::Of(GetWorld()).Records.Get();
  UpdateCurrentKillCount(_uniqueID, records ? records->GetClientKillCount(_uniqueID) : 0);
}

void UI_WorldCanvasHandler::UpdateHealthSlider(int maximumHealth) {
  if (Slider* bar = _healthSlider.Get()) {
    bar->Max = static_cast<float>(maximumHealth);
    bar->SetValueWithoutNotify(static_cast<float>(maximumHealth));
  }
}

void UI_WorldCanvasHandler::UpdateCurrentKillCount(int uniqueId, int kills) {
  if (uniqueId != _uniqueID) return;
  if (Label* label = _killCountTxt.Get()) label->Text = std::to_string(kills);
}

void UI_WorldCanvasHandler::UpdateCurrentHealthImage(int uniqueId, int health) {
  if (uniqueId != _uniqueID) return;
  if (Label* label = _healthIntTxt.Get()) label->Text = std::to_string(health);
  if (Slider* bar = _healthSlider.Get()) bar->SetValueWithoutNotify(static_cast<float>(health));
}

}  // namespace Gearvolt
