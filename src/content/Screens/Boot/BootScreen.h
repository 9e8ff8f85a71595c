#pragma once
/// The boot scene's looks: a diorama of two robots squaring up, the logo, the status line with
/// its bar, the failure and update panels, and the notification banner kept over every scene.

#include <string>

#include "game/Frontend/Startup/Bootstrap_UIManager.h"
#include "platform/Scene/World.h"
#include "platform/Ui/Pulse.h"

namespace Gearvolt {

/// A static class.
class BootScreen {
 public:
  BootScreen() = delete;

  struct Built {
    BootScreenWidgets Widgets;
    Handle<SceneObject> UpdatePanel;
    Handle<Button> UpdateButton;
  };

  /// The screen canvas; `version` is printed in a corner.
  static Built BuildCanvas(World& world, const std::string& version);
  /// The robots, the floor, the light and the camera.
  static void BuildStage(World& world);
  /// The banner's canvas, which draws over every other; its root holds the notification layer.
  static SceneObject& BuildBanner(World& world, Handle<Label>& message, Handle<Pulse>& pulse);
};

}  // namespace Gearvolt
