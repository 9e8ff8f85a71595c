/*
 * Builds the result screen that follows a match: a canvas holding the big end-of-clock words and a
 * hidden panel with a title ribbon, three tables and a claim bar. The helpers take one
 * ResultScreenParts in turn and fill it with handles to what they made. BuildResult then moves it
 * into the EndGameAnalyticsHandler on the root, so everything must be in the parts by that point.
 * The three tables overlap on the same card and start inactive; the match's mode goes along in the
 * parts.
 */
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Match/MatchLook.h"
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Match/Result/EndGameAnalyticsHandler.h"
#include "game/Progression/User/AvatarPickManager.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

// Row faces for the two sides. Slot hands both over as ready plates, while the row itself starts
// out in NavyLight.
const Color AlliedFace = Color::Hex(0x1F3F73), EnemyFace = Color::Hex(0x5A2233);

// Both sides' plates come from here, so putting one in place of the other changes a row's colour
// but not its corners or shadow.
Plate Row(Color face) { return {face, 14.0f, Color::Hex(0x050814, 0.3f), 6.0f, {0.0f, 3.0f}}; }

/// The avatar's portrait, framed in a light rim; the rows hand it its picture.
Image& Avatar(SceneObject& parent, float size, float x) {
  // The picture is 4 smaller than the rim both ways, so 2 of rim show on each side: in a 46 high
  // row the rim is 38 across and the picture 34.
  Image& rim = UiBuild::Add<Image>(parent, "AvatarRim", Plate{Color::Hex(0xFFFFFF, 0.9f), 10.0f});
  rim.Box().Anchor({0.0f, 0.5f}).Place({x, 0.0f}, {size, size});
  rim.Box().Pivot = {0.0f, 0.5f};
  rim.Touchable = false;
  Image& avatar = UiBuild::Add<Image>(rim.Object(), "Avatar", Plate{Color::White(), 8.0f});  // the picture as it is
  avatar.Box().Stretch();
  avatar.Box().Size = {-4.0f, -4.0f};
  avatar.Uv = EconomyScreens::PortraitCrop;
  avatar.Touchable = false;
  return avatar;
}

/// A row of a table: rank, avatar, name, kills and deaths across `width`.
/// `place` fills the rank of a table whose rows never write it.
Handle<UI_GameResultSlot> Slot(SceneObject& parent, float width, float height, std::string place = {}) {
  // The plate is the row's own object and also the Background given to the slot, so the slot can
  // recolour the row it sits on.
  Image& plate = UiBuild::Add<Image>(parent, "ResultRow", Row(Style::NavyLight));
  plate.Box().Size = {width, height};
  plate.Touchable = false;
  SceneObject& row = plate.Object();
  Label& rank = MatchLook::TextAt(row, "Rank", std::move(place), 26.0f, {0.0f, 0.5f}, {10.0f, 0.0f}, {56.0f, height});
  rank.Tint = MatchLook::Gold;
  // The avatar leaves 4 free above and below it. It starts at 70, just past the rank, which ends
  // at 10 + 56 = 66.
  Image* avatar = &Avatar(row, height - 8.0f, 70.0f);
  // This is 70 for the avatar's start, height - 8 for its width and 20 of space. In a 46 high row
  // the avatar ends at 108 and the name starts at 128.
  const float nameX = 82.0f + height;
  Label& name = MatchLook::NameAt(row, "Name", 26.0f, {0.0f, 0.5f}, {nameX, 0.0f}, {300.0f, height});
  name.Horizontal = HorizontalAlign::Left;
  // Kills and deaths hang from the right edge, so they stay under their heads at whatever width
  // the row has. Moving either column means moving its icon in Heads too.
  Label& kills = MatchLook::TextAt(row, "Kills", "0", 28.0f, {1.0f, 0.5f}, {-100.0f, 0.0f}, {60.0f, height});
  Label& deaths = MatchLook::TextAt(row, "Deaths", "0", 28.0f, {1.0f, 0.5f}, {-24.0f, 0.0f}, {60.0f, height});
  deaths.Tint = Color::Hex(0xAEB8D6);
  return row.Add<UI_GameResultSlot>(GameResultSlotParts{.Name = name,
                                                        .Kill = kills,
                                                        .Death = deaths,
                                                        .Rank = rank,
                                                        .LocalPlayer = Style::Green,
                                                        .EnemyPlayer = Color::White(),
                                                        .AlliedPlayer = Color::Hex(0x9CD2FF),
                                                        .Background = plate,
                                                        .Allied = Row(AlliedFace),
                                                        .Enemy = Row(EnemyFace),
                                                        .Avatar = avatar});
}

