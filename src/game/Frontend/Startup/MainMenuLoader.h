#pragma once
/// Opens the main menu, replacing every scene that is not kept across loads.

#include "platform/Core/Pending.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class MainMenuLoader {
 public:
  MainMenuLoader() = delete;

  static constexpr const char* s_MainMenu = "MainMenu";

  /// Starts loading the menu in single mode; the answer comes once it stands.
  static Pending<Scene> LoadSceneToMainMenu(World& world) { return world.Scenes().Load(s_MainMenu); }
};

}  // namespace Gearvolt
