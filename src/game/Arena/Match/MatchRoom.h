#pragma once
/// What the match managers of one world share: each other, the table of connected players,
/// the match records and the live robots. A world is one peer, so one process may hold a
/// server and its clients side by side, each with a room of its own.

#include <vector>

#include "game/Arena/Networking/Server/PlayerTable.h"
#include "game/Data/Interfaces.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class ClientMatchmaker;
class GameManager;
class GoogleSheetsHandler;
class MapBase;
class GlobalScoreboardManager;
class MapGenerator;
class NetworkPlayerManager;
class PlayerSpawnManager;
class ServerGameplayData;

/// One robot of the registry: its health component, which reads as gone with the robot, and
/// what it promises.
struct LiveRobot {
  Handle<Component> Health;
  IDamageable* Robot = nullptr;
  const void* Key = nullptr;
};

class MatchRoom final : public WorldExtension {
 public:
  explicit MatchRoom(World&) {}
  static MatchRoom& Of(World& world) { return world.Extension<MatchRoom>(); }

  Handle<GameManager> Game;
  Handle<MapGenerator> Maps;
  Handle<PlayerSpawnManager> Spawner;
  Handle<ServerGameplayData> Records;
  Handle<NetworkPlayerManager> Session;
  Handle<ClientMatchmaker> Matchmaker;
  Handle<GlobalScoreboardManager> Scores;
  Handle<GoogleSheetsHandler> Telemetry;
  /// The map of the arena loaded now.
  Handle<MapBase> Map;

  /// Server: every approved player by client id, then the bots that fill the match.
  PlayerTable ConnectedPlayers;
  /// Server: the match records in spawn order; empty on a client.
  std::vector<PlayerData> PlayerDatas;
  /// Every robot spawned on this peer and not yet dead here.
  std::vector<LiveRobot> AlivePlayers;
};

}  // namespace Gearvolt
