#include "game/Arena/Character/DriveKit/NetworkMovementSync.h"

namespace Gearvolt {

void NetworkMovementSync::Relay(MovementState state) {
  if (state == MovementState::Walk) _onMovementBegin.Invoke();
  if (state == MovementState::Idle) _onMovementEnd.Invoke();
}

void NetworkMovementSync::OnAction(MovementState state) {
  Relay(state);
  // A server owner (a bot, or a host's own robot) broadcasts itself: a server that is no
  // client never delivers a call to itself.
  if (IsServer()) {
    MovementStateChangeClientRpc(state);
  } else {
    MovementStateChangeServerRpc(state);
  }
}

void NetworkMovementSync::OnClientState(MovementState state) {
  if (!IsOwner()) Relay(state);
}

}  // namespace Gearvolt
