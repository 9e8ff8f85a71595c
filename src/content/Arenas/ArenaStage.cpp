/*
 * Builds the shared frame of an arena scene: a root that carries the navigation mesh, objects
 * placed under a parent, their renderers, the light and a fallback camera. Root comes first, since
 * Light and OverviewCamera place their objects under it.
 */
#include "content/Arenas/ArenaStage.h"

#include "content/Arenas/ArenaGround.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"

namespace Gearvolt {

SceneObject& ArenaStage::Root(World& world, const char* name, std::shared_ptr<const NavMesh> mesh) {
  world.Extension<ArenaGround>();
  SceneObject& root = world.Create(name);
  root.Add<ArenaNavMesh>(std::move(mesh));
  return root;
}

SceneObject& ArenaStage::Place(World& world, Transform& parent, const std::string& name, Vector3 at, float yaw) {
  SceneObject& object = world.Create(name, &parent);
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  return object;
}

MeshRenderer& ArenaStage::Show(SceneObject& object, std::shared_ptr<MeshAsset> mesh, ShadowMode shadows) {
  MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh), Material::Make(Color::White()));
  renderer.Shadows = shadows;
  return renderer;
}

void ArenaStage::Light(World& world, Transform& root, const ArenaSky& sky) {
  Lighting& sun = Place(world, root, "Light", {0, 0, 0}).Add<SceneLighting>().Settings;
  // The sky may give a direction of any length but zero, which cannot be normalised.
  sun.SunDirection = glm::normalize(sky.SunDirection);
  sun.FogStart = sky.FogStart;
  sun.FogEnd = sky.FogEnd;
  sun.FogColor = sky.FogColor;
  sun.Background = sky.Background;
}

void ArenaStage::OverviewCamera(World& world, Transform& root, const char* name, Vector3 focus, float distance) {
  // A world that already has a camera keeps it.
  if (world.FindFirst<Camera>()) return;
  const Quaternion down = FromEuler({65.0f, 0.0f, 0.0f});
  // Stepping back along the view keeps the focus in the centre: a distance of 17 puts the eye
  // about 15.4 above it and 7.2 behind.
  SceneObject& eye = Place(world, root, name, focus - down * Axis::Forward * distance);
  eye.GetTransform().SetRotation(down);
  eye.Add<Camera>().FieldOfView = 40.0f;
}

}  // namespace Gearvolt
