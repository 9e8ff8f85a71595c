/*
 * Builds the Depo scene from its layout tables: a root with the mesh and map, the bare solids,
 * then their models, the ground, markers, pick-ups, light and camera. Layout and scene objects are
 * tied by child position under the solids: one leading child, the pieces, then the bushes. Build's
 * own loops over those positions run before AddToDepo, which moves crates and barrels to other
 * parents.
 */
#include "content/Arenas/DepoArena.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/ArenaStage.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/DepoModels.h"
#include "content/Arenas/DepoNavMesh.h"
#include "content/Arenas/DepoScenery.h"
#include "content/Arenas/PickUps.h"
#include "game/Arena/Match/Map/MapBase.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

void SpinSaw(World& world, SceneObject& saw) {
  SceneObject& blade = ArenaStage::Place(world, saw.GetTransform(), "SawBlade", {0.0f, 0.88f, 0.0f});
  ArenaStage::Show(blade, DepoModels::SawBlade());
  // A full turn takes 0.5 seconds. Beyond360 is needed because a turn to 360 degrees otherwise
  // ends where it starts, and linear easing keeps the speed even where one loop meets the next; -1
  // repeats without end.
  Tweens::RotateLocal(blade.GetTransform(), {0.0f, 360.0f, 0.0f}, 0.5f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
}

/// Fences stand on the walls' lines; the south one is low, so nothing near it is ever hidden.
void DressWall(World& world, SceneObject& wall, const DepoPiece& piece) {
  // The longer side gives the fence its line. For example, a wall 30 by 1 at z = -15 runs along x,
  // so its fence is 30 long, unturned and low.
  const bool alongX = piece.Size.x > piece.Size.z;
  const float length = alongX ? piece.Size.x : piece.Size.z;
  SceneObject& fence = ArenaStage::Place(world, wall.GetTransform(), "Fence", {0, 0, 0}, alongX ? 0.0f : 90.0f);
  ArenaStage::Show(fence, DepoModels::Fence(length, piece.At.z < 0.0f && alongX), ShadowMode::None);
}

void Dress(World& world, SceneObject& solid, const DepoPiece& piece, int index) {
  switch (piece.Kind) {
    case DepoSolid::Wall:
      DressWall(world, solid, piece);
      break;
    case DepoSolid::Container:
      // The index is the piece's place in the whole layout, not a count of containers, so
      // reordering the table may change the look.
      ArenaStage::Show(solid, DepoModels::Container(index));
      break;
    case DepoSolid::ContainerStack:
      ArenaStage::Show(solid, DepoModels::ContainerStack());
      break;
    case DepoSolid::Crate:
      ArenaStage::Show(solid, DepoModels::Crate());
      break;
    case DepoSolid::Barrier:
      ArenaStage::Show(solid, DepoModels::Barrier());
      break;
    case DepoSolid::Barrel:
      ArenaStage::Show(solid, DepoModels::Barrel(index));
      break;
    case DepoSolid::Saw:
      ArenaStage::Show(solid, DepoModels::SawHousing());
      SpinSaw(world, solid);
      break;
  }
  // Many solids now share a name, so later code finds them by position, and breakable ones get a
  // holder with a name of its own.
  solid.Name = std::string("Depo") + (piece.Kind == DepoSolid::Wall ? "Wall" : "Cover");
}

void Ground(World& world, Transform& root) {
  ArenaStage::Show(ArenaStage::Place(world, root, "Floor", {0, 0, 0}), MeshAsset::Make(DepoScenery::Floor),
                   ShadowMode::None);
  ArenaStage::Show(ArenaStage::Place(world, root, "Outskirts", {0, 0, 0}), MeshAsset::Make(DepoScenery::Outskirts),
                   ShadowMode::None);
  ArenaStage::Show(ArenaStage::Place(world, root, "Warehouse", {0, 0, 0}), MeshAsset::Make(DepoScenery::Warehouse),
                   ShadowMode::None);
  for (float side : {-1.0f, 1.0f}) {
    // The side is captured by value, since the mesh may be made after the loop has moved on.
    ArenaStage::Show(ArenaStage::Place(world, root, "ContainerYard", {0, 0, 0}),
                     MeshAsset::Make([side] { return DepoScenery::ContainerYard(side); }), ShadowMode::None);
  }
  // Lamps stand 1.2 outside the yard's corners on both axes.
  const float corner = DepoLayout::HalfSize + 1.2f;
  for (Vector3 at : {Vector3{-corner, 0, -corner}, Vector3{corner, 0, -corner}, Vector3{-corner, 0, corner},
                     Vector3{corner, 0, corner}}) {
    ArenaStage::Show(ArenaStage::Place(world, root, "LampPost", at, at.x < 0 ? 135.0f : -135.0f),
                     DepoModels::LampPost(), ShadowMode::None);
  }
}

/// Places that the match and the arena's features hang their behaviour on.
void Features(World& world, Transform& root) {
  SceneObject& spawns = ArenaStage::Place(world, root, "SpawnPoints", {0, 0, 0});
  int number = 1;
  for (const Vector3& at : DepoLayout::SpawnPoints()) {
    // A point at (-10, 0, 0) gives atan2(10, 0) = 90 degrees, which looks along +x.
    const float facing = glm::degrees(std::atan2(-at.x, -at.z));  // towards the middle
    ArenaStage::Place(world, spawns.GetTransform(), ("SpawnPoint" + std::to_string(number++)).c_str(), at, facing);
  }
  for (const Vector3& at : DepoLayout::PickUpPlaces()) {
    ArenaStage::Show(ArenaStage::Place(world, root, "PickUpPad", at), DepoModels::PickUpPad(), ShadowMode::None);
  }
  // Bases follow the order of PortalPlaces, so variant 0 lies under PortalBlue and variant 1 under
  // PortalOrange.
  int variant = 0;
  for (const Vector3& at : DepoLayout::PortalPlaces()) {
    ArenaStage::Show(ArenaStage::Place(world, root, "PortalBase", at), DepoModels::PortalBase(variant++),
                     ShadowMode::None);
  }
}

constexpr ArenaSky Sky{.SunDirection = Vector3{0.45f, -1.0f, 0.55f},
                       .FogStart = 38.0f,
                       .FogEnd = 95.0f,
                       .FogColor = Color::Hex(0xC4D6E2),
                       .Background = Color::Hex(0xA9CFE8)};

}  // namespace

