/*
 * Ties the chosen map to a game mode and loads and unloads that mode's scene. ChangeMap sets the
 * mode and passes it to the matchmaker, GenerateMap later loads the scene for whatever mode is
 * then set, and game over starts a delayed unload. The unload looks for the scenes of all three
 * modes, so it does not depend on the mode still being the one that was loaded.
 */
#include "game/Arena/Match/Map/MapGenerator.h"

#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Respawn/PlayerSpawnManager.h"
#include "game/Arena/Networking/Client/ClientMatchmaker.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/UIEvents.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

void MapGenerator::Awake() {
  MatchRoom& room = MatchRoom::Of(GetWorld());
  // When the room already holds another generator, this one goes before it takes the instance or
  // subscribes.
  if (room.Maps && room.Maps.Get() != this) {
    GetWorld().Destroy(Object());
    return;
  }
  _gameMode = _initialGameMode;
  TakeInstance();
  room.Maps = this;
  Listen(UIEvents::OnMapChanged, &MapGenerator::ChangeMap);
  ListenWhileEnabled(GameEvents::OnGameOver, &MapGenerator::OnGameOver);
}

void MapGenerator::ChangeMap(Map selectedMap) {
  switch (selectedMap) {
    case Map::Island:
      _gameMode = GameMode::TeamDeathmatch;
      break;
    case Map::Sumo:
      _gameMode = GameMode::Duello;
      break;
    // Every map other than Island and Sumo is played as free-for-all.
    default:
      _gameMode = GameMode::FFA;
      break;
  }
  if (ClientMatchmaker* matchmaker = MatchRoom::Of(GetWorld()).Matchmaker.Get()) {
    matchmaker->ChangeMatchmakingQueue(_gameMode);
  }
}

int MapGenerator::GetMapPlayerCount() const {
  PlayerSpawnManager* spawner = MatchRoom::Of(GetWorld()).Spawner.Get();
  // On a LAN server the spawner's own limit counts; otherwise a duel takes two players and the
  // other modes six.
  if (_connectionType == ConnectionType::LANServer && spawner) return spawner->_mapMaxPlayer;
  return _gameMode == GameMode::Duello ? 2 : 6;
}

const std::string& MapGenerator::SceneNameOf(GameMode mode) const {
  // Static, so the reference returned for a value outside the three modes stays valid.
  static const std::string none;
  switch (mode) {
    case GameMode::FFA:
      return _depoSceneName;
    case GameMode::Duello:
      return _arenaSceneName;
    case GameMode::TeamDeathmatch:
      return _islandSceneName;
  }
  return none;
}

void MapGenerator::GenerateMap(std::function<void()> onCompleted) {
  const std::string& scene = SceneNameOf(_gameMode);
  _previousSceneName = scene;
  // Lets callers pass an empty callback, and gives both ways of loading the same completion.
  auto done = [onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  };
  // A server loads through its network manager, since clients are given their map by the server.
  // Any other peer loads the scene itself, added to those already open.
  if (NetworkManager* manager = NetworkManager::For(GetWorld()); manager && manager->IsServer()) {
    manager->LoadScene(scene, done);
    return;
  }
  GetWorld().Scenes().Load(scene, LoadMode::Additive).Then(*this, [done](const Outcome<Scene>&) { done(); });
}

void MapGenerator::OnGameOver() { StartRoutine(UnloadLater()); }

Routine MapGenerator::UnloadLater() {
  co_await Seconds(UnloadDelay);
  // A client never generated the map: it unloads whichever map the server had it load.
  for (GameMode mode : {GameMode::FFA, GameMode::TeamDeathmatch, GameMode::Duello}) {
    const std::string& scene = SceneNameOf(mode);
    // Scenes that are not loaded are passed over, so the loop works without knowing which mode was
    // played.
    if (!GetWorld().Scenes().Find(scene)) continue;
    GetWorld().Scenes().Unload(scene);
    // The scene was unloaded directly, not through the network manager, so the manager is told of
    // it here.
    if (NetworkManager* manager = NetworkManager::For(GetWorld())) manager->SceneUnloaded(scene);
  }
}

}  // namespace Gearvolt
