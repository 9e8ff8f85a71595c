/*
 * Copies score and clock events into labels and switches the panels on and off. The match start,
 * game over and a clock push all change visibility through ShowPanels, which records the state in
 * _shown, so that the pushes of a running match rewrite the clock without activating the panels
 * again.
 */
#include "game/Arena/Match/HUD/ScoreboardUIManager.h"

#include <fmt/format.h>

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

// A label whose handle yields nothing is skipped.
void Write(const Handle<Label>& label, std::string text) {
  if (Label* shown = label.Get()) shown->Text = std::move(text);
}

}  // namespace

std::string ScoreboardUIManager::ClockText(int minutes, int seconds) {
  // A 9 becomes "09" while 10 stays "10", so the clock keeps its width up to 99 minutes.
  const auto part = [](int value) { return value <= 9 ? fmt::format("0{}", value) : std::to_string(value); };
  return part(minutes) + " : " + part(seconds);
}

void ScoreboardUIManager::Awake() {
  // Written at creation, so that a push which arrives before the first frame stands.
  Write(_parts.AlliedTeamScore, "0");
  Write(_parts.EnemyTeamScore, "0");
  Write(_parts.RoundCountdown, "03 : 00");
  Listen(GameplayEvents::OnAlliedTeamScoreChanged, &ScoreboardUIManager::UpdateAlliedTeamScoreTxt);
  Listen(GameplayEvents::OnEnemyTeamScoreChanged, &ScoreboardUIManager::UpdateEnemyTeamScoreTxt);
  Listen(GameplayEvents::OnRoundCountdownChanged, &ScoreboardUIManager::UpdateCountdownTxt);
  Listen(GameEvents::OnGameStarted, &ScoreboardUIManager::SetScorePanelActive);
  Listen(GameEvents::OnGameOver, &ScoreboardUIManager::SetScorePanelDeactive);
}

void ScoreboardUIManager::UpdateAlliedTeamScoreTxt(int score) { Write(_parts.AlliedTeamScore, std::to_string(score)); }

void ScoreboardUIManager::UpdateEnemyTeamScoreTxt(int score) { Write(_parts.EnemyTeamScore, std::to_string(score)); }

void ScoreboardUIManager::UpdateCountdownTxt(int minutes, int seconds) {
  Write(_parts.RoundCountdown, ClockText(minutes, seconds));
  if (!_shown) ShowPanels(true);
}

void ScoreboardUIManager::ShowPanels(bool shown) {
  _shown = shown;
  if (SceneObject* panel = _parts.GlobalScoreboardPanel.Get()) panel->SetActive(shown);
  // Outside team deathmatch the two team panels are left as they are. The test for an empty Mode
  // comes first because calling an empty std::function throws.
  if (!_parts.Mode || _parts.Mode() != GameMode::TeamDeathmatch) return;
  if (SceneObject* panel = _parts.AlliedTeamPanel.Get()) panel->SetActive(shown);
  if (SceneObject* panel = _parts.EnemyTeamPanel.Get()) panel->SetActive(shown);
}

}  // namespace Gearvolt