SceneObject& DepoArena::Build(World& world) {
  // Decoded on the first build and shared by later ones; a failed decode stays null and is not
  // tried again.
  static const std::shared_ptr<const NavMesh> mesh = ArenaGround::Decode(DepoNavMeshBytes());
  SceneObject& root = ArenaStage::Root(world, SceneName, mesh);
  root.Add<Map_FFA>({._depoSpawnPoints = DepoLayout::SpawnPoints(), ._terrains = {}, ._terrainMeshRenderers = {}});
  SceneObject& solids = DepoLayout::BuildSolids(world);
  // AddToDepo looks for the solids under the root, so they must be moved there first.
  solids.GetTransform().SetParent(&root.GetTransform());
  const auto& pieces = DepoLayout::Pieces();
  const auto& children = solids.GetTransform().Children();
  // Dress adds objects below the pieces, not beside them, so the positions hold during the loop.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    Dress(world, children[i + 1]->Object(), pieces[i], static_cast<int>(i));
  for (std::size_t i = 0; i < DepoLayout::Bushes().size(); ++i) {
    const DepoPiece& bush = DepoLayout::Bushes()[i];
    SceneObject& leaves = ArenaStage::Place(world, *children[1 + pieces.size() + i], "Leaves", {0, 0, 0},
                                            bush.Size.z > bush.Size.x ? 90.0f : 0.0f);
    ArenaStage::Show(leaves, DepoModels::Bush(static_cast<int>(i)), ShadowMode::Blob);
  }
  Ground(world, root.GetTransform());
  Features(world, root.GetTransform());
  PickUps::Place(root, DepoLayout::PickUpPlaces());
  ArenaStage::Light(world, root.GetTransform(), Sky);
  ArenaStage::OverviewCamera(world, root.GetTransform(), "DepoOverview", Vector3{0.0f, 0.0f, 2.0f}, 17.0f);
  // Comes last, because it collects the leaves and copies the renderers made above.
  ArenaFeatures::AddToDepo(world, root);
  return root;
}

}  // namespace Gearvolt
