/*
 * Keeps two separate tallies: the match's kills and deaths, copied from the published records, and
 * a streak counted here from the local player's kill events. The streak grows by one at each kill
 * and returns to zero at death or game over. RefreshBadge derives the badge's text, colour and
 * visibility from the streak, so it has to follow every change of _killStrikeValue.
 */
#include "game/Arena/Match/HUD/UI_HUDManager.h"

#include "game/Arena/Match/HUD/LocalClient.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Feedback/AudioManager.h"

namespace Gearvolt {

void UI_HUDManager::Awake() {
  TakeInstance();
  if (SceneObject* badge = _parts.KillViewer.Get()) badge->SetActive(false);
  ListenWhileEnabled(GameplayEvents::OnLocalPlayerKillSomeone, &UI_HUDManager::OnPlayerKill);
  ListenWhileEnabled(GameplayEvents::OnLocalPlayerDead, &UI_HUDManager::OnPlayerDead);
  ListenWhileEnabled(GameEvents::OnGameOver, &UI_HUDManager::OnGameOver);
  if (_parts.StatsChanged) Listen(*_parts.StatsChanged, &UI_HUDManager::OnPlayerStatsChanged);
}

void UI_HUDManager::OnPlayerStatsChanged(const std::vector<PlayerData>& playerDatas) {
  const int local = LocalClient::UniqueId(GetWorld());
  for (const PlayerData& record : playerDatas) {
    // A list without the local player's record leaves both counts as they were.
    if (record.UniqueId != local) continue;
    SetKillCountView(record.KillCount);
    SetDeathCountView(record.DeathCount);
    return;
  }
}

void UI_HUDManager::SetKillCountView(int kills) {
  if (Label* label = _parts.KillCountView.Get()) label->Text = std::to_string(kills);
}

void UI_HUDManager::SetDeathCountView(int deaths) {
  if (Label* label = _parts.DeathCountView.Get()) label->Text = std::to_string(deaths);
}

void UI_HUDManager::OnPlayerKill(PlayerHealthHandler*) {
  if (SceneObject* badge = _parts.KillViewer.Get()) {
    Transform& transform = badge->GetTransform();
    Tweens::Kill(transform);
    // A shake cut short can leave the badge at a distorted size. Without this reset, the next
    // shake would start from that size when kills follow each other quickly.
    transform.SetLocalScale(Vector3(1.0f));
    Tweens::ShakeScale(transform, _parts.Duration,
                       {.Strength = Vector3(_parts.Strenght),
                        .Vibrato = _parts.Vibration,
                        .Randomness = _parts.Randomness,
                        .FadeOut = true});
  }
  // Counted before the sound and the event, so both receive the new streak: the first kill passes
  // 1.
  ++_killStrikeValue;
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayKillStrikeSFX(_killStrikeValue);
  KillStreakRaised.Raise(_killStrikeValue);
  // Comes last, so at the first kill of a streak the badge is still hidden until this call shows
  // it.
  RefreshBadge();
}

void UI_HUDManager::OnPlayerDead() {
  _killStrikeValue = 0;
  RefreshBadge();
}

void UI_HUDManager::OnGameOver() { OnPlayerDead(); }

void UI_HUDManager::RefreshBadge() {
  if (Label* label = _parts.KillCountView2.Get()) label->Text = std::to_string(_killStrikeValue);
  if (Image* head = _parts.KillHeadImg.Get()) {
    // The colour changes at streaks of 1, 3, 5, 7 and 9, whatever numbers the field names carry:
    // at 4 the badge still wears ColorKill5, set at 3. The cases match exact values, so they rely
    // on the streak growing by one; a jump from 2 to 4 would miss a colour.
    switch (_killStrikeValue) {
      case 0:
        head->Look.Face = _parts.ColorDefault;
        break;
      case 1:
        head->Look.Face = _parts.ColorKill3;
        break;
      case 3:
        head->Look.Face = _parts.ColorKill5;
        break;
      case 5:
        head->Look.Face = _parts.ColorKill9;
        break;
      case 7:
        head->Look.Face = _parts.ColorKill13;
        break;
      case 9:
        head->Look.Face = _parts.ColorKill16;
        break;
      default:
        break;  // between the steps the badge keeps its colour
    }
  }
  if (SceneObject* badge = _parts.KillViewer.Get()) badge->SetActive(_killStrikeValue > 0);
}

}  // namespace Gearvolt
