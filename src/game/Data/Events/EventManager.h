#pragma once
/// The hub that the game names but that carries no events.

namespace Gearvolt {

/// Holds no events.
class EventManager {
 public:
  EventManager() = delete;
};

}  // namespace Gearvolt