/// The column heads over a table of `width`.
void Heads(SceneObject& parent, float width) {
  // The icons are half as wide as the number columns, so their offsets differ while their centres
  // agree. For kills, 115 + 15 and 100 + 30 both give 130 from the right edge; for deaths, 39 + 15
  // and 24 + 30 both give 54.
  RectTransform& heads = UiBuild::Node(parent, "Heads");
  heads.Size = {width, 30.0f};
  MatchLook::Icon(heads.Object(), "KillsHead", MatchLook::Kills, Style::Red, 24.0f)
      .Box()
      .Anchor({1.0f, 0.5f})
      .Place({-115.0f, 0.0f}, {30.0f, 30.0f});
  MatchLook::Icon(heads.Object(), "DeathsHead", MatchLook::Deaths, Color::Hex(0xAEB8D6), 24.0f)
      .Box()
      .Anchor({1.0f, 0.5f})
      .Place({-39.0f, 0.0f}, {30.0f, 30.0f});
}

// Makes an empty table that hangs from its top edge: the height starts at 0 and the list grows it
// downwards as rows are added. It comes back inactive, and the caller stores it in the parts so
// that it can be switched on later.
SceneObject& Table(SceneObject& panel, const char* name, Vector2 position, float width, Flow flow) {
  RectTransform& table = UiBuild::Node(panel, name);
  table.Anchor({0.5f, 0.0f}).Place(position, {width, 0.0f});
  table.Pivot = {0.5f, 0.0f};
  auto& list = table.Object().Add<ListLayout>();
  list.Direction = flow;
  list.Spacing = 6.0f;
  list.FitContent = true;
  table.Object().SetActive(false);
  return table.Object();
}

// Six ranked rows and a larger seventh for the local player, whose rank starts empty. With 6
// between its nine children the table is 30 + 6 * 46 + 4 + 58 + 48 = 416 high and ends at 118 +
// 416 = 534. The claim bar begins at 672 - 22 - 84 = 566, so there are 32 left for taller rows.
void FreeForAll(SceneObject& panel, ResultScreenParts& parts) {
  SceneObject& table = Table(panel, "ResultFFA", {0.0f, 118.0f}, 760.0f, Flow::Vertical);
  Heads(table, 760.0f);
  for (int i = 0; i < 6; ++i) parts.SlotsFFA.push_back(Slot(table, 760.0f, 46.0f, "#" + std::to_string(i + 1)));
  // The list puts its spacing on both sides of this node, so the local player's row stands 6 + 4 +
  // 6 = 16 below the ranked ones.
  RectTransform& gap = UiBuild::Node(table, "Gap");
  gap.Size = {760.0f, 4.0f};
  parts.LocalPlayerFFA = Slot(table, 760.0f, 58.0f);
  parts.ResultFFA = table;
}

// Two tall rows without a written rank. The table is 210 high, so it can start lower than the
// others and still end at 360.
void Duel(SceneObject& panel, ResultScreenParts& parts) {
  SceneObject& table = Table(panel, "ResultDuello", {0.0f, 150.0f}, 760.0f, Flow::Vertical);
  Heads(table, 760.0f);
  for (int i = 0; i < 2; ++i) parts.SlotsDuello.push_back(Slot(table, 760.0f, 84.0f));
  parts.ResultDuello = table;
}

