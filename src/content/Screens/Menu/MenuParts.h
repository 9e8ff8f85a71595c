#pragma once
/// The pieces of the main menu: the lit little yard with the player's robot on its podium, the
/// screen over it, the lobby with its map cards, and the small arenas that those cards show.

#include "content/Scenes/SceneCatalog.h"
#include "game/Data/Enums.h"
#include "game/Frontend/Menu/TouchSurface.h"
#include "game/Frontend/Menu/WalletLink.h"
#include "platform/Graphics/Camera.h"
#include "platform/Ui/Button.h"

namespace Gearvolt {

/// What the screen hands the lobby and the showroom.
struct MenuScreenParts {
  SceneObject* Canvas = nullptr;
  TouchSurface* Touches = nullptr;
  /// Hidden while the lobby is open.
  SceneObject* Home = nullptr;
  Button* Battle = nullptr;
  /// On BATTLE: shown while a match's energy is an ad away.
  SceneObject* AdIcon = nullptr;
};

/// A static class.
class MenuParts {
 public:
  MenuParts() = delete;

  /// The yard, its light and the camera; returns the camera.
  static Camera& BuildStage(World& world);
  /// The robot on its podium with every part, a turntable under the finger, and its paint.
  static SceneObject& BuildShowroom(World& world, Camera& camera, TouchSurface& touches, const GameServices& services);
  /// The menu's canvas: the settings key, the left column, BATTLE and the developer's corner.
  static MenuScreenParts BuildScreen(World& world, const GameServices& services);
  /// The lobby panel over the menu, hidden until BATTLE opens it.
  static void BuildLobby(World& world, const MenuScreenParts& screen);
  /// The three arenas in miniature, each with a camera drawing its card's picture; inactive.
  static std::vector<Handle<SceneObject>> BuildMapStages(World& world);
  /// The image that a map's card shows.
  static std::uint32_t MapPictureId(Map map);

  /// The player's wallet, wherever it was made; empty balances until it is.
  static WalletLink Wallet();
  /// The object of that name, shown or not, that another room's screen built; empty when none.
  static Handle<SceneObject> Named(const World& world, std::string_view name);
};

}  // namespace Gearvolt
