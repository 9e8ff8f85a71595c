#pragma once
/// Tells the screen when to call out the first kill of a match, on every client: it compares
/// each publication of the match records with the one before.

#include <string>

#include "game/Arena/Match/HUD/RankManager.h"

namespace Gearvolt {

class KillCallouts final : public Component {
 public:
  explicit KillCallouts(PlayerStatsEvent& statsChanged) : _statsChanged(statsChanged) {}

  /// The first kill of the match, with the killer's display name and whether it was the local
  /// player's.
  Event<const std::string&, bool> FirstBlood;

  void OnPlayerStatsChanged(const std::vector<PlayerData>& playerDatas);

 protected:
  void Awake() override;

 private:
  void OnGameStarted() { _killsBefore = 0; }

  PlayerStatsEvent& _statsChanged;
  int _killsBefore = 0;
};

}  // namespace Gearvolt
