#pragma once
/// A screen with one of every widget, in the game's colours: for looking at the interface on
/// its own, in tests and tools.

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class UiDemo {
 public:
  UiDemo() = delete;

  /// Builds the demo canvas as a new root object and returns it.
  static SceneObject& Build(World& world);
};

}  // namespace Gearvolt
