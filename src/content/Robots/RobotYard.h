#pragma once
/// A yard for trying the match robot: your robot, a team-mate and three rivals on a hosted
/// session in memory. The rivals circle and take hits, frost and burns, die into wrecks and come
/// back, so every effect shows within a few seconds.

#include "platform/Scene/World.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

/// A static class.
class RobotYard {
 public:
  RobotYard() = delete;

  static constexpr const char* SceneName = "RobotYard";

  static void Register(World& world, const UiSystem* ui);
  static void Build(World& world, const UiSystem* ui);
};

}  // namespace Gearvolt
