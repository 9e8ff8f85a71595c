#pragma once
/// The hub of the match as a whole: its start, its end and the frost that holds a robot.

#include <cstdint>

#include "platform/Core/Event.h"

namespace Gearvolt {

/// The match as a whole.
class GameEvents {
 public:
  GameEvents() = delete;
  /// Raised only where the match loop runs, once the map is loaded and every robot spawned.
  static inline Event<> OnGameStarted;
  static inline Event<> OnGameOver;
  /// Client id of the frozen robot; true when the frost begins, false when it ends.
  static inline Event<std::uint64_t, bool> OnPlayerFrosted;
};

}  // namespace Gearvolt
