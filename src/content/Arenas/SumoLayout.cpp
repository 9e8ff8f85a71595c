/*
 * Defines the ring's collision shape, a flat disc with pillars on it, without anything visible.
 * The floor is created first and the pillars after it, an order the arena's code depends on when
 * it hangs models on them.
 */
#include "content/Arenas/SumoLayout.h"

#include <cmath>
#include <memory>

#include "game/Arena/Combat/Ultis/BuildableGround.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {
namespace {

std::shared_ptr<const TriangleMesh> Disc() {
  auto disc = std::make_shared<TriangleMesh>();
  disc->Vertices.emplace_back(0.0f, 0.0f, 0.0f);
  for (int i = 0; i < SumoLayout::Segments; ++i) {
    // Vertex 0 is the centre, so rim point i is vertex i + 1. The angle starts at +Z and turns
    // towards +X.
    const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / SumoLayout::Segments;
    disc->Vertices.emplace_back(SumoLayout::Radius * std::sin(a), 0.0f, SumoLayout::Radius * std::cos(a));
  }
  for (std::uint32_t i = 0; i < SumoLayout::Segments; ++i) {
    // The wrap closes the disc: the last triangle joins the final rim point to vertex 1. Centre,
    // point, next point is the winding that faces up.
    const std::uint32_t next = (i + 1) % SumoLayout::Segments;
    for (std::uint32_t corner : {0u, i + 1, next + 1}) disc->Indices.push_back(corner);
  }
  return disc;
}

}  // namespace

const std::vector<Vector3>& SumoLayout::Pillars() {
  // Opposite pairs: each pillar has a twin at the negated x and z, so the ring looks the same
  // after a half turn and favours neither side.
  static const std::vector<Vector3> pillars{{-4.0f, 0, -2.2f}, {4.0f, 0, 2.2f}, {-3.2f, 0, 3.6f}, {3.2f, 0, -3.6f}};
  return pillars;
}

SceneObject& SumoLayout::BuildSolids(World& world) {
  SceneObject& root = world.Create("SumoSolids");
  SceneObject& floor = world.Create("Floor", &root.GetTransform());
  floor.Layer = GroundLayer;
  floor.Add<BuildableGround>();
  static const std::shared_ptr<const TriangleMesh> disc = Disc();
  floor.Add<MeshCollider>({.Mesh = disc});
  for (const Vector3& at : Pillars()) {
    SceneObject& pillar = world.Create("Solid", &root.GetTransform());
    pillar.GetTransform().SetPosition(at);
    // The centre is raised by half the height, so the capsule's foot rests at the floor's level.
    pillar.Add<CapsuleCollider>(
        {.Radius = PillarRadius, .Height = PillarHeight, .Center = {0.0f, PillarHeight * 0.5f, 0.0f}});
  }
  return root;
}

}  // namespace Gearvolt
