#pragma once
/// Fills the wait between a found match and its countdown, while the arena is being prepared
/// and nothing of it stands yet: the panel shows from the one to the other.

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/MatchmakingEvents.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct PreparingPanelDesign {
  Handle<SceneObject> _panel;
};

class PreparingPanel final : public Component, public Designed<PreparingPanelDesign> {
 protected:
  void Awake() override {
    Show(false);
    Listen(MatchmakingEvents::OnMatchFound, std::function<void()>([this] { Show(true); }));
    Listen(GameEvents::OnGameStarted, std::function<void()>([this] { Show(false); }));
    Listen(GameEvents::OnGameOver, std::function<void()>([this] { Show(false); }));
  }

 private:
  void Show(bool shown) {
    if (SceneObject* panel = _panel.Get()) panel->SetActive(shown);
  }
};

}  // namespace Gearvolt
