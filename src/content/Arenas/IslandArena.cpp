/*
 * Assembles the playable Island scene by joining the layout's colliders to the drawn models and
 * the match's features. Build makes the root, has IslandLayout create the solids under it, and
 * then dresses those same objects in place, so what blocks and what is seen share one transform.
 * The dressing finds its objects by child index, which ties it to the creation order in
 * IslandLayout::BuildSolids. Scenery without collision, spawn markers, edge zones, light and the
 * overview camera follow.
 */
#include "content/Arenas/IslandArena.h"

#include <string>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/ArenaStage.h"
#include "content/Arenas/IslandLayout.h"
#include "content/Arenas/IslandModels.h"
#include "content/Arenas/IslandNavMesh.h"
#include "game/Arena/Match/Map/MapBase.h"

namespace Gearvolt {
namespace {

/// Fences on the walls' lines; the south one stays low, so nothing near it is ever hidden.
void DressWall(World& world, SceneObject& wall, const IslandPiece& piece) {
  // Fence meshes run along X, so a wall that is longer on Z gets its fence turned by 90 degrees.
  // The walls themselves have no yaw, which is why comparing the sizes is enough.
  const bool alongX = piece.Size.x > piece.Size.z;
  const float length = alongX ? piece.Size.x : piece.Size.z;
  SceneObject& fence = ArenaStage::Place(world, wall.GetTransform(), "Fence", {0, 0, 0}, alongX ? 0.0f : 90.0f);
  ArenaStage::Show(fence, IslandModels::Fence(length, alongX && piece.At.z < 0.0f), ShadowMode::None);
  wall.Name = "IslandWall";
}

void DressSolids(World& world, SceneObject& solids) {
  const auto& pieces = IslandLayout::Pieces();
  std::vector<SceneObject*> objects;
  // Child 0 is the floor's collider, so piece i is child i + 1. Placing anything before the pieces
  // under this root would dress the wrong objects.
  for (std::size_t i = 0; i < pieces.size(); ++i) objects.push_back(&solids.GetTransform().Children()[i + 1]->Object());
  int props = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const IslandPiece& piece = pieces[i];
    SceneObject& solid = *objects[i];
    if (piece.Kind == IslandSolid::Wall) {
      DressWall(world, solid, piece);
      continue;
    }
    // The raw index serves as the variant. Walls take 0 to 3 and each south piece is followed by
    // its north twin, so twins differ in paint: the first car is 4 (paint 0), its twin 5 (paint
    // 1).
    const int variant = static_cast<int>(i);
    ArenaStage::Show(solid, IslandModels::Piece(piece.Kind, variant));
    if (!IslandLayout::Breaks(piece.Kind)) {
      solid.Name = "IslandCover";
      continue;
    }
    // Numbered over the breakable pieces alone, in the order of Pieces(), so reordering the layout
    // renames the props.
    solid.Name = "IslandProp" + std::to_string(++props);
    // Crate is the fallback, so a new kind that Breaks() accepts would become a crate until it is
    // given its own case here.
    const PropKind kind = piece.Kind == IslandSolid::Barrel  ? PropKind::Barrel
                          : piece.Kind == IslandSolid::Tyres ? PropKind::TyreStack
                                                             : PropKind::Crate;
    ArenaFeatures::MakeProp(solid, kind, kind == PropKind::Crate ? IslandModels::Wood : IslandModels::Rubber);
  }
}

void Bushes(World& world, SceneObject& solids) {
  const auto& children = solids.GetTransform().Children();
  // Bush triggers come after the floor and all the pieces: with 37 pieces the first is child 38.
  const std::size_t first = 1 + IslandLayout::Pieces().size();
  for (std::size_t i = 0; i < IslandLayout::Bushes().size(); ++i) {
    SceneObject& patch = children[first + i]->Object();
    // The leaves are a child of the trigger object, and the bush feature gets a handle to their
    // renderer.
    MeshRenderer& leaves = ArenaStage::Show(ArenaStage::Place(world, patch.GetTransform(), "Leaves", {0, 0, 0}),
                                            IslandModels::Bush(static_cast<int>(i)), ShadowMode::Blob);
    ArenaFeatures::MakeBush(patch, static_cast<int>(i), {Handle<MeshRenderer>(leaves)});
  }
}

/// The places the match hangs its behaviour on: spawns, bases and the pick-ups' pads.
void Features(World& world, Transform& root) {
  SceneObject& spawns = ArenaStage::Place(world, root, "SpawnPoints", {0, 0, 0});
  // The count runs on across both teams: SpawnPoint1 to 3 are team A's, 4 to 6 team B's.
  int number = 1;
  for (const auto* side : {&IslandLayout::TeamASpawnPoints(), &IslandLayout::TeamBSpawnPoints()}) {
    for (const Vector3& at : *side) {
      // Points in the south keep yaw 0 and those in the north are turned by 180, matching the two
      // bases below.
      ArenaStage::Place(world, spawns.GetTransform(), "SpawnPoint" + std::to_string(number++), at,
                        at.z < 0.0f ? 0.0f : 180.0f);
    }
  }
  ArenaStage::Show(ArenaStage::Place(world, root, "BaseA", {0, 0, -19.6f}), IslandModels::Base(IslandModels::TeamA),
                   ShadowMode::None);
  ArenaStage::Show(ArenaStage::Place(world, root, "BaseB", {0, 0, 19.6f}, 180.0f),
                   IslandModels::Base(IslandModels::TeamB), ShadowMode::None);
  // The pick-ups stand on these pads once the power-ups are placed on them.
  for (const Vector3& at : IslandLayout::PickUpPlaces())
    ArenaStage::Show(ArenaStage::Place(world, root, "PickUpPad", at), IslandModels::PickUpPad(), ShadowMode::None);
}

// The sea sheet in the Shore model ends 200 from the middle, well past FogEnd, so its edge is not
// seen from the yard.
constexpr ArenaSky Sky{.SunDirection = Vector3{-0.35f, -1.0f, 0.45f},
                       .FogStart = 45.0f,
                       .FogEnd = 120.0f,
                       .FogColor = Color::Hex(0xBFEAF0),
                       .Background = Color::Hex(0x9ADCF0)};

}  // namespace

