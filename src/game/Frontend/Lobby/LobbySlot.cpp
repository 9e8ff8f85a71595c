/*
 * Paints one lobby place as it is filled, cleared or changes its ready state. FillPlayerUI decides
 * whether the place is the local player's, and OnReadyStateChanged relies on that to know whether
 * the toggle follows, so filling has to come first. Parts are reached through their handles, and
 * one that is absent is skipped.
 */
#include "game/Frontend/Lobby/LobbySlot.h"

#include "game/Data/Events/LobbyEvents.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {

void LobbySlot::Awake() {
  if (NetworkManager* network = Manager()) ListenWhileEnabled(network->OnClientConnected, &LobbySlot::OnClientStarted);
}

void LobbySlot::OnClientStarted(ClientId client) {
  // Other clients' connections are ignored. The local player's toggle starts with the look that
  // OnReadyStateChanged gives a place that is not ready.
  if (Manager() && Manager()->IsClient() && client == LocalClientId()) SetImage(_readyToggleImage, _readyButtonSprite);
}

void LobbySlot::FillPlayerUI(const std::string& playerId, const std::string& playerName, std::uint64_t clientId) {
  // Without an authentication service or a signed-in player, no place counts as local.
  _isLocalPlayer = GameServices && GameServices->IsSignedIn() && playerId == GameServices->Player().PlayerId;
  _playerId = playerId;
  if (SceneObject* filled = _characterFilledSlot.Get()) filled->SetActive(true);
  if (SceneObject* empty = _characterEmptySlot.Get()) empty->SetActive(false);
  SetText(_playerNameTxt, playerName);
  _isSlotFilled = true;
  _ownerClientId = clientId;
  SetImage(_slotImage, clientId % 2 == 0 ? _upperPlayerOnlineSprite : _lowerPlayerOnlineSprite);
  // The occupant owns its place, so that its ready state is its own to change; the place is
  // not its player object, so it stays when the occupant leaves.
  NetworkObject* object = GetNetworkObject();
  // Only the server hands over ownership, and only of a spawned object; filling the place again
  // for the same client changes nothing.
  if (IsServer() && object && object->IsSpawned() && object->OwnerClientId() != clientId) {
    object->ChangeOwnership(clientId);
  }
  if (_isLocalPlayer) SetText(_localPlayerTxt, "You");
}

// _ownerClientId keeps the last occupant's id, so OccupantClientId means something only while
// IsSlotFilled is true.
void LobbySlot::ClearPlayerUI(const std::string&) {
  SetImage(_slotImage, _emptySlotSprite);
  if (SceneObject* filled = _characterFilledSlot.Get()) filled->SetActive(false);
  if (SceneObject* empty = _characterEmptySlot.Get()) empty->SetActive(true);
  _playerId.clear();
  _isSlotFilled = false;
  _isLocalPlayer = false;
  if (Toggle* toggle = _readyToggle.Get()) toggle->SetOnWithoutNotify(false);
  SetText(_playerNameTxt, "");
  SetText(_localPlayerTxt, "");
}

void LobbySlot::OnReadyStateChanged(bool, bool isReady) {
  SetImage(_readyStateImage, isReady ? _readySprite : _unreadySprite);
  // The toggle takes the opposite look from the indicator: while the player is ready it shows the
  // unready button.
  if (_isLocalPlayer) SetImage(_readyToggleImage, isReady ? _unreadyButtonSprite : _readyButtonSprite);
  LobbyEvents::OnPlayerLobbyReadyStateChange.Raise();
}

void LobbySlot::SetImage(const Handle<Image>& image, const Plate& look) {
  if (Image* shown = image.Get()) shown->Look = look;
}

void LobbySlot::SetText(const Handle<Label>& label, const std::string& text) {
  if (Label* shown = label.Get()) shown->Text = text;
}

}  // namespace Gearvolt
