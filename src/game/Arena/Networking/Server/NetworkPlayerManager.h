#pragma once
/// Opens a match on the server side, whether a dedicated server or a phone hosting a local
/// match: approves each joiner with its PlayerData, keeps the table of connected players, shows
/// a player count that climbs to the places, then loads the map and starts the match. A server
/// that loses its last client shuts down.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Arena/Match/MatchRoom.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// The players a matchmaker sent to this server, and their mode.
struct MatchAssignment {
  GameMode Mode = GameMode::FFA;
  std::vector<std::string> PlayerIds;
};

/// What a joiner's record may hold.
struct PayloadLimits {
  std::size_t MaxBytes = 4096;
  /// A stored name is at most 32 characters, then "#" and four digits.
  std::size_t MaxNameLength = 37;
  int MaxPartLevel = 20;
};

struct NetworkPlayerDesign {
  Handle<Label> _txtConnectedClientsCount;
  /// Empty on a server started by hand, which admits anyone.
  std::optional<MatchAssignment> Assignment;
  PayloadLimits Limits;
  /// What a dedicated server does once its last client has left.
  std::function<void()> Quit;
  /// How long, after its count, a server sent its players waits for those still on their way.
  float WaitForAssignedSeconds = 8.0f;
};

class NetworkPlayerManager final : public NetworkBehaviour,
                                   public Designed<NetworkPlayerDesign>,
                                   public Singleton<NetworkPlayerManager> {
 public:
  NetworkVariable<int> FakeMatchmakerClientsCount{this, "FakeMatchmakerClientsCount", 1};
  ClientRpc<std::string> ServerInfoClientRpc{this, "ServerInfoClientRpc", &NetworkPlayerManager::OnServerInfo};

  void ApproveCheck(const ConnectionRequest& request, ConnectionResponse& response);
  /// Why this record may not play here; empty when it may.
  [[nodiscard]] std::string CheckRecord(const PlayerData& record) const;
  /// Loads the map, then spawns everyone and starts the match loop.
  void StartGameOnServer();
  [[nodiscard]] bool IsMatchStarted() const { return _isMatchStarted; }
  /// The server's table of approved players; the spawn manager adds the bots to it.
  [[nodiscard]] PlayerTable& ConnectedPlayers() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;

 private:
  void OnFindingMatchBegin();
  void OnClientConnected(ClientId client);
  void OnClientDisconnected(ClientId client);
  Routine ClimbingCount();
  [[nodiscard]] bool AllAssignedHere() const;
  void ShowCount(int count);
  void OnCountChanged(int previous, int current);
  void OnServerInfo(std::string info);

  int _maxConnectedClientCount = 6;
  int _connectedClientCount = 0;
  GameMode _gameMode = GameMode::FFA;
  bool _isFakeMatchmakerCountStarted = false;
  bool _isMatchStarted = false;
  std::set<std::string> _admittedPlayerIds;
};

}  // namespace Gearvolt
