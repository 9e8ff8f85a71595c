#pragma once
/// A few props composed with the modelling kit, and a small yard to stand them in.

#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class SampleProps {
 public:
  SampleProps() = delete;

  static Mesh Crate();
  static Mesh Barrel();
  static Mesh Robot(Color paint, Color trim);
  static Mesh Floor(float size);

  /// Adds a drawn object with its own material.
  static SceneObject& Place(World& world, Mesh mesh, Vector3 position, float yaw = 0.0f,
                            ShadowMode shadows = ShadowMode::Cast);
  /// A camera looking down at `pitch` degrees at `target` from `distance` metres.
  static Camera& Look(World& world, Vector3 target, float pitch, float distance, float yaw = 0.0f);
};

}  // namespace Gearvolt
