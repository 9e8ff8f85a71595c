/*
 * Assembles the in-match HUD as a tree of UI objects under one canvas root and adds the components
 * that drive it. The builders lay out labels and images first, then pass them to a component
 * together with whatever hooks it needs, so later changes come from the stats event, the mode
 * callback and the callout events rather than from this code. BuildHud runs the builders in turn.
 * Counts has to come before Callouts, because the banner listens to the UI_HUDManager that Counts
 * returns.
 */
#include "content/Screens/Match/CalloutBanner.h"
#include "content/Screens/Match/DuelScoreboard.h"
#include "content/Screens/Match/MatchLook.h"
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Match/HUD/KillCallouts.h"
#include "game/Arena/Match/HUD/KillLog.h"
#include "game/Arena/Match/HUD/MatchHudGroup.h"
#include "game/Arena/Match/HUD/ScoreboardUIManager.h"
#include "game/Arena/Match/HUD/UI_HUDManager.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

// The rows are built up front, so this is the number of places the list gets. Six rows of 42 with
// five gaps of 6 make 282; starting at 14, a full list ends at 296, above the streak badge at 318.
// A seventh row would end at 344 and run into the badge.
constexpr int RankRows = 6;
const Color LocalRow = Color::Hex(0x1C4A3C, 0.92f);

// Makes a plate that takes no touches, so a panel laid over the arena does not swallow input meant
// for what lies beneath it.
Image& PlateAt(SceneObject& parent, std::string name, Plate look, Vector2 anchor, Vector2 position, Vector2 size) {
  Image& plate = UiBuild::Add<Image>(parent, std::move(name), look);
  plate.Box().Anchor(anchor).Place(position, size);
  plate.Touchable = false;
  return plate;
}

