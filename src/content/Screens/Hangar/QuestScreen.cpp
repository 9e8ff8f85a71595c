/*
 * Builds the quest panel: a modal with a title and a scrolling list that holds one card for each
 * row of a fixed table. Quests walks the table, turns each row into a QuestData and passes it to
 * QuestCard, which lays out the widgets and hands them to a Quest component along with the
 * key-value store. The labels for text, count and reward start empty here, and Quest reaches them
 * through its QuestDesign. The finished panel is switched off and given to OpenWith under the name
 * QuestsButton.
 */
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Hangar/HangarScreens.h"
#include "content/Screens/Style.h"
#include "game/Progression/Quests/Quest.h"
#include "platform/Ui/Layout.h"
#include "platform/Ui/ScrollView.h"

namespace Gearvolt {
namespace {

constexpr Vector2 PanelSize{1060.0f, 620.0f};
// The list adds 20 on either side of a card, so it is 1000 wide and leaves 30 at each edge of the
// 1060 panel. A wider card has to keep within that.
constexpr Vector2 CardSize{960.0f, 112.0f};
constexpr Color Muted = Color::Hex(0xAEB8DA);

// One row of the table below. Text points at a string literal, so a row owns nothing and can be
// copied freely.
struct QuestLook {
  QuestType Type;
  const char* Text;
  // The count that completes the quest. Upgrade rows hold 1 even when their text names level 20,
  // because reaching the level counts as one step; the level itself is only in Text and Type.
  int Target;
  int Reward;
};

/// Every quest that something in the game advances, with its text, target and reward; the
/// others have no card.
const QuestLook Book[] = {
    {QuestType::ChangeNickname, "Give your robot a new name", 1, 50},
    {QuestType::FFAKill1, "Score a kill in free-for-all", 1, 25},
    {QuestType::FFAKill10, "Score 10 kills in free-for-all", 10, 100},
    {QuestType::FFAKill100, "Score 100 kills in free-for-all", 100, 400},
    {QuestType::FFAKill1000, "Score 1000 kills in free-for-all", 1000, 2000},
    {QuestType::TeamDeathmatchKill1, "Score a kill in team battles", 1, 25},
    {QuestType::TeamDeathmatchKill10, "Score 10 kills in team battles", 10, 100},
    {QuestType::TeamDeathmatchKill100, "Score 100 kills in team battles", 100, 400},
    {QuestType::TeamDeathmatchKill1000, "Score 1000 kills in team battles", 1000, 2000},
    {QuestType::KMNG10, "Score 10 kills with the minigun", 10, 100},
    {QuestType::KMNG100, "Score 100 kills with the minigun", 100, 400},
    {QuestType::KMNG1000, "Score 1000 kills with the minigun", 1000, 2000},
    {QuestType::KMNG10000, "Score 10000 kills with the minigun", 10000, 10000},
    {QuestType::KCNN10, "Score 10 kills with the cannon", 10, 100},
    {QuestType::KCNN100, "Score 100 kills with the cannon", 100, 400},
    {QuestType::KCNN1000, "Score 1000 kills with the cannon", 1000, 2000},
    {QuestType::KCNN10000, "Score 10000 kills with the cannon", 10000, 10000},
    {QuestType::KBSBLL10, "Score 10 kills with the bat", 10, 100},
    {QuestType::KBSBLL100, "Score 100 kills with the bat", 100, 400},
    {QuestType::KBSBLL1000, "Score 1000 kills with the bat", 1000, 2000},
    {QuestType::KBSBLL10000, "Score 10000 kills with the bat", 10000, 10000},
    {QuestType::KRCKT10, "Score 10 kills with the rockets", 10, 100},
    {QuestType::KRCKT100, "Score 100 kills with the rockets", 100, 400},
    {QuestType::KRCKT1000, "Score 1000 kills with the rockets", 1000, 2000},
    {QuestType::KRCKT10000, "Score 10000 kills with the rockets", 10000, 10000},
    {QuestType::KBXR10, "Score 10 kills with the gloves", 10, 100},
    {QuestType::KBXR100, "Score 100 kills with the gloves", 100, 400},
    {QuestType::KBXR1000, "Score 1000 kills with the gloves", 1000, 2000},
    {QuestType::KBXR10000, "Score 10000 kills with the gloves", 10000, 10000},
    {QuestType::KTSLA10, "Score 10 kills with the tesla", 10, 100},
    {QuestType::KTSLA100, "Score 100 kills with the tesla", 100, 400},
    {QuestType::KTSLA1000, "Score 1000 kills with the tesla", 1000, 2000},
    {QuestType::KTSLA10000, "Score 10000 kills with the tesla", 10000, 10000},
    {QuestType::FKFFA1, "Draw first blood in free-for-all", 1, 50},
    {QuestType::FKFFA10, "Draw first blood 10 times in free-for-all", 10, 300},
    {QuestType::FKFFA100, "Draw first blood 100 times in free-for-all", 100, 2500},
    {QuestType::FKTD1, "Draw first blood in team battles", 1, 50},
    {QuestType::FKTD10, "Draw first blood 10 times in team battles", 10, 300},
    {QuestType::FKTD100, "Draw first blood 100 times in team battles", 100, 2500},
    {QuestType::MVPFFA1, "Be the match's best in free-for-all", 1, 100},
    {QuestType::MVPFFA10, "Be the match's best 10 times in free-for-all", 10, 600},
    {QuestType::MVPFFA100, "Be the match's best 100 times in free-for-all", 100, 5000},
    {QuestType::MVPTD1, "Be the match's best in team battles", 1, 100},
    {QuestType::MVPTD10, "Be the match's best 10 times in team battles", 10, 600},
    {QuestType::MVPTD100, "Be the match's best 100 times in team battles", 100, 5000},
    {QuestType::UMGN2, "Upgrade the minigun to level 2", 1, 100},
    {QuestType::UMGN10, "Upgrade the minigun to level 10", 1, 600},
    {QuestType::UMGN20, "Upgrade the minigun to level 20", 1, 3000},
    {QuestType::UCNN2, "Upgrade the cannon to level 2", 1, 100},
    {QuestType::UCNN10, "Upgrade the cannon to level 10", 1, 600},
    {QuestType::UCNN20, "Upgrade the cannon to level 20", 1, 3000},
    {QuestType::UBSBLL2, "Upgrade the bat to level 2", 1, 100},
    {QuestType::UBSBLL10, "Upgrade the bat to level 10", 1, 600},
    {QuestType::UBSBLL20, "Upgrade the bat to level 20", 1, 3000},
    {QuestType::URCKT2, "Upgrade the rockets to level 2", 1, 100},
    {QuestType::URCKT10, "Upgrade the rockets to level 10", 1, 600},
    {QuestType::URCKT20, "Upgrade the rockets to level 20", 1, 3000},
    {QuestType::UBXR2, "Upgrade the gloves to level 2", 1, 100},
    {QuestType::UBXR10, "Upgrade the gloves to level 10", 1, 600},
    {QuestType::UBXR20, "Upgrade the gloves to level 20", 1, 3000},
    {QuestType::UTSLA2, "Upgrade the tesla to level 2", 1, 100},
    {QuestType::UTSLA10, "Upgrade the tesla to level 10", 1, 600},
    {QuestType::UTSLA20, "Upgrade the tesla to level 20", 1, 3000},
};

// Fills a QuestDesign widget by widget, then moves it into a Quest on the card's own object. The
// card's name comes from the quest type and is reused for the claim key, so a type listed twice in
// the table would give two cards and two keys with the same names.
void QuestCard(SceneObject& list, KeyValueStore& store, const QuestData& quest) {
  const std::string name = "Quest_" + Quest::KeyOf(quest.QuestType);
  Image& card = UiBuild::Add<Image>(list, name, Style::Panel(Style::NavyLight));
  // Only the size is set: the ListLayout on the parent decides where the card goes.
  card.Box().Size = CardSize;
  card.Touchable = false;
  QuestDesign design;
  design._defaultData = quest;
  design._canvasGroup = card.Object().Add<CanvasGroup>();
  design._txtInfo = Style::Text(card.Object(), "Text", "", 28.0f);
  design._txtInfo->Box().Anchor({0.0f, 0.0f}).Place({30.0f, 14.0f}, {540.0f, 40.0f});
  design._txtInfo->Horizontal = HorizontalAlign::Left;
  design._txtInfo->AutoShrink = true;
  Slider& bar = UiBuild::Add<Slider>(card.Object(), "Progress");
  bar.Box().Anchor({0.0f, 0.0f}).Place({30.0f, 66.0f}, {340.0f, 24.0f});
  bar.ShowKnob = false;
  // With no knob and no touch, the slider is a plain progress bar that the player cannot drag.
  bar.Touchable = false;
  bar.Fill = Style::Green;
  design._sliderProcess = bar;
  design._txtSlider = Style::Text(card.Object(), "Count", "", 22.0f);
  // The bar spans x 30 to 370 and the count 384 to 534, both centred on y 78. The count stops just
  // short of the coin glyph, which starts at 540.
  design._txtSlider->Box().Anchor({0.0f, 0.0f}).Place({384.0f, 62.0f}, {150.0f, 32.0f});
  design._txtSlider->Horizontal = HorizontalAlign::Left;
  design._txtSlider->Tint = Muted;
  HangarScreens::Glyph(card.Object(), "Coin", "\uF178", Style::Yellow, 36.0f)
      .Box()
      .Anchor({1.0f, 0.5f})
      .Place({-380.0f, 0.0f}, {40.0f, 40.0f});
  design._txtCoin = Style::Text(card.Object(), "Reward", "", 32.0f);
  // Offsets on this side run from the card's right edge to the box's right edge. On a 960 card the
  // glyph covers 540 to 580, the amount 584 to 694 and the claim key 726 to 936.
  design._txtCoin->Box().Anchor({1.0f, 0.5f}).Place({-266.0f, -2.0f}, {110.0f, 44.0f});
  design._txtCoin->Horizontal = HorizontalAlign::Left;
  Button& claim = Style::KeyButton(card.Object(), name + "_Claim", "CLAIM", Style::Green, 210.0f);
  claim.Box().Anchor({1.0f, 0.5f}).Place({-24.0f, -2.0f}, {210.0f, 76.0f});
  design._claimButton = claim;
  // The waiting and claimed marks sit on the same spot as the claim key (centres at 830 and 831),
  // so the three are meant to be seen one at a time. All of them go to Quest through the design.
  Label& waiting = HangarScreens::Glyph(card.Object(), "Waiting", "\uF51B", Color::White().WithAlpha(0.35f), 48.0f);
  waiting.Box().Anchor({1.0f, 0.5f}).Place({-90.0f, 0.0f}, {80.0f, 80.0f});
  design._greyClaimIcon = &waiting.Object();
  Label& done = HangarScreens::Glyph(card.Object(), "Claimed", "\uF133", Style::Green, 56.0f);
  done.Box().Anchor({1.0f, 0.5f}).Place({-90.0f, 0.0f}, {80.0f, 80.0f});
  design._rewardClaimedView = &done.Object();
  // Has to stay last: the design is moved from here, so each handle must be filled in before this
  // line.
  card.Object().Add<Quest>(store, std::move(design));
}

}  // namespace

void HangarScreens::Quests(World& world, const GameServices& services, SceneObject& canvas) {
  SceneObject& panel = EconomyScreens::Modal(canvas, "QuestPanel", PanelSize);
  // The panel's parent is what gets hidden and opened, not the panel, so whatever Modal puts
  // around the panel goes with it.
  SceneObject& root = panel.GetTransform().Parent()->Object();
  Label& title = Style::Text(panel, "QuestTitle", "QUESTS", 52.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 30.0f}, {400.0f, 64.0f});
  title.Tint = Style::Yellow;
  ScrollView& view = UiBuild::Add<ScrollView>(panel, "QuestList");
  // The view is 488 high and ends 24 above the panel's bottom, so it starts at y 108, below the
  // title that ends at 94.
  view.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -24.0f}, {CardSize.x + 40.0f, 488.0f});
  view.Horizontal = false;
  RectTransform& content = UiBuild::Node(view.Object(), "Content");
  content.Anchor({0.0f, 0.0f});
  // The content hangs from its top-left corner, so it grows downward and the first card stays at
  // the top when the layout changes its height.
  content.Pivot = {0.0f, 0.0f};
  content.Size = {CardSize.x + 40.0f, 488.0f};
  auto& list = content.Object().Add<ListLayout>();
  list.Spacing = 12.0f;
  // Replaces the starting height of 488 with the height of the cards. The 63 rows of 112, 62 gaps
  // of 12 and 8 above and below come to 7816, of which the view shows about four cards.
  list.FitContent = true;
  list.Inner = {20.0f, 8.0f, 20.0f, 8.0f};
  view.Content = content;
  for (const QuestLook& look : Book) {
    // The values go in by position. Target, 0 and Reward are all plain numbers, so swapping them
    // would still compile and give wrong quests. Store is dereferenced for each card and must not
    // be null.
    QuestCard(content.Object(), *services.Store, {look.Type, look.Text, false, look.Target, 0, look.Reward, false});
  }
  // Done after the whole tree is built, so the screen starts with the panel closed.
  root.SetActive(false);
  OpenWith(world, "QuestsButton", &root);
}

}  // namespace Gearvolt
