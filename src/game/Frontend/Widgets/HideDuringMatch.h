#pragma once
/// Puts its object away once this peer's match is found, so the menu's screens leave the arena
/// to the match; the menu comes back whole when its scene loads again after the match.

#include "game/Data/Events/MatchmakingEvents.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class HideDuringMatch final : public Component {
 protected:
  void Awake() override { Listen(MatchmakingEvents::OnMatchFound, &HideDuringMatch::OnMatchFound); }

 private:
  void OnMatchFound() { Object().SetActive(false); }
};

}  // namespace Gearvolt
