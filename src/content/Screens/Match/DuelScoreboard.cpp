/*
 * Builds two mirrored name plates under a node that stretches over the HUD, writes the fixed
 * names, and hands the four labels to a ScoreboardView. NamePlate lays out both sides from one
 * sign, -1 for left and +1 for right, and returns the labels AddTo needs. From then on the view
 * holds the labels, the stats event and the callbacks; no score is updated here.
 */
#include "content/Screens/Match/DuelScoreboard.h"

#include "content/Screens/Match/MatchLook.h"
#include "game/Arena/Match/HUD/LocalClient.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ScoreboardView.h"
#include "platform/Ui/Widget.h"

namespace Gearvolt {
namespace {

struct Side {
  Label* Name;
  Label* Score;
};

/// A plate with the name towards the clock's far side and the kills beside the clock.
Side NamePlate(SceneObject& board, const char* name, Color face, float direction) {
  Image& plate = UiBuild::Add<Image>(board, name, Style::Panel(face.Shade(0.55f)));
  plate.Look.Border = face;
  plate.Look.BorderWidth = 3.0f;
  plate.Look.Lip = face.Shade(0.35f);
  plate.Look.LipHeight = 6.0f;
  plate.Touchable = false;
  // Centred 252 from the middle and 272 wide, a plate has its inner edge 116 out, clear of the 107
  // taken by half of the 214-wide clock panel.
  plate.Box().Anchor({0.5f, 0.0f}).Place({direction * 252.0f, 12.0f}, {272.0f, 68.0f});
  SceneObject& at = plate.Object();
  // The edge next to the clock: 1, the right edge, for the left plate and 0 for the right one. The
  // name uses the opposite edge, 1 - inner.
  const float inner = direction < 0 ? 1.0f : 0.0f;
  Label& score = MatchLook::TextAt(at, std::string(name) + "Score", "0", 46.0f, {inner, 0.5f},
                                   {direction < 0 ? -12.0f : 12.0f, -3.0f}, {64.0f, 60.0f});
  Label& player = MatchLook::NameAt(at, std::string(name) + "Name", 26.0f, {1.0f - inner, 0.5f},
                                    {direction < 0 ? 14.0f : -14.0f, 0.0f}, {180.0f, 40.0f});
  player.Horizontal = direction < 0 ? HorizontalAlign::Left : HorizontalAlign::Right;
  player.AutoShrink = true;
  MatchLook::Icon(at, "KillIcon", MatchLook::Kills, Color::White(), 22.0f)
      .Box()
      .Anchor({inner, 0.5f})
      .Place({direction < 0 ? -74.0f : 74.0f, 0.0f}, {26.0f, 26.0f});
  return {&player, &score};
}

}  // namespace

SceneObject& DuelScoreboard::AddTo(SceneObject& hud, const MatchScreenHooks& hooks) {
  RectTransform& box = UiBuild::Node(hud, "DuelScoreboard");
  box.Stretch();
  SceneObject& board = box.Object();
  const Side you = NamePlate(board, "Player1", Style::Green, -1.0f);
  const Side rival = NamePlate(board, "Player2", Style::Red, 1.0f);
  you.Name->Text = "YOU";
  rival.Name->Text = "RIVAL";
  World& world = hud.GetWorld();
  // The view goes on the HUD root, so it is not switched off together with the board it receives
  // as Panel. Its callbacks keep a reference to the world, which must outlive them.
  ScoreboardViewParts parts{.txt_Player1Name = you.Name,
                            .txt_Player2Name = rival.Name,
                            .txt_Player1Score = you.Score,
                            .txt_Player2Score = rival.Score,
                            .Panel = board,
                            .StatsChanged = hooks.StatsChanged,
                            .ServerRecords = [&world] { return MatchRoom::Of(world).PlayerDatas; },
                            .Mode = hooks.Mode,
                            .LocalId = [&world] { return LocalClient::UniqueId(world); }};
  // The clock stands between the plates already; the duel's panel needs no second one.
  hud.Add<ScoreboardView>(std::move(parts));
  return board;
}

}  // namespace Gearvolt
