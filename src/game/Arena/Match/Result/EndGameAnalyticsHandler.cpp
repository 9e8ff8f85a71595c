/*
 * Plays the end of a match in steps: game over starts Delay, which fades the title in, waits,
 * opens the result panel, then writes the prize and hides the title. OpenResultScreen takes the
 * winner, the records and the local id from RankManager and passes them to the fill method of the
 * mode. Rows follow the order of those records, so a record's position is its rank. Handles are
 * tested before use, so a screen may lack some of its parts.
 */
#include "game/Arena/Match/Result/EndGameAnalyticsHandler.h"

#include <algorithm>

#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Extensions.h"
#include "game/Feedback/AudioManager.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

std::string NameOf(const PlayerData& record) {
  return StringExtensions::GetDisplayNameFromUsername(record.DisplayName);
}

}  // namespace

void UI_GameResultSlot::SetTexts(const std::string& name, const std::string& kill, const std::string& death,
                                 Color nameColor) {
  if (Label* label = _parts.Name.Get()) {
    label->Text = name;
    label->Tint = nameColor;
  }
  if (Label* label = _parts.Kill.Get()) label->Text = kill;
  if (Label* label = _parts.Death.Get()) label->Text = death;
}

// The local player's name colour wins over the team colours, while the background plate goes by
// isAllied alone.
void UI_GameResultSlot::SetStatPanelData(const std::string& name, const std::string& kill, const std::string& death,
                                         const std::string& rank, bool isLocalPlayer, bool isAllied,
                                         TextureRef avatar) {
  const Color other = isAllied ? _parts.AlliedPlayer : _parts.EnemyPlayer;
  SetTexts(name, kill, death, isLocalPlayer ? _parts.LocalPlayer : other);
  if (Label* label = _parts.Rank.Get()) label->Text = rank;
  if (Image* background = _parts.Background.Get()) background->Look = isAllied ? _parts.Allied : _parts.Enemy;
  if (Image* image = _parts.Avatar.Get()) image->Texture = avatar;
}

// Leaves the rank label and the background as they are, and gives everyone but the local player
// the enemy colour.
void UI_GameResultSlot::SetRankData(const std::string& name, const std::string& kill, const std::string& death,
                                    bool isLocalPlayer, TextureRef avatar) {
  SetTexts(name, kill, death, isLocalPlayer ? _parts.LocalPlayer : _parts.EnemyPlayer);
  if (Image* image = _parts.Avatar.Get()) image->Texture = avatar;
}

void EndGameAnalyticsHandler::Awake() {
  // Heard only while this component is enabled, so it must not sit on a result panel that starts
  // out inactive.
  ListenWhileEnabled(GameEvents::OnGameOver, &EndGameAnalyticsHandler::OnGameOver);
}

void EndGameAnalyticsHandler::OnGameOver() { StartRoutine(Delay()); }

Routine EndGameAnalyticsHandler::Delay() {
  CanvasGroup* title = _parts.GameOver.Get();
  if (title) {
    // Ends a fade still running on the title, so that two tweens do not write its alpha at once.
    Tweens::Kill(*title);
    Tweens::Fade(
        *title, [title] { return title->Alpha; }, [title](float alpha) { title->Alpha = alpha; }, 1.0f, 0.7f);
  }
  co_await Seconds(PanelDelay);
  OpenResultScreen();
  // Looked up after the wait, so the label shows the prize as it stands when the panel opens; with
  // no prize manager it reads +0.
  const GameEndPrizeManager* prize = GameEndPrizeManager::Instance.Get();
  if (Label* label = _parts.PlayerRewardPrice.Get()) {
    label->Text = "+" + std::to_string(prize ? prize->PlayerRewardPrice() : 0);
  }
  // The handle is read again because the title may have gone during the wait. The tween is stopped
  // before alpha is set, or it could write over the 0.
  if (CanvasGroup* group = _parts.GameOver.Get()) {
    Tweens::Kill(*group);
    group->Alpha = 0.0f;
  }
}

