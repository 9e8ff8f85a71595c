#include "content/Arenas/IslandArena.h"

#include <string>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/IslandLayout.h"
#include "content/Arenas/IslandModels.h"
#include "content/Arenas/IslandNavMesh.h"
#include "game/Arena/Match/Map/MapBase.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"

namespace Gearvolt {
namespace {

MeshRenderer& Show(SceneObject& object, std::shared_ptr<MeshAsset> mesh, ShadowMode shadows = ShadowMode::Cast) {
  MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh), Material::Make(Color::White()));
  renderer.Shadows = shadows;
  return renderer;
}

SceneObject& Place(World& world, Transform& parent, const std::string& name, Vector3 at, float yaw = 0.0f) {
  SceneObject& object = world.Create(name, &parent);
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  return object;
}

/// Fences on the walls' lines; the south one stays low, so nothing near it is ever hidden.
void DressWall(World& world, SceneObject& wall, const IslandPiece& piece) {
  const bool alongX = piece.Size.x > piece.Size.z;
  const float length = alongX ? piece.Size.x : piece.Size.z;
  SceneObject& fence = Place(world, wall.GetTransform(), "Fence", {0, 0, 0}, alongX ? 0.0f : 90.0f);
  Show(fence, IslandModels::Fence(length, alongX && piece.At.z < 0.0f), ShadowMode::None);
  wall.Name = "IslandWall";
}

void DressSolids(World& world, SceneObject& solids) {
  const auto& pieces = IslandLayout::Pieces();
  std::vector<SceneObject*> objects;
  for (std::size_t i = 0; i < pieces.size(); ++i) objects.push_back(&solids.GetTransform().Children()[i + 1]->Object());
  int props = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const IslandPiece& piece = pieces[i];
    SceneObject& solid = *objects[i];
    if (piece.Kind == IslandSolid::Wall) {
      DressWall(world, solid, piece);
      continue;
    }
    const int variant = static_cast<int>(i);
    Show(solid, IslandModels::Piece(piece.Kind, variant));
    if (!IslandLayout::Breaks(piece.Kind)) {
      solid.Name = "IslandCover";
      continue;
    }
    solid.Name = "IslandProp" + std::to_string(++props);
    const PropKind kind = piece.Kind == IslandSolid::Barrel  ? PropKind::Barrel
                          : piece.Kind == IslandSolid::Tyres ? PropKind::TyreStack
                                                             : PropKind::Crate;
    ArenaFeatures::MakeProp(solid, kind, kind == PropKind::Crate ? IslandModels::Wood : IslandModels::Rubber);
  }
}

void Bushes(World& world, SceneObject& solids) {
  const auto& children = solids.GetTransform().Children();
  const std::size_t first = 1 + IslandLayout::Pieces().size();
  for (std::size_t i = 0; i < IslandLayout::Bushes().size(); ++i) {
    SceneObject& patch = children[first + i]->Object();
    MeshRenderer& leaves = Show(Place(world, patch.GetTransform(), "Leaves", {0, 0, 0}),
                                IslandModels::Bush(static_cast<int>(i)), ShadowMode::Blob);
    ArenaFeatures::MakeBush(patch, static_cast<int>(i), {Handle<MeshRenderer>(leaves)});
  }
}

/// The places the match hangs its behaviour on: spawns, bases and the pick-ups' pads.
void Features(World& world, Transform& root) {
  SceneObject& spawns = Place(world, root, "SpawnPoints", {0, 0, 0});
  int number = 1;
  for (const auto* side : {&IslandLayout::TeamASpawnPoints(), &IslandLayout::TeamBSpawnPoints()}) {
    for (const Vector3& at : *side) {
      Place(world, spawns.GetTransform(), "SpawnPoint" + std::to_string(number++), at, at.z < 0.0f ? 0.0f : 180.0f);
    }
  }
  Show(Place(world, root, "BaseA", {0, 0, -19.6f}), IslandModels::Base(IslandModels::TeamA), ShadowMode::None);
  Show(Place(world, root, "BaseB", {0, 0, 19.6f}, 180.0f), IslandModels::Base(IslandModels::TeamB), ShadowMode::None);
  // The pick-ups stand on these pads once the power-ups are placed on them.
  for (const Vector3& at : IslandLayout::PickUpPlaces())
    Show(Place(world, root, "PickUpPad", at), IslandModels::PickUpPad(), ShadowMode::None);
}

void Light(World& world, Transform& root) {
  Lighting& sun = Place(world, root, "Light", {0, 0, 0}).Add<SceneLighting>().Settings;
  sun.SunDirection = glm::normalize(Vector3{-0.35f, -1.0f, 0.45f});
  sun.FogStart = 45.0f;
  sun.FogEnd = 120.0f;
  sun.FogColor = Color::Hex(0xBFEAF0);
  sun.Background = Color::Hex(0x9ADCF0);
}

void OverviewCamera(World& world, Transform& root) {
  if (world.FindFirst<Camera>()) return;
  const Quaternion down = FromEuler({65.0f, 0.0f, 0.0f});
  SceneObject& eye = Place(world, root, "IslandOverview", Vector3{0.0f, 0.0f, -6.0f} - down * Axis::Forward * 17.0f);
  eye.GetTransform().SetRotation(down);
  eye.Add<Camera>().FieldOfView = 40.0f;
}

}  // namespace

SceneObject& IslandArena::Build(World& world) {
  world.Extension<ArenaGround>();
  ArenaFeatures::PrepareLayers(world);
  static const std::shared_ptr<const NavMesh> mesh = ArenaGround::Decode(IslandNavMeshBytes());
  SceneObject& root = world.Create(SceneName);
  root.Add<ArenaNavMesh>(mesh);
  root.Add<Map_TeamDeathmatch>({._teamAIslandSpawnPoints = IslandLayout::TeamASpawnPoints(),
                                ._teamBIslandSpawnPoints = IslandLayout::TeamBSpawnPoints()});
  SceneObject& solids = IslandLayout::BuildSolids(world);
  solids.GetTransform().SetParent(&root.GetTransform());
  Bushes(world, solids);
  DressSolids(world, solids);
  Show(Place(world, root.GetTransform(), "Floor", {0, 0, 0}), IslandModels::Floor(), ShadowMode::None);
  Show(Place(world, root.GetTransform(), "Shore", {0, 0, 0}), IslandModels::Shore(), ShadowMode::None);
  Features(world, root.GetTransform());
  ArenaFeatures::EdgeZones(root, "Island", {IslandLayout::HalfWidth, IslandLayout::HalfLength});
  Light(world, root.GetTransform());
  OverviewCamera(world, root.GetTransform());
  return root;
}

}  // namespace Gearvolt
