/*
 * Starts the canvas group invisible, fades it in at the first sign of a running match and out at
 * game over. The three triggers for showing share _showing, so the first one starts the fade and
 * later ones, such as further clock pushes, do nothing until game over clears it.
 */
#include "game/Arena/Match/HUD/MatchHudGroup.h"

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void MatchHudGroup::Awake() {
  if (CanvasGroup* group = Get<CanvasGroup>()) group->Alpha = 0.0f;
  Listen(GameEvents::OnGameStarted, &MatchHudGroup::Show);
  Listen(GameplayEvents::OnRoundCountdownChanged, &MatchHudGroup::OnClock);
  Listen(GameplayEvents::OnLocalPlayerRespawn, &MatchHudGroup::Show);
  Listen(GameEvents::OnGameOver, &MatchHudGroup::OnGameOver);
}

void MatchHudGroup::Show() {
  if (_showing) return;
  _showing = true;
  Fade(1.0f);
}

void MatchHudGroup::OnGameOver() {
  _showing = false;
  Fade(0.0f);
}

void MatchHudGroup::Fade(float alpha) {
  CanvasGroup* group = Get<CanvasGroup>();
  if (!group) return;
  // Stops the fade still under way, so that a game over during the fade-in does not leave two
  // tweens writing the same alpha.
  Tweens::Kill(*group);
  Tweens::Fade(
      *group, [group] { return group->Alpha; }, [group](float value) { group->Alpha = value; }, alpha, FadeDuration);
}

}  // namespace Gearvolt
