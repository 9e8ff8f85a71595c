#pragma once
/// What a client of a dedicated server hears that a host's own client learns inside the server's
/// calls: the start of the match, for its countdown and controls, and each death with its
/// killer, for its own kill feed line, kill credit and first blood. A host hears the same calls
/// and leaves them to what it already ran, so a locally hosted match is unchanged.

#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "platform/Net/Rpc.h"

namespace Gearvolt {

class ServedMatchRelay final : public NetworkBehaviour {
 public:
  ClientRpc<> MatchStartClientRpc{this, "MatchStartClientRpc", &ServedMatchRelay::OnMatchStart};
  ClientRpc<int, int, bool> RobotKilledClientRpc{this, "RobotKilledClientRpc", &ServedMatchRelay::OnRobotKilled};

  /// Server: the countdown has begun here; every client starts its own.
  void AnnounceMatchStart();
  /// The feed line for a death as the robot `localId` sees it in `mode`.
  [[nodiscard]] static KillLogEntry EntryFor(const std::vector<PlayerData>& records, int deadId, int killerId,
                                             int localId, GameMode mode);

 protected:
  void Awake() override;

 private:
  void OnPlayerDead(int deadId, int killerId);
  void OnMatchStart();
  void OnRobotKilled(int deadId, int killerId, bool firstBlood);
  void CreditLocalKill(int deadId);

  bool _anyDeath = false;
};

}  // namespace Gearvolt
