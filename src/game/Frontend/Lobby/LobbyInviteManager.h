#pragma once
/// The lobby's invitations: the panel that offers one, and the word a player sends round when
/// it joins or leaves the server, which the server passes on to everybody.

#include <string>

#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/Authentication.h"
#include "platform/Ui/Button.h"

namespace Gearvolt {

struct LobbyInviteDesign {
  /// Names the player in what it sends round.
  const Authentication* GameServices = nullptr;
  Handle<Button> _inviteAcceptButton{}, _inviteDeclineButton{};
  Handle<SceneObject> _inviteLobbyPanel{};
};

class LobbyInviteManager final : public NetworkBehaviour,
                                 public Designed<LobbyInviteDesign>,
                                 public Singleton<LobbyInviteManager> {
 public:
  ServerRpc<const std::string&, bool> SendUsernameServerRpc{this, "SendUsernameServerRpc",
                                                            &LobbyInviteManager::OnUsernameSent, RpcSender::Anyone};
  ClientRpc<const std::string&, bool> SendUsernameClientRpc{this, "SendUsernameClientRpc",
                                                            &LobbyInviteManager::OnUsernameReceived};

  /// Every client, for each player that joined (true) or left (false).
  Event<const std::string&, bool> UsernameAnnounced;

  /// Tells everybody that this player has joined.
  void OnSomeoneJoinToServer(ClientId client);
  void AcceptLobbyInvite() {}
  void DeclineLobbyInvite();

 protected:
  void Awake() override;
  void OnNetworkDespawn() override;

 private:
  void OnUsernameSent(const std::string& username, bool isJoined);
  void OnUsernameReceived(const std::string& username, bool isJoined);
  [[nodiscard]] std::string PlayerName() const;
};

}  // namespace Gearvolt
