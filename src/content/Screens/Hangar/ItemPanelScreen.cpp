/*
 * Lays out the item panel and the stat rows that the panel and the hangar's left edge both use.
 * ItemPanel gathers handles to its widgets in an ItemPanelDesign: Contents adds the icon, texts
 * and four stat rows, PriceAndKeys the price and keys, and the finished design moves into an
 * ItemPanelManager. StatRow does the same on a smaller scale, ending in a StatModal whose handle
 * it returns. RobotStats stores seven such handles in the caller's MainStatRows, and must run
 * before ItemPanel copies them.
 */
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Hangar/HangarParts.h"
#include "content/Screens/Style.h"
#include "game/Progression/Hangar/ItemPanelManager.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

constexpr Vector2 PanelSize{940.0f, 620.0f};
constexpr Color Muted = Color::Hex(0xAEB8DA);

Button& Arrow(SceneObject& panel, const char* name, const char* glyph, float x) {
  Button& arrow = UiBuild::Add<Button>(panel, name, Style::Key(Style::NavyLight));
  // `x` picks the side: 0 puts the key at the left edge shifted 30 units outwards, and 1 does the
  // same at the right edge.
  arrow.Box().Anchor({x, 0.5f}).Place({x < 0.5f ? -30.0f : 30.0f, 0.0f}, {76.0f, 108.0f});
  HangarScreens::Glyph(arrow.Object(), "Glyph", glyph, Color::White(), 60.0f).Box().Position.y = -4.0f;
  return arrow;
}

// The empty strings and LEVEL 1 are only starting texts; what matters is that the handles end up
// in the design.
ItemPanelDesign Contents(SceneObject& panel) {
  ItemPanelDesign design;
  Image& well = UiBuild::Add<Image>(panel, "ItemIconWell", Plate{Style::Track, 22.0f});
  well.Box().Anchor({0.0f, 0.0f}).Place({48.0f, 48.0f}, {270.0f, 270.0f});
  well.Box().Pivot = {0.0f, 0.0f};
  well.Touchable = false;
  design._imgIcon = UiBuild::Add<Image>(well.Object(), "ItemIcon", Plate{Color::White(), 22.0f});
  design._imgIcon->Box().Stretch();
  design._imgIcon->Touchable = false;
  design._txtLevel = Style::Text(panel, "ItemLevel", "LEVEL 1", 36.0f);
  design._txtLevel->Box().Anchor({0.0f, 0.0f}).Place({48.0f, 330.0f}, {270.0f, 48.0f});
  design._txtLevel->Tint = Style::Yellow;
  design._txtTitle = Style::Text(panel, "ItemTitle", "", 48.0f);
  design._txtTitle->Box().Anchor({0.0f, 0.0f}).Place({350.0f, 48.0f}, {540.0f, 60.0f});
  design._txtTitle->Horizontal = HorizontalAlign::Left;
  design._txtTitle->AutoShrink = true;
  design._txtInfoBar = Style::Text(panel, "ItemInfo", "", 23.0f);
  design._txtInfoBar->Box().Anchor({0.0f, 0.0f}).Place({350.0f, 112.0f}, {540.0f, 64.0f});
  design._txtInfoBar->Horizontal = HorizontalAlign::Left;
  design._txtInfoBar->Tint = Muted;
  design._txtInfoBar->AutoShrink = true;
  RectTransform& rows = UiBuild::Node(panel, "ItemStats");
  // Four rows of 72 with three gaps of 4 need 300 units, which fits the 304 reserved here. A fifth
  // row would run past this box.
  rows.Anchor({0.0f, 0.0f}).Place({350.0f, 186.0f}, {540.0f, 4.0f * 76.0f});
  rows.Pivot = {0.0f, 0.0f};
  auto& list = rows.Object().Add<ListLayout>();
  list.Spacing = 4.0f;
  // The panel has four slots whatever the item, and their order in `_stats` is their order from
  // top to bottom.
  for (int i = 0; i < 4; ++i) {
    design._stats.push_back(
        HangarParts::StatRow(rows.Object(), "ItemStat_" + std::to_string(i), {540.0f, 72.0f}, false));
  }
  return design;
}

