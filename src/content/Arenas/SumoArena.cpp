/*
 * Puts the duel ring together from shared parts: SumoLayout supplies the solid bodies and the
 * spawn points, SumoModels the looks, and ArenaStage the root, the light and the camera. Models
 * are hung on the very objects that carry the colliders, so what is seen and what is hit cannot
 * drift apart. The pit and the stands are added as models alone.
 */
#include "content/Arenas/SumoArena.h"

#include <string>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/ArenaStage.h"
#include "content/Arenas/SumoLayout.h"
#include "content/Arenas/SumoModels.h"
#include "content/Arenas/SumoNavMesh.h"
#include "game/Arena/Match/Map/MapBase.h"

namespace Gearvolt {
namespace {

constexpr ArenaSky Sky{.SunDirection = Vector3{0.3f, -1.0f, 0.35f},
                       .FogStart = 40.0f,
                       .FogEnd = 110.0f,
                       .FogColor = Color::Hex(0x2A2140),
                       .Background = Color::Hex(0x1F1833)};

}  // namespace

SceneObject& SumoArena::Build(World& world) {
  // Decoded on the first build only; later builds share the same mesh, which is const for that
  // reason.
  static const std::shared_ptr<const NavMesh> mesh = ArenaGround::Decode(SumoNavMeshBytes());
  SceneObject& root = ArenaStage::Root(world, SceneName, mesh);
  ArenaFeatures::PrepareLayers(world);
  root.Add<Map_Duello>({._teamADuelloSpawnPoint = SumoLayout::TeamASpawnPoint(),
                        ._teamBDuelloSpawnPoint = SumoLayout::TeamBSpawnPoint()});
  SceneObject& solids = SumoLayout::BuildSolids(world);
  solids.GetTransform().SetParent(&root.GetTransform());
  const auto& children = solids.GetTransform().Children();
  // Relies on BuildSolids creating the floor before the pillars: child 0 gets the platform model
  // and every later child a pillar. A new solid of another kind would be dressed as a pillar too.
  ArenaStage::Show(children[0]->Object(), SumoModels::Platform(), ShadowMode::None);
  for (std::size_t i = 1; i < children.size(); ++i) {
    children[i]->Object().Name = "SumoPillar";
    ArenaStage::Show(children[i]->Object(), SumoModels::Pillar());
  }
  ArenaStage::Show(ArenaStage::Place(world, root.GetTransform(), "Pit", {0, 0, 0}), SumoModels::Pit(),
                   ShadowMode::None);
  ArenaStage::Show(ArenaStage::Place(world, root.GetTransform(), "Stands", {0, 0, 0}), SumoModels::Stands(),
                   ShadowMode::None);
  SceneObject& spawns = ArenaStage::Place(world, root.GetTransform(), "SpawnPoints", {0, 0, 0});
  ArenaStage::Place(world, spawns.GetTransform(), "SpawnPoint1", SumoLayout::TeamASpawnPoint());
  // Turned by half a circle, so the two spawn points face opposite ways.
  ArenaStage::Place(world, spawns.GetTransform(), "SpawnPoint2", SumoLayout::TeamBSpawnPoint(), 180.0f);
  ArenaStage::Light(world, root.GetTransform(), Sky);
  ArenaStage::OverviewCamera(world, root.GetTransform(), "SumoOverview", Vector3{0.0f, 0.0f, 0.0f}, 19.0f);
  return root;
}

}  // namespace Gearvolt
