#pragma once
/// The two team scores: the server adds a point to a side for every death on the other, and
/// every client turns them into its own side's score and the enemy's.

#include "platform/Net/NetworkVariable.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class GlobalScoreboardManager final : public NetworkBehaviour {
 public:
  /// The hitter of a death that scores for nobody.
  static constexpr int NoScoreHitter = 99999;

  /// TeamA's score: deaths of robots in odd teams.
  NetworkVariable<int> FirstTeamScoreSync{this, "FirstTeamScoreSync", 0};
  /// TeamB's score: deaths of robots in even teams.
  NetworkVariable<int> SecondTeamScoreSync{this, "SecondTeamScoreSync", 0};

  void UpdateTeamScore(int deadPlayerId, int hitterPlayerId);

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;

 private:
  void OnGameOver();
  void OnFirstChanged(int previous, int current);
  void OnSecondChanged(int previous, int current);
  [[nodiscard]] bool OwnSideEven() const;
};

}  // namespace Gearvolt
