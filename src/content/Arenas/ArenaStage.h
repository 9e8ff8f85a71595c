#pragma once
/// What every arena's scene is set up with: its root on the world's ground, models placed and
/// shown, its sun and sky, and a camera for when it is opened on its own.

#include <memory>
#include <string>

#include "platform/Graphics/MeshRenderer.h"
#include "platform/Navigation/NavMesh.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// The sun and sky of one arena.
struct ArenaSky {
  Vector3 SunDirection;
  float FogStart = 40.0f;
  float FogEnd = 110.0f;
  Color FogColor;
  Color Background;
};

/// A static class.
class ArenaStage {
 public:
  ArenaStage() = delete;

  /// The arena's root, standing on the world's physics and navigation, with `mesh` laid while it is loaded.
  static SceneObject& Root(World& world, const char* name, std::shared_ptr<const NavMesh> mesh);
  static SceneObject& Place(World& world, Transform& parent, const std::string& name, Vector3 at, float yaw = 0.0f);
  static MeshRenderer& Show(SceneObject& object, std::shared_ptr<MeshAsset> mesh,
                            ShadowMode shadows = ShadowMode::Cast);
  static void Light(World& world, Transform& root, const ArenaSky& sky);
  /// Opened on its own, an arena is seen as the match camera sees it: 65 degrees down on `focus`.
  static void OverviewCamera(World& world, Transform& root, const char* name, Vector3 focus, float distance);
};

}  // namespace Gearvolt