void PriceAndKeys(SceneObject& panel, ItemPanelDesign& design) {
  Image& tag = UiBuild::Add<Image>(panel, "ItemPriceTag", Plate{Style::Track, 18.0f});
  tag.Box().Anchor({0.0f, 1.0f}).Place({48.0f, -40.0f}, {270.0f, 84.0f});
  tag.Box().Pivot = {0.0f, 1.0f};
  tag.Touchable = false;
  HangarScreens::Glyph(tag.Object(), "Coin", "\uF178", Style::Yellow, 44.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({24.0f, 0.0f}, {50.0f, 50.0f});
  design._txtPrice = Style::Text(tag.Object(), "ItemPrice", "", 40.0f);
  design._txtPrice->Box().Anchor({0.0f, 0.5f}).Place({84.0f, -2.0f}, {170.0f, 60.0f});
  design._txtPrice->AutoShrink = true;
  design._buttonBuy = Style::KeyButton(panel, "BuyButton", "BUY", Style::Yellow, 540.0f);
  design._buttonUpgrade = Style::KeyButton(panel, "UpgradeButton", "UPGRADE", Style::Green, 540.0f);
  // Both keys take the same rectangle, to the right of the price tag, so they cover each other and
  // only one should be visible at a time.
  for (Button* key : {design._buttonBuy.Get(), design._buttonUpgrade.Get()}) {
    key->Box().Anchor({0.0f, 1.0f}).Place({350.0f, -40.0f}, {540.0f, 84.0f});
    key->Box().Pivot = {0.0f, 1.0f};
  }
  design._btnChangePreviousItem = Arrow(panel, "ItemPrevButton", "\uF141", 0.0f);
  design._btnChangeNextItem = Arrow(panel, "ItemNextButton", "\uF142", 1.0f);
}

}  // namespace

// The entire row is the button, so a tap anywhere on it counts, not just on the info mark. Name,
// value and icon start empty and are reached later through the handles in the design.
Handle<StatModal> HangarParts::StatRow(SceneObject& parent, const std::string& name, Vector2 size, bool stacked) {
  Button& row = UiBuild::Add<Button>(parent, name, Plate{Style::NavyLight, 14.0f});
  row.Box().Size = size;
  row.SquashScale = 0.98f;
  StatModalDesign design;
  // The icon's box follows the row's height: a stacked row of 66 gets 52.8, and an item panel row
  // of 72 gets 64.8.
  const float icon = stacked ? size.y * 0.8f : size.y * 0.9f;
  design._imgIcon = HangarScreens::Glyph(row.Object(), "Icon", "", Style::Blue, icon * 0.6f);
  design._imgIcon->Box().Anchor({0.0f, 0.5f}).Place({4.0f, 0.0f}, {icon, icon});
  HangarScreens::Glyph(row.Object(), "InfoMark", "\uF2FC", Style::Blue.WithAlpha(0.9f), 28.0f)
      .Box()
      .Anchor({1.0f, 0.5f})
      .Place({-8.0f, 0.0f}, {32.0f, 32.0f});
  const float textLeft = icon + 6.0f;
  // The 44 units keep the text clear of the info mark, which is 32 wide and sits 8 from the right
  // edge. A stacked row 276 wide leaves 276 - 58.8 - 44 = 173.2 for text.
  const float textWidth = size.x - textLeft - 44.0f;
  design._txtButtonInfo = Style::Text(row.Object(), "Name", "", 22.0f);
  design._txtButtonInfo->Horizontal = HorizontalAlign::Left;
  design._txtButtonInfo->Tint = Muted;
  design._txtButtonInfo->AutoShrink = true;
  design._txtValue = Style::Text(row.Object(), "Value", "", 28.0f);
  design._txtValue->AutoShrink = true;
  // Narrow rows put the name over the value, both at full text width. Wide rows set them side by
  // side and split the width 60 to 40, so 425.2 units become about 255 for the name and 170 for
  // the value.
  if (stacked) {
    design._txtButtonInfo->Box().Anchor({0.0f, 0.0f}).Place({textLeft, 6.0f}, {textWidth, 26.0f});
    design._txtValue->Box().Anchor({0.0f, 1.0f}).Place({textLeft, -4.0f}, {textWidth, 34.0f});
    design._txtValue->Horizontal = HorizontalAlign::Left;
  } else {
    design._txtButtonInfo->Box().Anchor({0.0f, 0.5f}).Place({textLeft, 0.0f}, {textWidth * 0.6f, size.y});
    design._txtValue->Box().Anchor({1.0f, 0.5f}).Place({-48.0f, 0.0f}, {textWidth * 0.4f, size.y});
    design._txtValue->Horizontal = HorizontalAlign::Right;
  }
  // Takes the design by reference, so it has to run before the design is moved into the StatModal
  // below.
  HangarParts::StatBubble(row.Object(), design, stacked);
  design._buttonInfo = row;
  design.IconOf = HangarScreens::StatGlyph;
  design.GainTint = "#3DDC84";
  return row.Object().Add<StatModal>(std::move(design));
}

