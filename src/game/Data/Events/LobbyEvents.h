#pragma once
/// The hub of the lobby: who is ready, and the call to find a match.

#include <string>

#include "platform/Core/Event.h"

namespace Gearvolt {

class LobbyEvents {
 public:
  LobbyEvents() = delete;
  /// Player id, ready.
  static inline Event<const std::string&, bool> OnPlayerLobbyStateChange;
  static inline Event<> OnPlayerLobbyReadyStateChange;
  static inline Event<> OnFindMatch;
};

}  // namespace Gearvolt
