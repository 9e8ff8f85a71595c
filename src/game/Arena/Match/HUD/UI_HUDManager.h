#pragma once
/// The local player's kills and deaths of the match, and the kill-streak badge that shakes at
/// each kill and changes colour as the streak grows.

#include "game/Arena/Match/HUD/RankManager.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

class PlayerHealthHandler;

/// What the counts and the badge are made of.
struct HudParts {
  /// The match records' publication, whose local record the counts show.
  PlayerStatsEvent* StatsChanged = nullptr;
  Handle<Label> KillCountView{};
  Handle<Label> DeathCountView{};
  /// The streak, written on the badge.
  Handle<Label> KillCountView2{};
  /// The badge, hidden while there is no streak.
  Handle<SceneObject> KillViewer{};
  /// The badge's scale shake at each kill.
  float Duration = 0.4f;
  float Strenght = 0.35f;
  int Vibration = 12;
  float Randomness = 90.0f;
  Color ColorDefault{}, ColorKill3{}, ColorKill5{}, ColorKill9{}, ColorKill13{}, ColorKill16{};
  /// The badge image whose face takes the colour.
  Handle<Image> KillHeadImg{};
};

class UI_HUDManager final : public Component, public Singleton<UI_HUDManager> {
 public:
  explicit UI_HUDManager(HudParts parts) : _parts(std::move(parts)) {}

  /// Raised with the new streak at each kill of the local robot, after its sound, for a callout.
  Event<int> KillStreakRaised;

  void SetKillCountView(int kills);
  void SetDeathCountView(int deaths);
  /// Shows the local record's kills and deaths.
  void OnPlayerStatsChanged(const std::vector<PlayerData>& playerDatas);
  void OnPlayerKill(PlayerHealthHandler* dead);
  void OnPlayerDead();
  void OnGameOver();

  [[nodiscard]] int KillStreak() const { return _killStrikeValue; }

 protected:
  void Awake() override;

 private:
  void RefreshBadge();

  HudParts _parts;
  int _killStrikeValue = 0;
};

}  // namespace Gearvolt
