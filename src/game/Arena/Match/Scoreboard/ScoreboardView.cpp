/*
 * Fills the labels of the duel panel from match records and the round clock. Names are written
 * when all robots have spawned and again with each stats change, both times through Split, which
 * chooses the side by unique id. The panel starts hidden, appears at the game's start or at a
 * clock push, and goes away at game over.
 */
#include "game/Arena/Match/Scoreboard/ScoreboardView.h"

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Extensions.h"

namespace Gearvolt {
namespace {

void Write(const Handle<Label>& label, std::string text) {
  if (Label* shown = label.Get()) shown->Text = std::move(text);
}

}  // namespace

std::string ScoreboardView::TimeText(int minutes, int seconds) {
  return std::to_string(minutes) + " : " + std::to_string(seconds);
}

void ScoreboardView::Awake() {
  Listen(GameplayEvents::OnAllPlayersSpawned, &ScoreboardView::CheckNames);
  if (_parts.StatsChanged) Listen(*_parts.StatsChanged, &ScoreboardView::CheckScore);
  Listen(GameplayEvents::OnRoundCountdownChanged, &ScoreboardView::CheckTime);
  Listen(GameEvents::OnGameStarted, std::function<void()>([this] { Show(IsDuel()); }));
  Listen(GameEvents::OnGameOver, std::function<void()>([this] { Show(false); }));
  Show(false);
}

// Without a mode source no match counts as a duel, and the panel stays hidden.
bool ScoreboardView::IsDuel() const { return _parts.Mode && _parts.Mode() == GameMode::Duello; }

void ScoreboardView::Show(bool shown) {
  if (SceneObject* panel = _parts.Panel.Get()) panel->SetActive(shown);
}

template <class Write>
void ScoreboardView::Split(const std::vector<PlayerData>& records, Write write) const {
  // Without an id source the local id is taken as 0.
  const int local = _parts.LocalId ? _parts.LocalId() : 0;
  // Records are written in list order, so with more than one opponent the last one stays on side
  // 2.
  for (const PlayerData& record : records) write(record, record.UniqueId == local);
}

void ScoreboardView::CheckNames() {
  if (!_parts.ServerRecords) return;
  Split(_parts.ServerRecords(), [this](const PlayerData& record, bool local) {
    Write(local ? _parts.txt_Player1Name : _parts.txt_Player2Name,
          StringExtensions::GetDisplayNameFromUsername(record.DisplayName));
  });
}

void ScoreboardView::CheckScore(const std::vector<PlayerData>& data) {
  Split(data, [this](const PlayerData& record, bool local) {
    // Names are written here too, for a peer whose ServerRecords gave none at spawn time.
    Write(local ? _parts.txt_Player1Name : _parts.txt_Player2Name,
          StringExtensions::GetDisplayNameFromUsername(record.DisplayName));
    Write(local ? _parts.txt_Player1Score : _parts.txt_Player2Score, std::to_string(record.KillCount));
  });
}

void ScoreboardView::CheckTime(int minutes, int second) {
  Write(_parts.txt_GameTime, TimeText(minutes, second));
  // A client of a dedicated server never hears the start; the clock's first push shows the panel.
  if (IsDuel() && _parts.Panel.Get() && !_parts.Panel->ActiveSelf()) Show(true);
}

}  // namespace Gearvolt