// The allied rows are added first and so stand above the enemy ones, with 6 + 8 + 6 = 20 between
// the two groups. The table ends at 118 + 392 = 510, clear of the claim bar.
void TeamTables(SceneObject& panel, ResultScreenParts& parts) {
  SceneObject& table = Table(panel, "ResultTeamDeathmatch", {0.0f, 118.0f}, 760.0f, Flow::Vertical);
  Heads(table, 760.0f);
  for (int i = 0; i < 3; ++i) parts.SlotsAllied.push_back(Slot(table, 760.0f, 52.0f));
  RectTransform& gap = UiBuild::Node(table, "Gap");
  gap.Size = {760.0f, 8.0f};
  for (int i = 0; i < 3; ++i) parts.SlotsEnemy.push_back(Slot(table, 760.0f, 52.0f));
  parts.ResultTeamDeathmatch = table;
}

// The ribbon starts in its victory look with no words on it. The label and both looks go into the
// parts, so the outcome can be written later without building anything anew.
void Title(SceneObject& panel, ResultScreenParts& parts) {
  Image& ribbon = UiBuild::Add<Image>(panel, "TitleRibbon", Style::Key(MatchLook::Gold));
  ribbon.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 18.0f}, {520.0f, 92.0f});
  ribbon.Touchable = false;
  Label& title =
      MatchLook::TextAt(ribbon.Object(), "ResultLabel", "", 70.0f, {0.5f, 0.5f}, {0.0f, -4.0f}, {500.0f, 84.0f});
  title.OutlineWidth = 4.0f;
  MatchLook::Icon(ribbon.Object(), "TrophyLeft", MatchLook::Trophy, Color::White(), 48.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({44.0f, -4.0f}, {56.0f, 56.0f});
  MatchLook::Icon(ribbon.Object(), "TrophyRight", MatchLook::Trophy, Color::White(), 48.0f)
      .Box()
      .Anchor({1.0f, 0.5f})
      .Place({-44.0f, -4.0f}, {56.0f, 56.0f});
  parts.GameOverState = title;
  // The one title icon listed is the ribbon itself. The trophies are left out, so changing the
  // title's look does not touch them.
  parts.TitleIcons = {ribbon};
  parts.TitleIconVictory = Style::Key(MatchLook::Gold);
  parts.TitleIconLoose = Style::Key(Style::Red);
}

