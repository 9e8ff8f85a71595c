#pragma once
/// What a robot asks of the match, answered by the match managers of its world.

#include "game/Arena/Character/RobotLinks.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class MatchLinks {
 public:
  MatchLinks() = delete;

  /// `links` with its match hooks filled from the managers of `world`: whether the round runs,
  /// the mode, the local team, the other live robots, the server's records and the registry.
  static SharedRobotLinks For(World& world, RobotLinks links = {});
};

}  // namespace Gearvolt
