#pragma once
/// The bot brain as every robot carries it: the navigation agent it drives with, the brain, the
/// trigger and the detection sphere, all asleep until the server makes the robot a bot's.

#include "game/Data/Enums.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AI_EnemyDetector;
class AI_StateManager;
class AI_WeaponController;
class NavAgent;

struct BotBrainParts {
  NavAgent* Agent = nullptr;
  AI_StateManager* Brain = nullptr;
  AI_WeaponController* Trigger = nullptr;
  AI_EnemyDetector* Detector = nullptr;
  /// The detector's object, which the identity wakes for a bot.
  Handle<SceneObject> Eyes;
};

/// A static class.
class BotBrain {
 public:
  BotBrain() = delete;

  /// Adds the brain to a robot template; `upperBody` is the part that turns to aim.
  static BotBrainParts AddTo(SceneObject& root, SceneObject& upperBody);
  /// What the identity does for a bot as it starts fighting: its speed, its melee scatter, and
  /// the brain switched on.
  static void Start(SceneObject& root, WeaponType weapon, float moveSpeed);
};

}  // namespace Gearvolt
