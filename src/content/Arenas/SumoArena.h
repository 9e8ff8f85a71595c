#pragma once
/// Sumo: the duel's round platform high over a glowing pit, with four pillars to duck behind
/// and an edge to fall from. A robot that falls dies, and its opponent gets the kill.

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class SumoArena {
 public:
  SumoArena() = delete;

  static constexpr const char* SceneName = "Sumo";

  /// Builds the ring into the world's active scene; its root is named "Sumo".
  static SceneObject& Build(World& world);
};

}  // namespace Gearvolt
