#pragma once
/// Shows the heads-up display while a match runs on this peer and hides it over the menu. A
/// match is running from its start, its first clock push or the local robot's spawn, whichever
/// this peer hears first: a client of a dedicated server hears only the last two.

#include "platform/Scene/Component.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {

/// Fades the canvas group on its object.
class MatchHudGroup final : public Component {
 public:
  static constexpr float FadeDuration = 0.25f;

  [[nodiscard]] bool Showing() const { return _showing; }

 protected:
  void Awake() override;

 private:
  void Show();
  void OnClock(int, int) { Show(); }
  void OnGameOver();
  void Fade(float alpha);

  bool _showing = false;
};

}  // namespace Gearvolt
