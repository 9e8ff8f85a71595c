#pragma once
/// The round clock at the top of the match screen and, in team deathmatch, the two team scores.

#include <functional>
#include <string>

#include "game/Data/Enums.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct ScoreboardParts {
  Handle<Label> AlliedTeamScore{}, EnemyTeamScore{}, RoundCountdown{};
  Handle<SceneObject> GlobalScoreboardPanel{}, AlliedTeamPanel{}, EnemyTeamPanel{};
  /// The mode of the match being played.
  std::function<GameMode()> Mode{};
};

class ScoreboardUIManager final : public Component {
 public:
  explicit ScoreboardUIManager(ScoreboardParts parts) : _parts(std::move(parts)) {}

  /// "02 : 05": each part with a leading zero below ten.
  [[nodiscard]] static std::string ClockText(int minutes, int seconds);

  void UpdateAlliedTeamScoreTxt(int score);
  void UpdateEnemyTeamScoreTxt(int score);
  /// Also shows the panels if the match start was not heard here, as on a remote client.
  void UpdateCountdownTxt(int minutes, int seconds);
  void SetScorePanelActive() { ShowPanels(true); }
  void SetScorePanelDeactive() { ShowPanels(false); }

 protected:
  void Awake() override;

 private:
  void ShowPanels(bool shown);

  ScoreboardParts _parts;
  bool _shown = false;
};

}  // namespace Gearvolt
