/*
 * Registers the loaded map with the match room and hands out start points. Despite the name
 * GetRandomSpawnPosition, points come in list order from a cursor for each ring, or are fixed for
 * each side of a duel; the random choice here is the floor's texture.
 */
#include "game/Arena/Match/Map/MapBase.h"

#include "game/Arena/Match/MatchRoom.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void MapBase::Awake() {
  TakeInstance();
  MatchRoom::Of(GetWorld()).Map = this;
}

Vector3 SpawnCursor::Next(const std::vector<Vector3>& points) {
  if (points.empty()) return Vector3(0.0f);
  // The index is wrapped on reading too, in case this list is shorter than the last one. Three
  // points are handed out as 0, 1, 2, 0.
  const Vector3 point = points[_index % points.size()];
  _index = (_index + 1) % points.size();
  return point;
}

void Map_FFA::Awake() {
  MapBase::Awake();
  if (!_isRandomMapActive || _terrains.empty()) return;
  // Picked once, before the loop, so that all parts of the floor wear the same texture.
  const auto pick = static_cast<std::size_t>(GetWorld().Chance().Range(0, static_cast<int>(_terrains.size())));
  for (const Handle<MeshRenderer>& renderer : _terrainMeshRenderers) {
    if (MeshRenderer* live = renderer.Get()) live->OwnMaterial().MainTexture.Image = _terrains[pick];
  }
}

Vector3 Map_FFA::GetRandomSpawnPosition(Teams) { return _ffaSpawnIndex.Next(_depoSpawnPoints); }

Vector3 Map_TeamDeathmatch::GetRandomSpawnPosition(Teams playerTeam) {
  if (playerTeam == Teams::TeamA) return _teamASpawnIndex.Next(_teamAIslandSpawnPoints);
  if (playerTeam == Teams::TeamB) return _teamBSpawnIndex.Next(_teamBIslandSpawnPoints);
  return Vector3(0.0f);
}

Vector3 Map_Duello::GetRandomSpawnPosition(Teams playerTeam) {
  if (playerTeam == Teams::TeamA) return _teamADuelloSpawnPoint;
  if (playerTeam == Teams::TeamB) return _teamBDuelloSpawnPoint;
  return Vector3(0.0f);
}

}  // namespace Gearvolt
