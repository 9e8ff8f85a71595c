#pragma once
/// The map of a loaded arena: where each team's robots start. The three kinds hand out their
/// points in turn, so respawns continue the round; the spawn order is what makes starts vary.

#include <memory>
#include <vector>

#include "game/Data/Enums.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class MapBase : public Component, public Singleton<MapBase> {
 public:
  virtual Vector3 GetRandomSpawnPosition(Teams playerTeam) = 0;

 protected:
  void Awake() override;
};

/// The next point of a list, going round.
class SpawnCursor {
 public:
  Vector3 Next(const std::vector<Vector3>& points);

 private:
  std::size_t _index = 0;
};

struct MapFFADesign {
  std::vector<Vector3> _depoSpawnPoints;
  /// One of them becomes the floor's texture when the random look is on.
  std::vector<std::shared_ptr<Texture>> _terrains;
  std::vector<Handle<MeshRenderer>> _terrainMeshRenderers;
  bool _isRandomMapActive = false;
};

/// Every robot for itself: one ring of points for all.
class Map_FFA final : public MapBase, public Designed<MapFFADesign> {
 public:
  Vector3 GetRandomSpawnPosition(Teams playerTeam) override;

 protected:
  void Awake() override;

 private:
  SpawnCursor _ffaSpawnIndex;
};

struct MapTeamDeathmatchDesign {
  std::vector<Vector3> _teamAIslandSpawnPoints;
  std::vector<Vector3> _teamBIslandSpawnPoints;
};

/// Two bases, one ring of points each.
class Map_TeamDeathmatch final : public MapBase, public Designed<MapTeamDeathmatchDesign> {
 public:
  Vector3 GetRandomSpawnPosition(Teams playerTeam) override;

 private:
  SpawnCursor _teamASpawnIndex;
  SpawnCursor _teamBSpawnIndex;
};

struct MapDuelloDesign {
  Vector3 _teamADuelloSpawnPoint{0.0f};
  Vector3 _teamBDuelloSpawnPoint{0.0f};
};

/// One point for each side of a duel.
class Map_Duello final : public MapBase, public Designed<MapDuelloDesign> {
 public:
  Vector3 GetRandomSpawnPosition(Teams playerTeam) override;
};

}  // namespace Gearvolt
