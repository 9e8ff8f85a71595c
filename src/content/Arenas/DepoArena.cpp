#include "content/Arenas/DepoArena.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/DepoModels.h"
#include "content/Arenas/DepoNavMesh.h"
#include "content/Arenas/DepoScenery.h"
#include "content/Arenas/PickUps.h"
#include "game/Arena/Match/Map/MapBase.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

MeshRenderer& Show(SceneObject& object, std::shared_ptr<MeshAsset> mesh, ShadowMode shadows = ShadowMode::Cast) {
  MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh), Material::Make(Color::White()));
  renderer.Shadows = shadows;
  return renderer;
}

SceneObject& Place(World& world, Transform& parent, const char* name, Vector3 at, float yaw = 0.0f) {
  SceneObject& object = world.Create(name, &parent);
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  return object;
}

void SpinSaw(World& world, SceneObject& saw) {
  SceneObject& blade = Place(world, saw.GetTransform(), "SawBlade", {0.0f, 0.88f, 0.0f});
  Show(blade, DepoModels::SawBlade());
  Tweens::RotateLocal(blade.GetTransform(), {0.0f, 360.0f, 0.0f}, 0.5f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
}

/// Fences stand on the walls' lines; the south one is low, so nothing near it is ever hidden.
void DressWall(World& world, SceneObject& wall, const DepoPiece& piece) {
  const bool alongX = piece.Size.x > piece.Size.z;
  const float length = alongX ? piece.Size.x : piece.Size.z;
  SceneObject& fence = Place(world, wall.GetTransform(), "Fence", {0, 0, 0}, alongX ? 0.0f : 90.0f);
  Show(fence, DepoModels::Fence(length, piece.At.z < 0.0f && alongX), ShadowMode::None);
}

void Dress(World& world, SceneObject& solid, const DepoPiece& piece, int index) {
  switch (piece.Kind) {
    case DepoSolid::Wall:
      DressWall(world, solid, piece);
      break;
    case DepoSolid::Container:
      Show(solid, DepoModels::Container(index));
      break;
    case DepoSolid::ContainerStack:
      Show(solid, DepoModels::ContainerStack());
      break;
    case DepoSolid::Crate:
      Show(solid, DepoModels::Crate());
      break;
    case DepoSolid::Barrier:
      Show(solid, DepoModels::Barrier());
      break;
    case DepoSolid::Barrel:
      Show(solid, DepoModels::Barrel(index));
      break;
    case DepoSolid::Saw:
      Show(solid, DepoModels::SawHousing());
      SpinSaw(world, solid);
      break;
  }
  solid.Name = std::string("Depo") + (piece.Kind == DepoSolid::Wall ? "Wall" : "Cover");
}

void Ground(World& world, Transform& root) {
  Show(Place(world, root, "Floor", {0, 0, 0}), MeshAsset::Make(DepoScenery::Floor), ShadowMode::None);
  Show(Place(world, root, "Outskirts", {0, 0, 0}), MeshAsset::Make(DepoScenery::Outskirts), ShadowMode::None);
  Show(Place(world, root, "Warehouse", {0, 0, 0}), MeshAsset::Make(DepoScenery::Warehouse), ShadowMode::None);
  for (float side : {-1.0f, 1.0f}) {
    Show(Place(world, root, "ContainerYard", {0, 0, 0}),
         MeshAsset::Make([side] { return DepoScenery::ContainerYard(side); }), ShadowMode::None);
  }
  const float corner = DepoLayout::HalfSize + 1.2f;
  for (Vector3 at : {Vector3{-corner, 0, -corner}, Vector3{corner, 0, -corner}, Vector3{-corner, 0, corner},
                     Vector3{corner, 0, corner}}) {
    Show(Place(world, root, "LampPost", at, at.x < 0 ? 135.0f : -135.0f), DepoModels::LampPost(), ShadowMode::None);
  }
}

/// Places that the match and the arena's features hang their behaviour on.
void Features(World& world, Transform& root) {
  SceneObject& spawns = Place(world, root, "SpawnPoints", {0, 0, 0});
  int number = 1;
  for (const Vector3& at : DepoLayout::SpawnPoints()) {
    const float facing = glm::degrees(std::atan2(-at.x, -at.z));  // towards the middle
    Place(world, spawns.GetTransform(), ("SpawnPoint" + std::to_string(number++)).c_str(), at, facing);
  }
  for (const Vector3& at : DepoLayout::PickUpPlaces()) {
    Show(Place(world, root, "PickUpPad", at), DepoModels::PickUpPad(), ShadowMode::None);
  }
  int variant = 0;
  for (const Vector3& at : DepoLayout::PortalPlaces()) {
    Show(Place(world, root, "PortalBase", at), DepoModels::PortalBase(variant++), ShadowMode::None);
  }
}

void Light(World& world, Transform& root) {
  Lighting& sun = Place(world, root, "Light", {0, 0, 0}).Add<SceneLighting>().Settings;
  sun.SunDirection = glm::normalize(Vector3{0.45f, -1.0f, 0.55f});
  sun.FogStart = 38.0f;
  sun.FogEnd = 95.0f;
  sun.FogColor = Color::Hex(0xC4D6E2);
  sun.Background = Color::Hex(0xA9CFE8);
}

/// Opened on its own, the yard is seen as the match camera sees it: 65 degrees down, 22 m across.
void OverviewCamera(World& world, Transform& root) {
  if (world.FindFirst<Camera>()) return;
  const Quaternion down = FromEuler({65.0f, 0.0f, 0.0f});
  const Vector3 focus = Vector3{0.0f, 0.0f, 2.0f};
  SceneObject& eye = Place(world, root, "DepoOverview", focus - down * Axis::Forward * 17.0f);
  eye.GetTransform().SetRotation(down);
  eye.Add<Camera>().FieldOfView = 40.0f;
}

}  // namespace

SceneObject& DepoArena::Build(World& world) {
  world.Extension<ArenaGround>();
  static const std::shared_ptr<const NavMesh> mesh = ArenaGround::Decode(DepoNavMeshBytes());
  SceneObject& root = world.Create(SceneName);
  root.Add<ArenaNavMesh>(mesh);
  root.Add<Map_FFA>({._depoSpawnPoints = DepoLayout::SpawnPoints(), ._terrains = {}, ._terrainMeshRenderers = {}});
  SceneObject& solids = DepoLayout::BuildSolids(world);
  solids.GetTransform().SetParent(&root.GetTransform());
  const auto& pieces = DepoLayout::Pieces();
  const auto& children = solids.GetTransform().Children();
  for (std::size_t i = 0; i < pieces.size(); ++i)
    Dress(world, children[i + 1]->Object(), pieces[i], static_cast<int>(i));
  for (std::size_t i = 0; i < DepoLayout::Bushes().size(); ++i) {
    const DepoPiece& bush = DepoLayout::Bushes()[i];
    SceneObject& leaves =
        Place(world, *children[1 + pieces.size() + i], "Leaves", {0, 0, 0}, bush.Size.z > bush.Size.x ? 90.0f : 0.0f);
    Show(leaves, DepoModels::Bush(static_cast<int>(i)), ShadowMode::Blob);
  }
  Ground(world, root.GetTransform());
  Features(world, root.GetTransform());
  PickUps::Place(root, DepoLayout::PickUpPlaces());
  Light(world, root.GetTransform());
  OverviewCamera(world, root.GetTransform());
  ArenaFeatures::AddToDepo(world, root);
  return root;
}

}  // namespace Gearvolt
