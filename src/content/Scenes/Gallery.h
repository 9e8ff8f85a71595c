#pragma once
/// A scene for looking at the game's pieces side by side: props from the modelling kit under the
/// game's light, glows, particles and trails, and every interface widget with the settings panel.

#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/World.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

/// A static class.
class Gallery {
 public:
  Gallery() = delete;

  static constexpr const char* SceneName = "Gallery";

  /// `ui` places the texts that float over the robots.
  static void Build(World& world, KeyValueStore& store, const UiSystem& ui);
  /// A drawn object with its own material.
  static SceneObject& Place(World& world, const char* name, Mesh mesh, Vector3 at, float yaw = 0.0f,
                            ShadowMode shadows = ShadowMode::Cast);
  /// Turns about its own vertical axis for ever, once every `seconds`.
  static void Spin(SceneObject& object, float seconds);

 private:
  static void BuildYard(World& world);
  static void BuildNameplates(World& world, const UiSystem& ui);
  static void BuildEffects(World& world);
  static void BuildScreen(World& world, KeyValueStore& store);
};

}  // namespace Gearvolt
