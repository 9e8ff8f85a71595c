#pragma once
/// The match managers as a dedicated match server builds them: the same as the menu's, with no
/// screen and no sound, each robot fighting with its own record's levels.

#include <functional>
#include <optional>

#include "content/Scenes/SceneCatalog.h"
#include "game/Arena/Networking/Server/NetworkPlayerManager.h"

namespace Gearvolt {

struct MatchServerOptions {
  /// The players the matchmaker sends, or none for a server started by hand.
  std::optional<MatchAssignment> Assignment;
  /// Runs once the last client has left.
  std::function<void()> Quit;
};

/// A static class.
class MatchServer {
 public:
  MatchServer() = delete;

  /// Builds the managers into `world`; start them with the session's StartServer.
  static void Build(World& world, const GameServices& services, MatchServerOptions options);
};

}  // namespace Gearvolt
