/*
 * Adds up the kills in each published set of records and raises FirstBlood when the total goes
 * from 0 to 1; a new match sets the remembered total back to 0.
 */
#include "game/Arena/Match/HUD/KillCallouts.h"

#include "game/Arena/Match/HUD/LocalClient.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Extensions.h"

namespace Gearvolt {

void KillCallouts::Awake() {
  ListenWhileEnabled(_statsChanged, &KillCallouts::OnPlayerStatsChanged);
  ListenWhileEnabled(GameEvents::OnGameStarted, &KillCallouts::OnGameStarted);
}

void KillCallouts::OnPlayerStatsChanged(const std::vector<PlayerData>& playerDatas) {
  int kills = 0;
  const PlayerData* killer = nullptr;
  for (const PlayerData& record : playerDatas) {
    kills += record.KillCount;
    if (record.KillCount > 0) killer = &record;
  }
  // The records are published after every death, so the first kill arrives alone.
  const bool first = _killsBefore == 0 && kills == 1 && killer;
  // Stored before the early return, so that a step from 1 to 2 is measured against the latest
  // total and stays silent.
  _killsBefore = kills;
  if (!first) return;
  FirstBlood.Raise(StringExtensions::GetDisplayNameFromUsername(killer->DisplayName),
                   killer->UniqueId == LocalClient::UniqueId(GetWorld()));
}

}  // namespace Gearvolt
