/*
 * Runs the robots of a match on the server, from the first spawn to the last respawn.
 * SpawnAllPlayers turns the table of connected players into teamed records and robots; after that,
 * each death event starts a delayed respawn from those records. Both lists live in the world's
 * MatchRoom and play different parts: the table decides who may still come back, the records say
 * with which team and parts. Game over empties the table and ends the waits.
 */
#include "game/Arena/Match/Respawn/PlayerSpawnManager.h"

#include <algorithm>

#include "game/Arena/Match/Map/MapBase.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Extensions.h"
#include "platform/Core/Log.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {

namespace {

// Needs an enum that numbers its real values from 0 with None right after them. Range leaves out
// its upper bound, so with None at 4 the draw gives 0 to 3.
template <class E>
E DrawBelowNone(Random& chance) {
  return static_cast<E>(chance.Range(0, static_cast<int>(E::None)));
}

}  // namespace

void PlayerSpawnManager::Awake() {
  // A second manager in the same world removes its own object before it takes the instance or
  // listens to anything, so the first one stays in charge.
  if (Room().Spawner && Room().Spawner.Get() != this) {
    Log::Error("PlayerSpawnManager object dublicated in somewhere???");
    GetWorld().Destroy(Object());
    return;
  }
  TakeInstance();
  Room().Spawner = this;
  ListenWhileEnabled(GameEvents::OnGameOver, &PlayerSpawnManager::OnGameOver);
}

void PlayerSpawnManager::OnNetworkSpawn() {
  if (!IsServer()) return;
  GameplayEvents::OnPlayerDead.Add(this, &PlayerSpawnManager::HandlePlayerRespawn);
  Manager()->OnClientDisconnected.Add(this, &PlayerSpawnManager::RemoveClient);
}

void PlayerSpawnManager::OnNetworkDespawn() {
  GameplayEvents::OnPlayerDead.Remove(this, &PlayerSpawnManager::HandlePlayerRespawn);
  // The network manager may already be gone when this object despawns, so it is tested before the
  // handler is removed.
  if (NetworkManager* manager = Manager())
    manager->OnClientDisconnected.Remove(this, &PlayerSpawnManager::RemoveClient);
}

GameMode PlayerSpawnManager::Mode() const {
  const MapGenerator* maps = Room().Maps.Get();
  return maps ? maps->GetGameMode() : GameMode::FFA;
}

const std::vector<PlayerData>& PlayerSpawnManager::Players() const { return Room().PlayerDatas; }

// Counts how often each listed name is shown in the table, then draws among the least used. Uses
// of 2, 0, 1, 0 give a fewest of 0 and a pool of the second and fourth names. A human whose shown
// name is on the list counts as a use too.
std::string PlayerSpawnManager::FreshBotName(const PlayerTable& taken, Random& chance) const {
  if (BotNames.empty()) return "Bot";
  std::vector<int> uses(BotNames.size(), 0);
  for (const PlayerData& record : taken.Records()) {
    const std::string shown = StringExtensions::GetDisplayNameFromUsername(record.DisplayName);
    const auto found = std::find(BotNames.begin(), BotNames.end(), shown);
    if (found != BotNames.end()) ++uses[static_cast<std::size_t>(found - BotNames.begin())];
  }
  const int fewest = *std::min_element(uses.begin(), uses.end());
  std::vector<std::size_t> pool;
  for (std::size_t i = 0; i < uses.size(); ++i) {
    if (uses[i] == fewest) pool.push_back(i);
  }
  return BotNames[pool[static_cast<std::size_t>(chance.Range(0, static_cast<int>(pool.size())))]];
}

PlayerData PlayerSpawnManager::MakeBot(const PlayerTable& taken) {
  Random& chance = GetWorld().Chance();
  PlayerData bot;
  // Humans sit in the same table under their client ids, so a number already there is drawn again;
  // otherwise two robots would answer to one id.
  do {
    bot.UniqueId = chance.Range(BotIdMin, BotIdMax);
  } while (taken.Contains(bot.UniqueId));
  bot.Equipment = EquipmentType::None;
  bot.Lowerbody = DrawBelowNone<LowerBodyType>(chance);
  bot.Upperbody = DrawBelowNone<UpperBodyType>(chance);
  // Gives the weapon values 0 to 5; unlike the parts above, the bound is a fixed number, so a
  // weapon numbered 6 or higher does not reach bots until it is raised.
  bot.Weapon = static_cast<WeaponType>(chance.Range(0, 6));
  const std::string name = FreshBotName(taken, chance);
  bot.DisplayName = name + "#" + std::to_string(chance.Range(1000, 9999));
  bot.IsAI = true;
  bot.PlayerId = BotPlayerId;
  bot.HeadLevel = chance.Range(1, 9);
  bot.WeaponLevel = chance.Range(1, 9);
  bot.LowerBodyLevel = chance.Range(1, 9);
  // The lower limit of 1 keeps the range from being empty when AvatarCount is 0 or less; the bot
  // then gets avatar 0.
  bot.AvatarID = chance.Range(0, std::max(1, AvatarCount));
  bot.Paint = DrawBelowNone<Gearvolt::Paint>(chance);
  return bot;
}