// The bar is exactly as wide as its contents: 250 + 240 + 250 and two gaps of 20 make 780.
// Widening a button means widening the bar or narrowing something else.
void Claims(SceneObject& panel, ResultScreenParts& parts, const MatchScreenHooks& hooks) {
  RectTransform& bar = UiBuild::Node(panel, "ClaimBar");
  bar.Anchor({0.5f, 1.0f}).Place({0.0f, -22.0f}, {780.0f, 84.0f});
  auto& list = bar.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 20.0f;
  Image& prize = UiBuild::Add<Image>(bar.Object(), "PrizePlate", Plate{Style::Navy, 18.0f});
  prize.Box().Size = {250.0f, 76.0f};
  prize.Touchable = false;
  MatchLook::Icon(prize.Object(), "PrizeCoin", MatchLook::Coin, MatchLook::Gold, 46.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({24.0f, 0.0f}, {50.0f, 50.0f});
  Label& amount =
      MatchLook::TextAt(prize.Object(), "PrizeLabel", "+0", 46.0f, {0.0f, 0.5f}, {80.0f, -2.0f}, {150.0f, 64.0f});
  amount.Tint = MatchLook::Gold;
  amount.Horizontal = HorizontalAlign::Left;
  parts.PlayerRewardPrice = amount;

  Button& claim = Style::KeyButton(bar.Object(), "ClaimButton", "CLAIM", Style::Green, 240.0f);
  // The caption is left empty because the icon and the multiplier label are laid over the key
  // instead.
  Button& video = Style::KeyButton(bar.Object(), "ClaimAdButton", "", MatchLook::Gold, 250.0f);
  MatchLook::Icon(video.Object(), "VideoIcon", MatchLook::Video, MatchLook::Ink, 44.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({40.0f, -4.0f}, {54.0f, 54.0f});
  Label& times =
      MatchLook::TextAt(video.Object(), "MultiplierLabel", "", 42.0f, {0.0f, 0.5f}, {104.0f, -4.0f}, {110.0f, 60.0f});
  times.Horizontal = HorizontalAlign::Left;
  // The listeners run long after this call has returned, so they hold their own copy of Leave and
  // not the hooks reference. An empty Leave is allowed: the claim then simply leads nowhere.
  const std::function<void()> leave = hooks.Leave;
  // Both buttons carry the same component and end in the same listener. The flag tells the video
  // button from the plain one, and only the video button has a multiplier label to write.
  for (auto* button : {&claim.Object().Add<Button_TryClaimReward>(false, hooks.Ads),
                       &video.Object().Add<Button_TryClaimReward>(true, hooks.Ads, times)}) {
    button->Listen(button->Claimed, [leave] {
      if (leave) leave();
    });
  }
}

/// The words that fill the four seconds between the end of the clock and the panel.
CanvasGroup& GameOverTitle(SceneObject& root) {
  // This hangs from the root and not from the panel, so it can be seen while the panel is still
  // inactive. It starts fully transparent and lets touches through until its group is changed.
  RectTransform& box = UiBuild::Node(root, "GameOverTitle");
  box.Anchor({0.5f, 0.5f}).Place({0.0f, -60.0f}, {900.0f, 180.0f});
  CanvasGroup& group = box.Object().Add<CanvasGroup>();
  group.Alpha = 0.0f;
  group.BlocksTouches = false;
  Label& words = Style::Text(box.Object(), "GameOverLabel", "TIME UP!", 128.0f);
  words.Tint = MatchLook::Gold;
  words.OutlineWidth = 7.0f;
  words.DropShadow = {0.0f, 10.0f};
  return group;
}

}  // namespace

// Puts the whole screen together and returns its root, which stays active while the panel under it
// is hidden.
SceneObject& MatchScreens::BuildResult(World& world, const MatchScreenHooks& hooks) {
  SceneObject& root = world.Create("MatchResult");
  root.Add<RectTransform>();
  root.Add<Canvas>().SortOrder = 20;
  ResultScreenParts parts;
  parts.GameOver = GameOverTitle(root);

  // Nearly opaque: the arena has been put away by the time the panel shows, and nothing of the
  // empty world behind may show through.
  Image& veil = UiBuild::Add<Image>(root, "ResultPanel", Plate{Color::Hex(0x0B1433, 0.94f)});
  veil.Box().Stretch();
  // The veil reaches past the safe area to the screen's very edges, where the empty world would
  // otherwise show.
  veil.Box().IgnoreSafeArea = true;
  Image& card = UiBuild::Add<Image>(veil.Object(), "ResultCard", Style::Panel(Style::Navy));
  // The tables are 760 wide, which leaves 40 of the card on either side.
  card.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 0.0f}, {840.0f, 672.0f});
  card.Look.Border = Color::Hex(0x33447A);
  card.Look.BorderWidth = 3.0f;
  Title(card.Object(), parts);
  FreeForAll(card.Object(), parts);
  Duel(card.Object(), parts);
  TeamTables(card.Object(), parts);
  Claims(card.Object(), parts, hooks);
  // The arena and the menu's sun are both put away by now: the panel brings the menu's light,
  // which the avatars' portraits are posed for.
  Lighting& light = world.Create("ResultLight", &veil.GetTransform()).Add<SceneLighting>().Settings;
  // The vector is about 1.23 long as written, so it is normalised into a pure direction. The light
  // is a child of the veil and is switched on and off along with the panel.
  light.SunDirection = glm::normalize(Vector3{-0.45f, -1.0f, -0.55f});
  parts.ResultPanel = veil.Object();
  parts.Mode = hooks.Mode;
  // The manager is looked up at each call and not when the screen is built, so it may appear
  // later. Without one the row gets an empty picture.
  parts.Avatar = [](int avatarId) {
    return AvatarPickManager::HasInstance() ? AvatarPickManager::Instance->GetAvatarSprite(avatarId) : TextureRef{};
  };
  EconomyScreens::ShowPortraitsOn(world, root);
  // Only the veil is switched off: the handler sits on the root, which must stay active for it to
  // work while the panel is hidden.
  veil.Object().SetActive(false);
  root.Add<EndGameAnalyticsHandler>(std::move(parts));
  return root;
}

}  // namespace Gearvolt
