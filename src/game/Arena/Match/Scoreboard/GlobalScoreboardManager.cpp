/*
 * Keeps two counters on the server and relays them as allied and enemy scores on each peer. A
 * death reaches UpdateTeamScore, which raises one counter by the parity of the dead robot's team;
 * the counter's change handler then picks the event by the parity of the local team. Both sides
 * must use the same parity rule, or points would show on the wrong side.
 */
#include "game/Arena/Match/Scoreboard/GlobalScoreboardManager.h"

#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {

void GlobalScoreboardManager::Awake() {
  MatchRoom::Of(GetWorld()).Scores = this;
  ListenWhileEnabled(GameplayEvents::OnPlayerDead, &GlobalScoreboardManager::UpdateTeamScore);
  ListenWhileEnabled(GameEvents::OnGameOver, &GlobalScoreboardManager::OnGameOver);
}

bool GlobalScoreboardManager::OwnSideEven() const {
  const GameManager* game = MatchRoom::Of(GetWorld()).Game.Get();
  const Teams local = game ? game->LocalPlayerTeam : Teams::TeamA;
  return static_cast<int>(local) % 2 == 0;
}

void GlobalScoreboardManager::OnNetworkSpawn() {
  if (OwnSideEven()) {
    // The change handlers report later changes only, so the values already present at spawn are
    // pushed once by hand.
    GameplayEvents::OnAlliedTeamScoreChanged.Raise(FirstTeamScoreSync.Value());
    GameplayEvents::OnEnemyTeamScoreChanged.Raise(SecondTeamScoreSync.Value());
  } else {
    GameplayEvents::OnEnemyTeamScoreChanged.Raise(FirstTeamScoreSync.Value());
    GameplayEvents::OnAlliedTeamScoreChanged.Raise(SecondTeamScoreSync.Value());
  }
  FirstTeamScoreSync.OnValueChanged.Add(this, &GlobalScoreboardManager::OnFirstChanged);
  SecondTeamScoreSync.OnValueChanged.Add(this, &GlobalScoreboardManager::OnSecondChanged);
}

void GlobalScoreboardManager::OnNetworkDespawn() {
  FirstTeamScoreSync.OnValueChanged.Remove(this, &GlobalScoreboardManager::OnFirstChanged);
  SecondTeamScoreSync.OnValueChanged.Remove(this, &GlobalScoreboardManager::OnSecondChanged);
}

void GlobalScoreboardManager::UpdateTeamScore(int deadPlayerId, int hitterPlayerId) {
  // The synced counters are written by the server alone; clients learn of a point through the
  // change handlers.
  if (!IsServer() || hitterPlayerId == NoScoreHitter) return;
  for (const PlayerData& record : MatchRoom::Of(GetWorld()).PlayerDatas) {
    if (record.UniqueId != deadPlayerId) continue;
    // A death in team 1 raises the first counter, one in team 2 the second. The hitter's team
    // plays no part, so a robot that kills itself also gives the other side a point.
    if (static_cast<int>(record.Team) % 2 == 1) {
      FirstTeamScoreSync = FirstTeamScoreSync.Value() + 1;
    } else {
      SecondTeamScoreSync = SecondTeamScoreSync.Value() + 1;
    }
    return;
  }
}

void GlobalScoreboardManager::OnGameOver() {
  // Clients leave the reset to the server, whose zeros reach them through the synced variables.
  if (!IsServer()) return;
  FirstTeamScoreSync = 0;
  SecondTeamScoreSync = 0;
}

void GlobalScoreboardManager::OnFirstChanged(int, int current) {
  if (OwnSideEven()) {
    GameplayEvents::OnAlliedTeamScoreChanged.Raise(current);
  } else {
    GameplayEvents::OnEnemyTeamScoreChanged.Raise(current);
  }
}

void GlobalScoreboardManager::OnSecondChanged(int, int current) {
  if (OwnSideEven()) {
    GameplayEvents::OnEnemyTeamScoreChanged.Raise(current);
  } else {
    GameplayEvents::OnAlliedTeamScoreChanged.Raise(current);
  }
}

}  // namespace Gearvolt
