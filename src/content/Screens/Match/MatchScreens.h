#pragma once
/// The screens of a match: the heads-up display over the arena, the floating world numbers,
/// the result panel with its prize, and the camera that films it all.

#include <functional>
#include <string>

#include "game/Arena/Character/RobotLinks.h"
#include "game/Arena/Match/HUD/GlobalWorldCanvasManager.h"
#include "game/Arena/Match/HUD/RankManager.h"
#include "game/Arena/Match/Result/Button_TryClaimReward.h"
#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Feedback/Camera/GameCameraManager.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

/// What the screens read from the rest of the game.
struct MatchScreenHooks {
  /// The match records as they are published to every peer.
  PlayerStatsEvent* StatsChanged = nullptr;
  /// The mode of the match being played.
  std::function<GameMode()> Mode{};
  /// The rewarded videos, for the multiplied claim.
  ClaimAds Ads{};
  /// Where the claim buttons lead: back to the menu.
  std::function<void()> Leave{};
  /// Adds damage dealt to the player's lifetime statistics.
  std::function<void(int)> AddDealtDamage{};
  /// Where a killed robot stands.
  std::function<std::optional<Vector3>(PlayerHealthHandler*)> PositionOf{};
  /// Muffles the game's sound while the local robot is dead.
  std::function<void(bool on)> LowPass{};
};

/// A static class.
class MatchScreens {
 public:
  MatchScreens() = delete;

  /// The heads-up display: clock and scores, ranking, kill feed, streak badge and callouts.
  static SceneObject& BuildHud(World& world, const MatchScreenHooks& hooks);
  /// The result panel, hidden until four seconds after game over.
  static SceneObject& BuildResult(World& world, const MatchScreenHooks& hooks);
  /// The floating damage and coin numbers above the robots.
  static void BuildWorldTexts(World& world, const UiSystem& ui, const MatchScreenHooks& hooks);
  /// The floor chevrons that point the local robot to the enemies out of the picture.
  static void BuildPointers(World& world, const UiSystem& ui);
  /// The rig that films the menu and, during a match, follows the local robot.
  static GameCameraManager& BuildCamera(World& world, const MatchScreenHooks& hooks);
  /// All of the above.
  static void Build(World& world, const UiSystem& ui, const MatchScreenHooks& hooks);

  /// The robot's hooks into the local player's screens and camera: the follow, the shakes, the
  /// death look, the damage numbers, the camera's heading and the free-for-all king. Hand the
  /// result to the match's links when the robot template is registered.
  static RobotLinks ScreenLinks(World& world, RobotLinks links = {});
  /// Where a robot whose health this is stands.
  static std::optional<Vector3> PositionOf(PlayerHealthHandler* health);

  /// The prize manager that outlives the menu's reloads.
  static GameEndPrizeManager& BuildPrize(World& world, PrizeSources sources);
};

}  // namespace Gearvolt
