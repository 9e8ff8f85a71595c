#pragma once
/// The kill ranking of a match, worked out on every client each time the match records change:
/// the order for the result screen, the local player's place for the prize, the king who wears
/// the crown in free-for-all, and the live ranking panel.

#include <functional>
#include <string>
#include <vector>

#include "game/Data/NetworkRecords.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// The match records as each peer receives them, in the order the server published them.
using PlayerStatsEvent = Event<const std::vector<PlayerData>&>;

/// What one row of the ranking panel is made of.
struct RankItemParts {
  Handle<Label> Name{};
  Handle<Label> KillCount{};
  Handle<Image> BasePanel{};
  Color LocalPlayerTextColor{};
  Color EnemyPlayerTextColor{};
  Plate LocalPlayerPanel{};
  Plate EnemyPlayerPanel{};
};

/// One row of the live ranking panel.
class UI_RankItem final : public Component {
 public:
  explicit UI_RankItem(RankItemParts parts) : _parts(std::move(parts)) {}
  void ChangePlayerData(const std::string& name, const std::string& killCount, bool isLocalPlayer);

 private:
  RankItemParts _parts;
};

class RankManager final : public Component, public Singleton<RankManager> {
 public:
  /// 0-based place of the local player in the last ranking of the run; kept between matches.
  static inline int LocalPlayerRank = 9999;
  /// The id that the list holds before the first ranking: nobody's.
  static constexpr int PlaceholderId = 999;

  /// `mode` is the mode of the match being played; the panel's fade group sits on this object.
  RankManager(PlayerStatsEvent& statsChanged, std::function<GameMode()> mode, std::vector<Handle<UI_RankItem>> rows)
      : _statsChanged(statsChanged), _mode(std::move(mode)), _rankItems(std::move(rows)) {}

  /// Ranks the published list by kills, earlier entries first among equals.
  void OnKillCountChanged(const std::vector<PlayerData>& playerDatas);

  [[nodiscard]] int GetKingUniqueID() const { return _playerData.front().UniqueId; }
  [[nodiscard]] bool IsLocalPlayerWinner() const { return GetKingUniqueID() == _localId; }
  /// The last ranked list, best first.
  [[nodiscard]] const std::vector<PlayerData>& PlayerDatas() const { return _playerData; }
  /// The local player's id as it stood at the last ranking, which outlives the session.
  [[nodiscard]] int LocalUniqueId() const { return _localId; }

 protected:
  void Awake() override;

 private:
  void OnGameStarted();
  void OnGameOver();
  /// A clock push means a match runs, even where its start was not heard.
  void OnClock(int, int);
  void FadePanel(float alpha);
  void FillRows();
  static PlayerData Placeholder() {
    PlayerData nobody;
    nobody.UniqueId = PlaceholderId;
    return nobody;
  }

  PlayerStatsEvent& _statsChanged;
  std::function<GameMode()> _mode{};
  std::vector<Handle<UI_RankItem>> _rankItems;
  std::vector<PlayerData> _playerData = {Placeholder()};
  Handle<CanvasGroup> _canvasGroup;
  int _localId = 0;
  bool _panelShown = false;
};

}  // namespace Gearvolt
