#pragma once
/// Tells every peer when a robot starts and stops moving, so that each plays its movement
/// effects. Only the robot's owner may announce it.

#include "game/Data/Enums.h"
#include "platform/Core/EventList.h"
#include "platform/Net/Rpc.h"

namespace Gearvolt {

using DriveKit::MovementState;

class NetworkMovementSync final : public NetworkBehaviour {
 public:
  ServerRpc<MovementState> MovementStateChangeServerRpc{this, "MovementStateChangeServerRpc",
                                                        &NetworkMovementSync::OnServerState, RpcSender::Owner};
  ClientRpc<MovementState> MovementStateChangeClientRpc{this, "MovementStateChangeClientRpc",
                                                        &NetworkMovementSync::OnClientState};

  EventList<> _onMovementBegin;
  EventList<> _onMovementEnd;

  /// On the owner: plays the state here and announces it to the others.
  void OnAction(MovementState state);

 private:
  void Relay(MovementState state);
  void OnServerState(MovementState state) { MovementStateChangeClientRpc(state); }
  void OnClientState(MovementState state);
};

}  // namespace Gearvolt
