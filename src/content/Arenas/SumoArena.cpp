#include "content/Arenas/SumoArena.h"

#include <string>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/SumoLayout.h"
#include "content/Arenas/SumoModels.h"
#include "content/Arenas/SumoNavMesh.h"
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

void Light(World& world, Transform& root) {
  Lighting& sun = Place(world, root, "Light", {0, 0, 0}).Add<SceneLighting>().Settings;
  sun.SunDirection = glm::normalize(Vector3{0.3f, -1.0f, 0.35f});
  sun.FogStart = 40.0f;
  sun.FogEnd = 110.0f;
  sun.FogColor = Color::Hex(0x2A2140);
  sun.Background = Color::Hex(0x1F1833);
}

void OverviewCamera(World& world, Transform& root) {
  if (world.FindFirst<Camera>()) return;
  const Quaternion down = FromEuler({65.0f, 0.0f, 0.0f});
  SceneObject& eye = Place(world, root, "SumoOverview", Vector3{0.0f, 0.0f, 0.0f} - down * Axis::Forward * 19.0f);
  eye.GetTransform().SetRotation(down);
  eye.Add<Camera>().FieldOfView = 40.0f;
}

}  // namespace

SceneObject& SumoArena::Build(World& world) {
  world.Extension<ArenaGround>();
  ArenaFeatures::PrepareLayers(world);
  static const std::shared_ptr<const NavMesh> mesh = ArenaGround::Decode(SumoNavMeshBytes());
  SceneObject& root = world.Create(SceneName);
  root.Add<ArenaNavMesh>(mesh);
  root.Add<Map_Duello>({._teamADuelloSpawnPoint = SumoLayout::TeamASpawnPoint(),
                        ._teamBDuelloSpawnPoint = SumoLayout::TeamBSpawnPoint()});
  SceneObject& solids = SumoLayout::BuildSolids(world);
  solids.GetTransform().SetParent(&root.GetTransform());
  const auto& children = solids.GetTransform().Children();
  Show(children[0]->Object(), SumoModels::Platform(), ShadowMode::None);
  for (std::size_t i = 1; i < children.size(); ++i) {
    children[i]->Object().Name = "SumoPillar";
    Show(children[i]->Object(), SumoModels::Pillar());
  }
  Show(Place(world, root.GetTransform(), "Pit", {0, 0, 0}), SumoModels::Pit(), ShadowMode::None);
  Show(Place(world, root.GetTransform(), "Stands", {0, 0, 0}), SumoModels::Stands(), ShadowMode::None);
  SceneObject& spawns = Place(world, root.GetTransform(), "SpawnPoints", {0, 0, 0});
  Place(world, spawns.GetTransform(), "SpawnPoint1", SumoLayout::TeamASpawnPoint());
  Place(world, spawns.GetTransform(), "SpawnPoint2", SumoLayout::TeamBSpawnPoint(), 180.0f);
  Light(world, root.GetTransform());
  OverviewCamera(world, root.GetTransform());
  return root;
}

}  // namespace Gearvolt
