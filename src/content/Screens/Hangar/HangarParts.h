#pragma once
/// The pieces of the hangar screen that its files share.

#include "content/Screens/Hangar/HangarScreens.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class HangarParts {
 public:
  HangarParts() = delete;

  static constexpr Vector2 CardSize{216.0f, 444.0f};
  static constexpr float RobotStatsWidth = 300.0f;

  /// One item's card, with its upgrade button, at the end of `row`.
  static void Card(SceneObject& row, Item item);
  /// The item panel, hidden, over the hangar.
  static void ItemPanel(SceneObject& canvas, const struct MainStatRows& stats);
  /// The seven stat rows of the robot, at the hangar's left edge.
  static void RobotStats(SceneObject& screen, struct MainStatRows& rows);
  /// One stat row: icon, value and name.
  static Handle<class StatModal> StatRow(SceneObject& parent, const std::string& name, Vector2 size, bool stacked);
  /// The info bubble of a stat row: above it in the item panel, beside it when `stacked`.
  static void StatBubble(SceneObject& row, struct StatModalDesign& design, bool stacked);
  /// What a stat row's bubble says about the stat of that name.
  static std::string BubbleText(const std::string& statName);
};

}  // namespace Gearvolt
