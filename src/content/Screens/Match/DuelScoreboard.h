#pragma once
/// The duel's two name plates either side of the match clock: yours in green on the left, your
/// opponent's in red on the right, each with its kills.

#include "content/Screens/Match/MatchScreens.h"

namespace Gearvolt {

/// A static class.
class DuelScoreboard {
 public:
  DuelScoreboard() = delete;

  /// Adds the plates to the heads-up display's root; they show only while a duel runs.
  static SceneObject& AddTo(SceneObject& hud, const MatchScreenHooks& hooks);
};

}  // namespace Gearvolt
