/*
 * Gives a world its physics and navigation when it has none, and lets an enabled arena lay its
 * decoded mesh on that navigation.
 */
#include "content/Arenas/ArenaGround.h"

#include "platform/Core/Log.h"
#include "platform/Navigation/Navigation.h"
#include "platform/Physics/PhysicsWorld.h"

namespace Gearvolt {

ArenaGround::ArenaGround(World& world) {
  if (!PhysicsWorld::Of(world)) _physics = std::make_unique<PhysicsWorld>(world);
  if (!Navigation::Of(world)) _navigation = std::make_unique<Navigation>(world);
}

// Defined here, where PhysicsWorld and Navigation are complete types, as unique_ptr needs to
// delete them.
ArenaGround::~ArenaGround() = default;

std::shared_ptr<const NavMesh> ArenaGround::Decode(std::span<const std::uint8_t> bytes) {
  auto mesh = NavMesh::Decode(bytes);
  if (!mesh) {
    Log::Error("An arena's navigation mesh cannot be read; its bots will stand still");
    return nullptr;
  }
  return std::make_shared<const NavMesh>(std::move(*mesh));
}

void ArenaNavMesh::OnEnable() {
  GetWorld().Extension<ArenaGround>();
  if (Navigation* navigation = Navigation::Of(GetWorld()); navigation && _mesh) navigation->SetMesh(_mesh);
}

void ArenaNavMesh::OnDisable() {
  Navigation* navigation = Navigation::Of(GetWorld());
  // Compared by address, so a mesh laid since by another arena stays.
  if (navigation && navigation->HasMesh() && &navigation->Query().Mesh() == _mesh.get()) navigation->SetMesh(nullptr);
}

}  // namespace Gearvolt