std::vector<PlayerData> PlayerSpawnManager::SetPlayerTeams(std::vector<PlayerData> players, GameMode mode,
                                                           Random& chance) {
  // Six players in a team mode get teams 0, 1, 0, 1, 0, 1, so the sides differ by one robot at
  // most. In free-for-all the first six get teams 0 to 5 and any further ones get TeamN.
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (mode != GameMode::FFA) {
      players[i].Team = static_cast<Teams>(i % 2);
    } else {
      players[i].Team = i < 6 ? static_cast<Teams>(i) : Teams::TeamN;
    }
  }
  // Shuffled after the teams are set, so this changes the order of spawning and of the records but
  // not who plays on which side.
  ListExtensions::Shuffle(players, [&chance](int n) { return chance.Range(0, n); });
  return players;
}

KillRelationShip PlayerSpawnManager::RelationshipOf(const PlayerData& record, const std::vector<PlayerData>& players,
                                                    GameMode mode, bool spawning) {
  if (!record.IsAI) return KillRelationShip::LocalPlayer;
  // At the first spawn of a free-for-all a bot is an enemy whatever the teams say; a respawn goes
  // by the team comparison below.
  if (spawning && mode == GameMode::FFA) return KillRelationShip::Enemy;
  // With no human in the records, the bot's team is compared with TeamN.
  Teams humanTeam = Teams::TeamN;
  for (const PlayerData& other : players) {
    if (!other.IsAI) humanTeam = other.Team;
  }
  return record.Team == humanTeam ? KillRelationShip::Teammate : KillRelationShip::Enemy;
}

void PlayerSpawnManager::SpawnAllPlayers() {
  PlayerTable& table = Room().ConnectedPlayers;
  // Without a map generator the count already held stays in use.
  if (const MapGenerator* maps = Room().Maps.Get()) _mapMaxPlayer = maps->GetMapPlayerCount();
  // Six places and two connected clients leave four bots; with as many clients as places, or more,
  // none are added.
  const int bots = _mapMaxPlayer - static_cast<int>(Manager()->ConnectedClientIds().size());
  // Each bot enters the table before the next is made, so its id and name already count as taken.
  for (int i = 0; i < bots; ++i) table.Set(MakeBot(table));
  const GameMode mode = Mode();
  const std::vector<PlayerData> players = SetPlayerTeams(table.Records(), mode, GetWorld().Chance());
  std::vector<PlayerData> spawned;
  for (PlayerData record : players) {
    record.Relationship = RelationshipOf(record, players, mode, true);
    spawned.push_back(record);
    SpawnRobot(record);
  }
  // Stored before SavePlayerData and the event, so whoever reads the room from there on finds the
  // whole match.
  Room().PlayerDatas = std::move(spawned);
  if (ServerGameplayData* records = Room().Records.Get()) records->SavePlayerData();
  GameplayEvents::OnAllPlayersSpawned.Raise();
}

void PlayerSpawnManager::SpawnRobot(const PlayerData& record) {
  MapBase* map = Room().Map.Get();
  // Without a map the robot appears at the origin.
  const Vector3 position = map ? map->GetRandomSpawnPosition(record.Team) : Vector3(0.0f);
  NetworkObject& robot = Manager()->Instantiate(_playerPrefab, position);
  if (InitPlayer) InitPlayer(robot.Object(), record);
  // A human's UniqueId is its client id, which ties the robot to that client as its player object.
  // A bot has no client and is spawned as a plain network object.
  if (record.IsAI) {
    robot.Spawn();
  } else {
    robot.SpawnAsPlayerObject(static_cast<ClientId>(record.UniqueId));
  }
}

Teams PlayerSpawnManager::GetLocalPlayerTeam() const {
  const PlayerTable& table = Room().ConnectedPlayers;
  if (table.Count() <= 1) Log::Error("ConnectedPlayers Data didn't Synced!");
  const PlayerData* local = table.Find(static_cast<int>(LocalClientId()));
  return local ? local->Team : Teams::TeamA;
}

void PlayerSpawnManager::HandlePlayerRespawn(int clientId, int) {
  if (IsServer()) StartRoutine(SpawnWithDelay(clientId));
}

Routine PlayerSpawnManager::SpawnWithDelay(int clientId) {
  co_await Seconds(_respawnTime);
  SpawnPlayerWithID(clientId);
}

void PlayerSpawnManager::SpawnPlayerWithID(int clientId) {
  // A player who has left the match plays on in the records, but never comes back.
  if (!Room().ConnectedPlayers.Contains(clientId)) return;
  // A copy, so the loop and the team comparison keep a steady list even if the room's records
  // change while the robot spawns.
  const std::vector<PlayerData> players = Room().PlayerDatas;
  for (PlayerData record : players) {
    if (record.UniqueId != clientId) continue;
    record.Relationship = RelationshipOf(record, players, Mode(), false);
    SpawnRobot(record);
  }
}

void PlayerSpawnManager::RemoveClient(ClientId disconnectedClientId) {
  if (IsServer()) Room().ConnectedPlayers.Remove(static_cast<int>(disconnectedClientId));
}

void PlayerSpawnManager::OnGameOver() {
  Room().ConnectedPlayers.Clear();
  // Ends the respawns still waiting, so none of them carries over into a later match.
  StopAllRoutines();
}

}  // namespace Gearvolt
