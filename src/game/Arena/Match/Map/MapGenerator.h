#pragma once
/// Holds the mode of the next match, follows the menu's map choice, says how many places a
/// match has, and loads the map's scene on every peer (and unloads it after game over).

#include <functional>
#include <string>

#include "game/Data/Enums.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

struct MapGeneratorDesign {
  std::string _islandSceneName = "Island";
  std::string _depoSceneName = "Depo";
  std::string _arenaSceneName = "Sumo";
  GameMode _initialGameMode = GameMode::FFA;
  /// A dedicated server's places come from the spawn manager instead of the mode.
  ConnectionType _connectionType = ConnectionType::LANHost;
};

class MapGenerator final : public Component, public Designed<MapGeneratorDesign>, public Singleton<MapGenerator> {
 public:
  static constexpr float UnloadDelay = 4.0f;

  void ChangeMap(Map selectedMap);
  [[nodiscard]] GameMode GetGameMode() const { return _gameMode; }
  void SetGameMode(GameMode gameMode) { _gameMode = gameMode; }
  [[nodiscard]] int GetMapPlayerCount() const;
  [[nodiscard]] const std::string& SceneNameOf(GameMode mode) const;
  /// Server: loads the mode's map here and on every client; `onCompleted` runs once all have it.
  void GenerateMap(std::function<void()> onCompleted = {});

 protected:
  void Awake() override;

 private:
  void OnGameOver();
  Routine UnloadLater();

  GameMode _gameMode = GameMode::FFA;
  std::string _previousSceneName;
};

}  // namespace Gearvolt