void HangarParts::ItemPanel(SceneObject& canvas, const MainStatRows& stats) {
  SceneObject& panel = EconomyScreens::Modal(canvas, "ItemPanel", PanelSize);
  // Modal hands back the inner panel; its parent is the object that carries the manager and is
  // switched off as a whole, so nothing of the modal stays on screen.
  SceneObject& root = panel.GetTransform().Parent()->Object();
  ItemPanelDesign design = Contents(panel);
  PriceAndKeys(panel, design);
  design._infoPanel = &root;
  // Copies the handles of the robot's stat rows, which must have been filled by now.
  design.MainStats = stats;
  // Paint_BeyazGri is the first paint, so the loop covers the heads, bodies, weapons and equipment
  // and leaves paints out. This relies on the enum keeping all paints after the parts.
  for (int i = 0; i < static_cast<int>(Item::Paint_BeyazGri); ++i) {
    const auto item = static_cast<Item>(i);
    const HangarItemLook& look = HangarScreens::LookOf(item);
    // IconOf only works out an image id, so the entries can be made before ItemStudio has set up
    // the cameras that draw those images.
    design._itemScriptables.push_back({HangarScreens::IconOf(item), item, look.Info, look.Title});
  }
  root.Add<ItemPanelManager>(std::move(design));
  root.SetActive(false);
}

}  // namespace Gearvolt

namespace Gearvolt {

void HangarParts::RobotStats(SceneObject& screen, MainStatRows& rows) {
  Image& panel = UiBuild::Add<Image>(screen, "RobotStats", Style::Panel(Style::Navy.WithAlpha(0.86f)));
  panel.Box().Anchor({0.0f, 0.5f}).Place({24.0f, 50.0f}, {RobotStatsWidth, 580.0f});  // as the shelf, mid-screen
  panel.Touchable = false;
  Label& caption = Style::Text(panel.Object(), "RobotStatsTitle", "YOUR ROBOT", 26.0f);
  caption.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 16.0f}, {RobotStatsWidth - 20.0f, 36.0f});
  caption.Tint = Style::Yellow;
  RectTransform& list = UiBuild::Node(panel.Object(), "RobotStatRows");
  // Seven rows of 66 and six gaps of 6 take 498 of these 504 units. Starting at 60, the list ends
  // at 564, inside the panel's 580.
  list.Anchor({0.5f, 0.0f}).Place({0.0f, 60.0f}, {RobotStatsWidth - 24.0f, 504.0f});
  auto& layout = list.Object().Add<ListLayout>();
  layout.Spacing = 6.0f;
  // Pointers to the caller's own handles, in order from top to bottom, so the loop below can fill
  // `rows` directly. A new stat needs an entry here and more height in the list and panel.
  Handle<StatModal>* slots[] = {&rows.Health,      &rows.Armor,      &rows.MoveSpeed,   &rows.AttackDamage,
                                &rows.AttackSpeed, &rows.UltiDamage, &rows.UltiCooldown};
  int index = 0;
  for (Handle<StatModal>* slot : slots) {
    *slot = StatRow(list.Object(), "RobotStat_" + std::to_string(index++), {RobotStatsWidth - 24.0f, 66.0f}, true);
  }
}

}  // namespace Gearvolt