// Builds the clock and both team plates, then gives ScoreboardUIManager the labels, the panels and
// the mode callback. All three panels start inactive.
void Clock(SceneObject& root, const MatchScreenHooks& hooks) {
  Image& panel = PlateAt(root, "ScorePanel", MatchLook::Glass(20.0f), {0.5f, 0.0f}, {0.0f, 12.0f}, {214.0f, 68.0f});
  MatchLook::Icon(panel.Object(), "ClockIcon", MatchLook::Clock, MatchLook::Gold, 34.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({14.0f, 0.0f}, {40.0f, 40.0f});
  Label& clock =
      MatchLook::TextAt(panel.Object(), "ClockLabel", "03 : 00", 40.0f, {0.0f, 0.5f}, {56.0f, -1.0f}, {148.0f, 56.0f});
  // The four team fields stay unset until the plates have been built below.
  ScoreboardParts parts{.RoundCountdown = clock, .GlobalScoreboardPanel = panel.Object(), .Mode = hooks.Mode};
  // Hands back the score label rather than the plate; the plate is reached again through the
  // label's parent.
  const auto team = [&root](const char* name, const char* label, Color face, float x) -> Label& {
    Image& plate = PlateAt(root, name, Style::Panel(face), {0.5f, 0.0f}, {x, 12.0f}, {92.0f, 68.0f});
    plate.Look.Lip = face.Shade(0.6f);
    plate.Look.LipHeight = 6.0f;
    plate.Object().SetActive(false);
    return MatchLook::TextAt(plate.Object(), label, "0", 44.0f, {0.5f, 0.5f}, {0.0f, -3.0f}, {84.0f, 60.0f});
  };
  // A team plate centred 160 out and 92 wide covers 114 to 206, just clear of the clock panel's
  // 107. The duel's name plates start at 116 on the same strip, so the two pairs must not show
  // together.
  parts.AlliedTeamScore = team("AlliedScorePanel", "AlliedScoreLabel", Style::Blue, -160.0f);
  parts.EnemyTeamScore = team("EnemyScorePanel", "EnemyScoreLabel", Style::Red, 160.0f);
  // TextAt puts the label directly under its plate, so the label's parent is the panel. A layer
  // added between them would make these two lines pick up the wrong object.
  parts.AlliedTeamPanel = parts.AlliedTeamScore->Object().GetTransform().Parent()->Object();
  parts.EnemyTeamPanel = parts.EnemyTeamScore->Object().GetTransform().Parent()->Object();
  // The team plates hang from the root and not from this panel, so hiding it does not hide them;
  // the lambda switched each of them off on its own.
  panel.Object().SetActive(false);
  root.Add<ScoreboardUIManager>(std::move(parts));
}

// The place counts from zero: 0 gets the crown, 1 the number 2, and so on. The marker is fixed
// when the row is built, so a row belongs to a place and not to a player.
Handle<UI_RankItem> RankRow(SceneObject& list, int place) {
  Image& plate = UiBuild::Add<Image>(list, "RankRow", MatchLook::Glass(12.0f));
  plate.Box().Size = {262.0f, 42.0f};
  plate.Touchable = false;
  SceneObject& row = plate.Object();
  if (place == 0) {
    MatchLook::Icon(row, "Crown", MatchLook::Crown, MatchLook::Gold, 30.0f)
        .Box()
        .Anchor({0.0f, 0.5f})
        .Place({10.0f, -1.0f}, {34.0f, 34.0f});
  } else {
    MatchLook::TextAt(row, "Place", std::to_string(place + 1), 24.0f, {0.0f, 0.5f}, {12.0f, 0.0f}, {30.0f, 34.0f})
        .Tint = Color::Hex(0xAEB8D6);
  }
  // The name box runs from 52 to 184, and the kill icon begins at 262 - 50 - 28 = 184. A wider
  // name box would run under the icon.
  Label& name = MatchLook::NameAt(row, "Name", 24.0f, {0.0f, 0.5f}, {52.0f, 0.0f}, {132.0f, 36.0f});
  name.Horizontal = HorizontalAlign::Left;
  MatchLook::Icon(row, "KillIcon", MatchLook::Kills, Style::Red, 24.0f)
      .Box()
      .Anchor({1.0f, 0.5f})
      .Place({-50.0f, 0.0f}, {28.0f, 28.0f});
  Label& kills = MatchLook::TextAt(row, "Kills", "0", 26.0f, {1.0f, 0.5f}, {-10.0f, -1.0f}, {38.0f, 36.0f});
  // Starts from the same glass and radius as the other rows, so just the face and border set the
  // local player's row apart.
  Plate local = MatchLook::Glass(12.0f);
  local.Face = LocalRow;
  local.Border = Style::Green;
  local.BorderWidth = 2.0f;
  return row.Add<UI_RankItem>(RankItemParts{.Name = name,
                                            .KillCount = kills,
                                            .BasePanel = plate,
                                            .LocalPlayerTextColor = Style::Green,
                                            .EnemyPlayerTextColor = Color::White(),
                                            .LocalPlayerPanel = local,
                                            .EnemyPlayerPanel = MatchLook::Glass(12.0f)});
}

void Ranking(SceneObject& root, const MatchScreenHooks& hooks) {
  RectTransform& panel = UiBuild::Node(root, "RankingPanel");
  // The height is left at 0 because FitContent makes the list size itself to its rows.
  panel.Anchor({0.0f, 0.0f}).Place({16.0f, 14.0f}, {262.0f, 0.0f});
  auto& list = panel.Object().Add<ListLayout>();
  list.Spacing = 6.0f;
  list.FitContent = true;
  // Hidden by transparency and not by switching the object off, unlike the clock panel; whatever
  // shows the ranking has to raise this alpha.
  panel.Object().Add<CanvasGroup>().Alpha = 0.0f;
  std::vector<Handle<UI_RankItem>> rows;
  rows.reserve(RankRows);
  // The rows go in by place, so the crowned row has to be the first in the vector.
  for (int i = 0; i < RankRows; ++i) rows.push_back(RankRow(panel.Object(), i));
  // The event is dereferenced here and again in Callouts, while its default in the hooks is null.
  // The HUD therefore needs hooks with StatsChanged set.
  panel.Object().Add<RankManager>(*hooks.StatsChanged, hooks.Mode, std::move(rows));
}

// Builds the kill and death counts below the clock and the separate streak badge, and gives both
// to one UI_HUDManager. The clock panel ends at 12 + 68 = 80 and this pill covers 86 to 126, which
// leaves the callouts free to start at 138.
UI_HUDManager& Counts(SceneObject& root, const MatchScreenHooks& hooks) {
  Image& pill = PlateAt(root, "CountsPanel", MatchLook::Glass(18.0f), {0.5f, 0.0f}, {0.0f, 86.0f}, {184.0f, 40.0f});
  SceneObject& counts = pill.Object();
  MatchLook::Icon(counts, "KillIcon", MatchLook::Kills, Style::Green, 24.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({16.0f, 0.0f}, {28.0f, 28.0f});
  Label& kills = MatchLook::TextAt(counts, "KillCountLabel", "0", 26.0f, {0.0f, 0.5f}, {46.0f, -1.0f}, {40.0f, 34.0f});
  MatchLook::Icon(counts, "DeathIcon", MatchLook::Deaths, Style::Red, 24.0f)
      .Box()
      .Anchor({1.0f, 0.5f})
      .Place({-56.0f, 0.0f}, {28.0f, 28.0f});
  Label& deaths =
      MatchLook::TextAt(counts, "DeathCountLabel", "0", 26.0f, {1.0f, 0.5f}, {-14.0f, -1.0f}, {40.0f, 34.0f});

  // The badge is a bare node with the coloured head stretched inside it. The manager receives the
  // node as KillViewer and the image as KillHeadImg, so the whole badge and its colour can be
  // handled apart.
  RectTransform& badge = UiBuild::Node(root, "StreakBadge");
  badge.Anchor({0.0f, 0.0f}).Place({16.0f, 318.0f}, {132.0f, 68.0f});
  Image& head = UiBuild::Add<Image>(badge.Object(), "StreakHead", Style::Key(MatchLook::Orange));
  // Half the badge's height of 68, which rounds both ends into full half circles.
  head.Look.Radius = 34.0f;
  head.Box().Stretch();
  head.Touchable = false;
  MatchLook::Icon(head.Object(), "StreakIcon", MatchLook::Streak, Color::White(), 44.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({12.0f, -4.0f}, {50.0f, 50.0f});
  Label& streak =
      MatchLook::TextAt(head.Object(), "StreakLabel", "0", 44.0f, {1.0f, 0.5f}, {-14.0f, -5.0f}, {62.0f, 52.0f});
  return root.Add<UI_HUDManager>(HudParts{.StatsChanged = hooks.StatsChanged,
                                          .KillCountView = kills,
                                          .DeathCountView = deaths,
                                          .KillCountView2 = streak,
                                          .KillViewer = badge.Object(),
                                          .ColorDefault = MatchLook::Steel,
                                          .ColorKill3 = Style::Blue,
                                          .ColorKill5 = Style::Green,
                                          .ColorKill9 = MatchLook::Gold,
                                          .ColorKill13 = MatchLook::Orange,
                                          .ColorKill16 = Style::Red,
                                          .KillHeadImg = head});
}

/// One line of the kill feed: the killer, a crosshair, the victim.
void FeedLine(SceneObject& line) {
  // The line gets its own RectTransform and size first, because the plate and labels below are
  // placed against it.
  line.Add<RectTransform>().Size = {420.0f, 44.0f};
  line.Add<CanvasGroup>().BlocksTouches = false;
  Image& plate = UiBuild::Add<Image>(line, "Plate", MatchLook::Glass(14.0f));
  plate.Box().Stretch();
  plate.Touchable = false;
  Label& killer = MatchLook::NameAt(line, "KillerName", 24.0f, {0.0f, 0.5f}, {12.0f, 0.0f}, {178.0f, 36.0f});
  // The killer is aligned right and the victim left, so both names sit close to the mark in the
  // middle, however short they are.
  killer.Horizontal = HorizontalAlign::Right;
  MatchLook::Icon(line, "KillMark", MatchLook::Kills, Color::White(), 26.0f)
      .Box()
      .Anchor({0.5f, 0.5f})
      .Place({0.0f, 0.0f}, {30.0f, 30.0f});
  Label& dead = MatchLook::NameAt(line, "DeadName", 24.0f, {1.0f, 0.5f}, {-12.0f, 0.0f}, {178.0f, 36.0f});
  dead.Horizontal = HorizontalAlign::Left;
  line.Add<KillLog>(KillLogDesign{._txtKillerName = killer,
                                  ._txtDeadName = dead,
                                  ._killerPart = killer.Object(),
                                  ._openingTime = 0.35f,
                                  ._punchScale = Vector3(0.18f),
                                  ._lifeTime = 4.0f,
                                  ._fadeDuration = 0.3f,
                                  ._colorLocalPlayer = Style::Green,
                                  ._colorTeammate = Style::Blue,
                                  ._colorEnemy = Color::Hex(0xFF6B78)});
}

void Feed(SceneObject& root) {
  RectTransform& anchor = UiBuild::Node(root, "KillFeed");
  // Below the top bar, so that no line covers the team scores or the duel's plates at any width.
  anchor.Anchor({1.0f, 0.0f}).Place({-16.0f, 136.0f}, {400.0f, 0.0f});
  auto& list = anchor.Object().Add<ListLayout>();
  list.Spacing = 6.0f;
  list.FitContent = true;
  // Passes the function that builds a line and not finished lines, in contrast to the ranking,
  // whose rows all exist from the start.
  root.Add<KillLogManager>(anchor.Object(), FeedLine);
}

// Connects three sources to one banner: first blood from KillCallouts, streaks from the given
// manager, and the global event for the local player's death. The handlers capture the banner by
// reference, so they must not run once it is gone.
void Callouts(SceneObject& root, const MatchScreenHooks& hooks, UI_HUDManager& hud) {
  RectTransform& box = UiBuild::Node(root, "Callout");
  box.Anchor({0.5f, 0.0f}).Place({0.0f, 138.0f}, {760.0f, 124.0f});
  box.Object().Add<CanvasGroup>().BlocksTouches = false;
  Label& headline =
      MatchLook::TextAt(box.Object(), "CalloutLabel", "", 72.0f, {0.5f, 0.0f}, {0.0f, 0.0f}, {760.0f, 84.0f});
  headline.OutlineWidth = 5.0f;
  headline.DropShadow = {0.0f, 6.0f};
  Label& byline = MatchLook::NameAt(box.Object(), "CalloutByline", 30.0f, {0.5f, 1.0f}, {0.0f, 0.0f}, {600.0f, 40.0f});
  CalloutBanner& banner = box.Object().Add<CalloutBanner>(headline, byline);
  KillCallouts& first = root.Add<KillCallouts>(*hooks.StatsChanged);
  banner.Listen(first.FirstBlood, [&banner](const std::string& killer, bool isLocal) {
    banner.Show("FIRST BLOOD", killer, isLocal ? Style::Green : Style::Red);
  });
  banner.Listen(hud.KillStreakRaised, [&banner](int streak) {
    // Empty words mean that this streak has no callout, and the banner is left alone. Where there
    // are words, a streak of 4 shows in gold and one of 5 in orange.
    const std::string words = CalloutBanner::StreakWords(streak);
    if (!words.empty()) banner.Show(words, "", streak >= 5 ? MatchLook::Orange : MatchLook::Gold);
  });
  // Said over the grey death look, so that a player knows at once what happened and that it passes.
  banner.Listen(GameplayEvents::OnLocalPlayerDead,
                [&banner] { banner.Show("WRECKED", "back in a moment", Style::Red); });
}

}  // namespace

// The components are given a pointer or reference to the StatsChanged event, so the event itself
// has to outlive the HUD.
SceneObject& MatchScreens::BuildHud(World& world, const MatchScreenHooks& hooks) {
  SceneObject& root = world.Create("MatchHud");
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = 10;
  root.Add<CanvasGroup>().BlocksTouches = false;
  root.Add<MatchHudGroup>();
  Clock(root, hooks);
  DuelScoreboard::AddTo(root, hooks);
  Ranking(root, hooks);
  UI_HUDManager& hud = Counts(root, hooks);
  Feed(root);
  Callouts(root, hooks, hud);
  return root;
}

}  // namespace Gearvolt
