#pragma once
/// Every scene the game can open by name, what the program hands them, and the one it opens
/// first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Net/Transport.h"
#include "platform/Scene/World.h"
#include "platform/Services/OnlineServices.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

/// Addresses that the game may open or post to; an empty one hides its control or posts nothing.
struct GameLinks {
  std::string StorePage;
  std::string Video;
  std::string Form;
};

/// What the program hands the scenes; every part outlives the world.
struct GameServices {
  KeyValueStore* Store = nullptr;
  const UiSystem* Ui = nullptr;
  OnlineServices Online;
  GameLinks Links;
  /// How long a search waits for a match server before the phone hosts its own match: the
  /// embedded services never assign a lone player, a backend matches players within seconds.
  float LocalMatchAfter = 1.0f;
  /// Makes the wire of one match session: a client's, a server's or a listening host's.
  std::function<std::unique_ptr<Transport>()> NewTransport;
  /// This build's version as text ("0.1"), compared with the configuration's "AppVersion".
  std::string AppVersion = "0.1";
  /// Opens an address in the device's browser; an empty one, or none set, does nothing.
  std::function<void(const std::string&)> OpenLink;
  /// Ends the program after the current frame.
  std::function<void()> Quit;
};

/// A static class.
class SceneCatalog {
 public:
  SceneCatalog() = delete;

  static constexpr const char* Boot = "Boot";
  static constexpr const char* MainMenu = "MainMenu";

  /// The scene a new run opens.
  static const char* FirstScene();
  /// Registers every scene with the world's scene loader; the services must outlive the world.
  static void RegisterAll(World& world, const GameServices& services);
};

/// What each room of the game adds to the two scenes that every run is made of. Each is defined
/// with its room's content; they run in the order listed.
class SceneParts {
 public:
  SceneParts() = delete;

  // The boot scene: the start-up chain and the objects kept across scene loads.
  static void AddStartup(World& world, const GameServices& services);
  static void AddKeptEconomy(World& world, const GameServices& services);
  static void AddKeptMatchResults(World& world, const GameServices& services);

  // "MainMenu": the shared sounds and music, the menu world and screens, the economy, and the
  // managers of a match.
  static void AddSound(World& world, const GameServices& services);
  static void AddMenu(World& world, const GameServices& services);
  static void AddEconomy(World& world, const GameServices& services);
  static void AddMatch(World& world, const GameServices& services);
  static void AddMatchScreens(World& world, const GameServices& services);

  /// Registers the arenas' scenes, one per map, named as the map ("Depo").
  static void RegisterArenas(World& world, const GameServices& services);
};

}  // namespace Gearvolt
