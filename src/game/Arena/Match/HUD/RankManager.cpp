/*
 * Turns each published list of match records into a ranking and takes from it the king, the local
 * player's place and the rows of the panel. The stored list is replaced only by a non-empty list
 * in one of the three ranked modes, so the getters can read its front at any time, from the
 * placeholder onward. Whether the panel is visible is decided apart from the ranking, by the match
 * start, the clock and game over.
 */
#include "game/Arena/Match/HUD/RankManager.h"

#include <algorithm>

#include "game/Arena/Match/HUD/LocalClient.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Extensions.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void UI_RankItem::ChangePlayerData(const std::string& name, const std::string& killCount, bool isLocalPlayer) {
  if (Label* label = _parts.Name.Get()) {
    label->Text = name;
    label->Tint = isLocalPlayer ? _parts.LocalPlayerTextColor : _parts.EnemyPlayerTextColor;
  }
  if (Label* label = _parts.KillCount.Get()) label->Text = killCount;
  if (Image* panel = _parts.BasePanel.Get())
    panel->Look = isLocalPlayer ? _parts.LocalPlayerPanel : _parts.EnemyPlayerPanel;
}

void RankManager::Awake() {
  // A surplus instance destroys its object and returns before it subscribes, so it never ranks or
  // raises the king event.
  if (!KeepFirstInstance()) {
    GetWorld().Destroy(Object());
    return;
  }
  _canvasGroup = Get<CanvasGroup>();
  _localId = LocalClient::UniqueId(GetWorld());
  ListenWhileEnabled(_statsChanged, &RankManager::OnKillCountChanged);
  ListenWhileEnabled(GameEvents::OnGameStarted, &RankManager::OnGameStarted);
  ListenWhileEnabled(GameEvents::OnGameOver, &RankManager::OnGameOver);
  ListenWhileEnabled(GameplayEvents::OnRoundCountdownChanged, &RankManager::OnClock);
}

void RankManager::OnKillCountChanged(const std::vector<PlayerData>& playerDatas) {
  const GameMode mode = _mode();
  if (mode != GameMode::FFA && mode != GameMode::TeamDeathmatch && mode != GameMode::Duello) return;
  if (playerDatas.empty()) return;  // a list with nobody in it ranks nobody
  _playerData = playerDatas;
  // The stable sort keeps the published order among equals: A with 3 kills, B with 7 and C with 7
  // rank as B, C, A, and B is king.
  std::stable_sort(_playerData.begin(), _playerData.end(),
                   [](const PlayerData& a, const PlayerData& b) { return a.KillCount > b.KillCount; });
  // Refreshed before the loop and FillRows, which both compare records against it.
  _localId = LocalClient::UniqueId(GetWorld());
  // Raised at every free-for-all ranking, even when the king has not changed.
  if (mode == GameMode::FFA) GameplayEvents::OnKingStateChanged.Raise(_playerData.front().UniqueId);
  for (std::size_t i = 0; i < _playerData.size(); ++i) {
    if (_playerData[i].UniqueId == _localId) LocalPlayerRank = static_cast<int>(i);
  }
  if (mode == GameMode::FFA) FillRows();
}

void RankManager::FillRows() {
  // The panel shows as many leaders as it has rows; with fewer players than rows, the remaining
  // rows are left untouched.
  const std::size_t rows = std::min(_rankItems.size(), _playerData.size());
  for (std::size_t i = 0; i < rows; ++i) {
    UI_RankItem* row = _rankItems[i].Get();
    if (!row) continue;
    const PlayerData& record = _playerData[i];
    row->ChangePlayerData(StringExtensions::GetDisplayNameFromUsername(record.DisplayName),
                          std::to_string(record.KillCount), record.UniqueId == _localId);
  }
}

void RankManager::OnGameStarted() {
  _panelShown = _mode() == GameMode::FFA;
  if (_panelShown) FadePanel(0.8f);
}

void RankManager::OnClock(int, int) {
  // In free-for-all the first push starts the fade and later ones stop here. In other modes
  // _panelShown stays false, so each push only asks the mode again.
  if (!_panelShown) OnGameStarted();
}

void RankManager::OnGameOver() {
  _panelShown = false;
  FadePanel(0.0f);
}

void RankManager::FadePanel(float alpha) {
  CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  Tweens::Fade(
      *group, [group] { return group->Alpha; }, [group](float value) { group->Alpha = value; }, alpha, 0.2f);
}

}  // namespace Gearvolt
