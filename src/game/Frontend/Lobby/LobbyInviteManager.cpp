/*
 * Announces this player's name on joining and on despawn: the server RPC reaches OnUsernameSent,
 * which forwards it by client RPC to OnUsernameReceived, and that raises UsernameAnnounced. It
 * also closes the invitation panel on decline.
 */
#include "game/Frontend/Lobby/LobbyInviteManager.h"

namespace Gearvolt {

void LobbyInviteManager::Awake() {
  if (!KeepFirstInstance()) {
    // A surplus instance destroys its whole object and returns before subscribing to the buttons.
    GetWorld().Destroy(Object());
    return;
  }
  if (Button* decline = _inviteDeclineButton.Get()) {
    Listen(decline->Clicked, [this] { DeclineLobbyInvite(); });
  }
  if (Button* accept = _inviteAcceptButton.Get()) {
    Listen(accept->Clicked, [this] { AcceptLobbyInvite(); });
  }
}

void LobbyInviteManager::OnNetworkDespawn() { SendUsernameServerRpc(PlayerName(), false); }

void LobbyInviteManager::OnSomeoneJoinToServer(ClientId) { SendUsernameServerRpc(PlayerName(), true); }

void LobbyInviteManager::DeclineLobbyInvite() {
  if (SceneObject* panel = _inviteLobbyPanel.Get()) panel->SetActive(false);
}

void LobbyInviteManager::OnUsernameSent(const std::string& username, bool isJoined) {
  SendUsernameClientRpc(username, isJoined);
}

void LobbyInviteManager::OnUsernameReceived(const std::string& username, bool isJoined) {
  UsernameAnnounced.Raise(username, isJoined);
}

std::string LobbyInviteManager::PlayerName() const {
  // Without GameServices or a signed-in player the name is empty, yet the announcement is still
  // sent.
  return GameServices && GameServices->IsSignedIn() ? GameServices->Player().PlayerName : std::string();
}

}  // namespace Gearvolt