SceneObject& IslandArena::Build(World& world) {
  // Decoded on the first build and shared by later ones.
  static const std::shared_ptr<const NavMesh> mesh = ArenaGround::Decode(IslandNavMeshBytes());
  SceneObject& root = ArenaStage::Root(world, SceneName, mesh);
  ArenaFeatures::PrepareLayers(world);
  root.Add<Map_TeamDeathmatch>({._teamAIslandSpawnPoints = IslandLayout::TeamASpawnPoints(),
                                ._teamBIslandSpawnPoints = IslandLayout::TeamBSpawnPoints()});
  // The solids must exist before Bushes and DressSolids run, as both look them up by index.
  SceneObject& solids = IslandLayout::BuildSolids(world);
  solids.GetTransform().SetParent(&root.GetTransform());
  Bushes(world, solids);
  DressSolids(world, solids);
  // This floor is only drawn; the one that is stood on is the collider object of the same name
  // under the solids.
  ArenaStage::Show(ArenaStage::Place(world, root.GetTransform(), "Floor", {0, 0, 0}), IslandModels::Floor(),
                   ShadowMode::None);
  ArenaStage::Show(ArenaStage::Place(world, root.GetTransform(), "Shore", {0, 0, 0}), IslandModels::Shore(),
                   ShadowMode::None);
  Features(world, root.GetTransform());
  ArenaFeatures::EdgeZones(root, "Island", {IslandLayout::HalfWidth, IslandLayout::HalfLength});
  ArenaStage::Light(world, root.GetTransform(), Sky);
  ArenaStage::OverviewCamera(world, root.GetTransform(), "IslandOverview", Vector3{0.0f, 0.0f, -6.0f}, 17.0f);
  return root;
}

}  // namespace Gearvolt
