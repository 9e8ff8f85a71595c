#pragma once
/// The end of a match on each client: at game over a title fades in, and four seconds later the
/// result panel opens with VICTORY or DEFEAT, the table of the mode built from the last kill
/// ranking, and the coin prize.

#include <functional>
#include <string>
#include <vector>

#include "game/Arena/Match/HUD/RankManager.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// What one row of the result tables is made of.
struct GameResultSlotParts {
  Handle<Label> Name{}, Kill{}, Death{}, Rank{};
  Color LocalPlayer{}, EnemyPlayer{}, AlliedPlayer{};
  Handle<Image> Background{};
  Plate Allied{}, Enemy{};
  Handle<Image> Avatar{};
};

class UI_GameResultSlot final : public Component {
 public:
  explicit UI_GameResultSlot(GameResultSlotParts parts) : _parts(std::move(parts)) {}

  void SetStatPanelData(const std::string& name, const std::string& kill, const std::string& death,
                        const std::string& rank, bool isLocalPlayer, bool isAllied, TextureRef avatar);
  /// A free-for-all row; its avatar too, since every row of the game's tables shows one.
  void SetRankData(const std::string& name, const std::string& kill, const std::string& death, bool isLocalPlayer,
                   TextureRef avatar = {});

 private:
  void SetTexts(const std::string& name, const std::string& kill, const std::string& death, Color nameColor);
  GameResultSlotParts _parts;
};

/// The result panel and the rest of the game it reads.
struct ResultScreenParts {
  Handle<UI_GameResultSlot> LocalPlayerFFA{};
  Handle<Label> PlayerRewardPrice{};
  Handle<Label> GameOverState{};
  Handle<SceneObject> ResultFFA{}, ResultDuello{}, ResultTeamDeathmatch{};
  std::vector<Handle<UI_GameResultSlot>> SlotsFFA{}, SlotsDuello{}, SlotsAllied{}, SlotsEnemy{};
  /// Title icons, shown as the winning or the losing plate.
  std::vector<Handle<Image>> TitleIcons{};
  Plate TitleIconVictory{}, TitleIconLoose{};
  Handle<SceneObject> ResultPanel{};
  /// Shown during the four seconds between game over and the panel.
  Handle<CanvasGroup> GameOver{};
  /// The mode of the match being played.
  std::function<GameMode()> Mode{};
  /// The portrait of an avatar number.
  std::function<TextureRef(int avatarId)> Avatar{};
};

class EndGameAnalyticsHandler final : public Component {
 public:
  static constexpr float PanelDelay = 4.0f;

  explicit EndGameAnalyticsHandler(ResultScreenParts parts) : _parts(std::move(parts)) {}

  void OpenResultScreen();

 protected:
  void Awake() override;

 private:
  void OnGameOver();
  Routine Delay();
  void FillDuello(int localId, Teams localTeam);
  void FillTeams(int localId, Teams localTeam);
  void FillFFA(int localId);
  [[nodiscard]] TextureRef AvatarOf(const PlayerData& record) const;

  ResultScreenParts _parts;
  std::vector<PlayerData> _playerData;
};

}  // namespace Gearvolt