void EndGameAnalyticsHandler::OpenResultScreen() {
  if (SceneObject* panel = _parts.ResultPanel.Get()) panel->SetActive(true);
  const RankManager* ranking = RankManager::Instance.Get();
  // Without a RankManager the match counts as lost.
  const bool won = ranking && ranking->IsLocalPlayerWinner();
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGameEndSFX(won);
  if (Label* state = _parts.GameOverState.Get()) state->Text = won ? "VICTORY" : "DEFEAT";
  // All three tables are hidden first and the fill method shows its own again, so a table opened
  // earlier does not stay beside it.
  for (const Handle<SceneObject>& table : {_parts.ResultFFA, _parts.ResultDuello, _parts.ResultTeamDeathmatch}) {
    if (SceneObject* object = table.Get()) object->SetActive(false);
  }
  // Must be set before the fill methods run, since they read the records from this member.
  _playerData = ranking ? ranking->PlayerDatas() : std::vector<PlayerData>{};
  for (const Handle<Image>& icon : _parts.TitleIcons) {
    if (Image* image = icon.Get()) image->Look = won ? _parts.TitleIconVictory : _parts.TitleIconLoose;
  }
  // With no ranking the record list is empty too, so the 0 matches nobody and the local team falls
  // back to TeamA.
  const int localId = ranking ? ranking->LocalUniqueId() : 0;
  const auto local = std::find_if(_playerData.begin(), _playerData.end(),
                                  [localId](const PlayerData& record) { return record.UniqueId == localId; });
  const Teams localTeam = local == _playerData.end() ? Teams::TeamA : local->Team;
  // A screen without a Mode hook is filled as a free-for-all.
  switch (_parts.Mode ? _parts.Mode() : GameMode::FFA) {
    case GameMode::Duello:
      FillDuello(localId, localTeam);
      break;
    case GameMode::TeamDeathmatch:
      FillTeams(localId, localTeam);
      break;
    case GameMode::FFA:
      FillFFA(localId);
      break;
  }
}

TextureRef EndGameAnalyticsHandler::AvatarOf(const PlayerData& record) const {
  return _parts.Avatar ? _parts.Avatar(record.AvatarID) : TextureRef{};
}

void EndGameAnalyticsHandler::FillDuello(int localId, Teams localTeam) {
  if (SceneObject* table = _parts.ResultDuello.Get()) table->SetActive(true);
  // The shorter list sets the row count: two records and three slots fill two rows and leave the
  // third untouched.
  const std::size_t rows = std::min(_playerData.size(), _parts.SlotsDuello.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const PlayerData& record = _playerData[i];
    if (UI_GameResultSlot* slot = _parts.SlotsDuello[i].Get()) {
      slot->SetStatPanelData(NameOf(record), std::to_string(record.KillCount), std::to_string(record.DeathCount),
                             "#" + std::to_string(i + 1), record.UniqueId == localId, record.Team == localTeam,
                             AvatarOf(record));
    }
  }
}

// Splits the one ranked list into two columns, each with its own row counter, so the order within
// a side is kept. Records of the local, the other and again the local team land in allied row 0,
// enemy row 0 and allied row 1.
void EndGameAnalyticsHandler::FillTeams(int localId, Teams localTeam) {
  if (SceneObject* table = _parts.ResultTeamDeathmatch.Get()) table->SetActive(true);
  std::size_t allied = 0;
  std::size_t enemy = 0;
  for (const PlayerData& record : _playerData) {
    const bool isAllied = record.Team == localTeam;
    auto& slots = isAllied ? _parts.SlotsAllied : _parts.SlotsEnemy;
    std::size_t& row = isAllied ? allied : enemy;
    // A full column drops its own record only; the loop goes on because later records may still
    // fit the other column.
    if (row >= slots.size()) continue;
    if (UI_GameResultSlot* slot = slots[row].Get()) {
      slot->SetStatPanelData(NameOf(record), std::to_string(record.KillCount), std::to_string(record.DeathCount), "",
                             record.UniqueId == localId, isAllied, AvatarOf(record));
    }
    // Counts even when the slot is gone, so the next record goes to the next row and not to the
    // missing one.
    ++row;
  }
}

void EndGameAnalyticsHandler::FillFFA(int localId) {
  if (SceneObject* table = _parts.ResultFFA.Get()) table->SetActive(true);
  const std::size_t rows = std::min(_playerData.size(), _parts.SlotsFFA.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const PlayerData& record = _playerData[i];
    if (UI_GameResultSlot* slot = _parts.SlotsFFA[i].Get()) {
      slot->SetRankData(NameOf(record), std::to_string(record.KillCount), std::to_string(record.DeathCount),
                        record.UniqueId == localId, AvatarOf(record));
    }
  }
  // Searches the whole ranking, not just the rows that fitted above, so the local player's own row
  // shows the true place: eighth of eight reads #8 even with six slots.
  for (std::size_t i = 0; i < _playerData.size(); ++i) {
    const PlayerData& record = _playerData[i];
    if (record.UniqueId != localId) continue;
    if (UI_GameResultSlot* slot = _parts.LocalPlayerFFA.Get()) {
      slot->SetStatPanelData(NameOf(record), std::to_string(record.KillCount), std::to_string(record.DeathCount),
                             "#" + std::to_string(i + 1), true, true, AvatarOf(record));
    }
    break;
  }
}

}  // namespace Gearvolt
