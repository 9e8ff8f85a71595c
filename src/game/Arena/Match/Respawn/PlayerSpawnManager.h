#pragma once
/// Fills a match on the server: tops the approved players up with bots, gives every robot a
/// team, spawns one robot per record at the map's points, publishes the match records, and
/// brings every robot that dies back after a delay.

#include <functional>
#include <string>
#include <vector>

#include "game/Arena/Match/MatchRoom.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

/// Sets a new robot's replicated record before it is spawned.
using RobotInitializer = std::function<void(SceneObject& robot, const PlayerData& record)>;

struct PlayerSpawnDesign {
  /// The registered template of a robot.
  std::string _playerPrefab = "Robot";
  float _respawnTime = 5.0f;
  /// The places of a dedicated server's match.
  int _mapMaxPlayer = 6;
  /// The names bots are given, before their "#" and four digits.
  std::vector<std::string> BotNames{"Bolt"};
  /// How many avatars a bot may show.
  int AvatarCount = 1;
  RobotInitializer InitPlayer;
};

class PlayerSpawnManager final : public NetworkBehaviour,
                                 public Designed<PlayerSpawnDesign>,
                                 public Singleton<PlayerSpawnManager> {
 public:
  static constexpr int BotIdMin = 1000;
  static constexpr int BotIdMax = 99999999;
  static constexpr const char* BotPlayerId = "sdssdssd";

  /// Server: fills, teams, spawns and publishes the match.
  void SpawnAllPlayers();
  [[nodiscard]] int GetMaxPlayer() const { return _mapMaxPlayer; }
  /// The team the local player was approved with.
  [[nodiscard]] Teams GetLocalPlayerTeam() const;
  /// The match records, in spawn order.
  [[nodiscard]] const std::vector<PlayerData>& Players() const;

  /// A bot for an empty place, under an id not yet in `taken`, named from the list with a name
  /// that the fewest robots of `taken` carry, so that names repeat only once all are used.
  PlayerData MakeBot(const PlayerTable& taken);
  /// Teams by place in the table (alternating in team modes, one each in free-for-all), then
  /// the spawn order shuffled.
  static std::vector<PlayerData> SetPlayerTeams(std::vector<PlayerData> players, GameMode mode, Random& chance);
  /// How a robot stands to the hosting phone's player: the last human of the records.
  static KillRelationShip RelationshipOf(const PlayerData& record, const std::vector<PlayerData>& players,
                                         GameMode mode, bool spawning);

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;

 private:
  [[nodiscard]] std::string FreshBotName(const PlayerTable& taken, Random& chance) const;
  void HandlePlayerRespawn(int clientId, int hitterPlayer);
  Routine SpawnWithDelay(int clientId);
  void SpawnPlayerWithID(int clientId);
  void SpawnRobot(const PlayerData& record);
  void RemoveClient(ClientId disconnectedClientId);
  void OnGameOver();
  [[nodiscard]] GameMode Mode() const;
  [[nodiscard]] MatchRoom& Room() const { return MatchRoom::Of(GetWorld()); }
};

}  // namespace Gearvolt
