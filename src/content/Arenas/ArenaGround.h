#pragma once
/// What every arena stands on: the world's physics and navigation (made when the world has
/// none, and kept as long as the world), and the arena's baked mesh while its scene is loaded.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/Navigation/NavMesh.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class Navigation;
class PhysicsWorld;

class ArenaGround final : public WorldExtension {
 public:
  explicit ArenaGround(World& world);
  ~ArenaGround() override;

  /// Decodes baked bytes once; a malformed mesh gives null, and the arena is left without one.
  static std::shared_ptr<const NavMesh> Decode(std::span<const std::uint8_t> bytes);

 private:
  std::unique_ptr<PhysicsWorld> _physics;
  std::unique_ptr<Navigation> _navigation;
};

/// Lays its arena's mesh on the world's navigation while enabled.
class ArenaNavMesh final : public Component {
 public:
  explicit ArenaNavMesh(std::shared_ptr<const NavMesh> mesh) : _mesh(std::move(mesh)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const NavMesh> _mesh;
};

}  // namespace Gearvolt
