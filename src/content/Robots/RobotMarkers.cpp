/*
 * Builds each mark as a child of the given parent, at a local position, so that it follows the
 * robot. Solid marks go through one helper that pairs a generated mesh with a material; effects
 * get a particle system instead. Crown, frost block and bubble each share one mesh among all
 * robots, while a ring's mesh depends on its arguments and is made per call. The frost block and
 * the bubble are returned inactive, for their user to switch on.
 */
#include "content/Robots/RobotMarkers.h"

#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

SceneObject& Shape(SceneObject& parent, const char* name, std::shared_ptr<MeshAsset> mesh,
                   std::shared_ptr<Material> material, Vector3 at) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(at);
  object.Add<MeshRenderer>(std::move(mesh), std::move(material)).Shadows = ShadowMode::None;
  return object;
}

// Makes a new material on each call, so fading one robot's ice leaves the others alone. The glow
// is 35% of the colour: a full channel of 1.0 emits 0.35.
std::shared_ptr<Material> Glass(Color color, float alpha) {
  auto material = Material::Make(color.WithAlpha(alpha));
  material->Blend = BlendMode::Transparent;
  material->Emission = color.WithAlpha(1.0f);
  material->Emission.R *= 0.35f;
  material->Emission.G *= 0.35f;
  material->Emission.B *= 0.35f;
  return material;
}

}  // namespace

SceneObject& RobotMarkers::Ring(SceneObject& parent, const char* name, Color glow, int sides) {
  const float radius = sides < 5 ? 1.25f : 1.05f;  // corners reach out further than a circle
  // Captures by value, so the mesh can be built without this call's locals.
  auto ring = MeshAsset::Make([glow, sides, radius] {
    ModelBuilder builder;
    builder.Add(MeshKit::Torus(radius, 0.07f, sides, 6), glow, {.Position = {0.0f, 0.04f, 0.0f}, .Scale = {1, 0.4f, 1}},
                0.9f);
    return std::move(builder).Build();
  });
  SceneObject& object = Shape(parent, name, ring, Material::Make(Color::White()), Vector3(0.0f));
  if (sides == 4) object.GetTransform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
  // The disc reaches 92% of the ring's radius: 1.15 for a square, about 0.97 for a circle. As a
  // child of the ring it is shown and hidden with it.
  auto disc = MeshAsset::Make([radius] { return MeshKit::Cylinder(radius * 0.92f, 0.01f, 32); });
  Shape(object, "Disc", disc, Glass(glow, 0.22f), {0.0f, 0.015f, 0.0f});
  return object;
}

SceneObject& RobotMarkers::Crown(SceneObject& parent, float height) {
  static const auto crown = MeshAsset::Make([] {
    const Color gold = Color::Hex(0xFFC933);
    ModelBuilder builder;
    builder.Add(MeshKit::Cylinder(0.32f, 0.16f, 20, 0.03f), gold, {});
    for (int i = 0; i < 5; ++i) {
      const float angle = static_cast<float>(i) * 72.0f;
      // Five points, 72 degrees apart: the first lies 0.27 straight ahead, the second about 0.26
      // to the side and 0.08 ahead.
      const Vector3 at = FromEuler({0.0f, angle, 0.0f}) * Vector3{0.0f, 0.1f, 0.27f};
      builder.Add(MeshKit::Cone(0.08f, 0.24f, 8), gold, {.Position = at});
      builder.Add(MeshKit::Sphere(0.045f, 10, 6), Color::Hex(0xFF4D5E), {.Position = at + Vector3{0, 0.25f, 0}}, 0.8f);
    }
    return std::move(builder).Build();
  });
  return Shape(parent, "Crown", crown, Material::Glowing(Color::White(), 0.25f), {0.0f, height, 0.0f});
}

SceneObject& RobotMarkers::FrostCube(SceneObject& parent) {
  static const auto block = MeshAsset::Make([] { return MeshKit::RoundedBox({1.9f, 2.1f, 1.9f}, 0.18f); });
  // Starts at alpha 0, so activating the block shows no ice until its material is faded in.
  SceneObject& cube = Shape(parent, "FrostCube", block, Glass(Frost, 0.0f), {0.0f, 1.05f, 0.0f});
  cube.SetActive(false);
  return cube;
}

SceneObject& RobotMarkers::Shield(SceneObject& parent) {
  static const auto bubble = MeshAsset::Make([] { return MeshKit::Sphere(1.35f, 24, 14); });
  // Centred at 0.9 with radius 1.35, the bubble spans from 0.45 below the parent's origin to 2.25
  // above it.
  SceneObject& shield = Shape(parent, "SpawnShield", bubble, Glass(Color::Hex(0xFFE08A), 0.18f), {0.0f, 0.9f, 0.0f});
  shield.SetActive(false);
  return shield;
}

ParticleSystem& RobotMarkers::Effect(SceneObject& parent, const char* name, const ParticleDesign& design, Vector3 at,
                                     Vector3 euler) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalEulerAngles(euler);
  return object.Add<ParticleSystem>(design);
}

}  // namespace Gearvolt
