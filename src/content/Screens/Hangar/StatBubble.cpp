/*
 * Supplies the explanation bubble of a stat row. StatBubble builds the bubble and its arrow beside
 * the row and stores the panel, the empty label and the BubbleText function in the
 * StatModalDesign, so the text is looked up later by stat name.
 */
#include <array>
#include <utility>

#include "content/Screens/Hangar/HangarParts.h"
#include "content/Screens/Style.h"
#include "game/Progression/Hangar/StatModal.h"

namespace Gearvolt {
namespace {

constexpr Vector2 BubbleSize{340.0f, 92.0f};

// The keys must match the stat names letter for letter, which is why some texts appear twice under
// two names. The size is written out: a new row needs it raised, and a removed row needs it
// lowered, or null pointers would be left for BubbleText to compare.
const std::array<std::pair<const char*, const char*>, 19> Bubbles{{
    {"Health", "How much damage the robot takes before it breaks down."},
    {"Armor", "Takes a share off every hit the robot takes."},
    {"Move Speed", "How fast the robot drives, in metres a second."},
    {"Attack Damage", "The damage of one shot or one swing."},
    {"Attack Speed", "Seconds between two attacks: lower is faster."},
    {"Attack Reload Time", "Seconds before the weapon can fire again: lower is faster."},
    {"Ulti Damage", "The damage the ulti deals when it goes off."},
    {"Ulti Attack Damage", "The damage the ulti deals when it goes off."},
    {"Ulti Cooldown", "Seconds until the ulti is charged again."},
    {"Ulti Cooldown Time", "Seconds until the ulti is charged again."},
    {"Critical Attack Increase", "Critical hits deal this much more damage, in percent."},
    {"Dodge Chance", "The chance, in percent, that a hit misses the robot."},
    {"Coin Increase", "Every match pays this much more, in percent."},
    {"Ulti Attack Increase", "The ulti hits this much harder, in percent."},
    {"Heal Percentage on each tick", "The share of health the medical tank gives back on each tick."},
    {"Dash Duration", "Seconds that the boosters push the robot forward."},
    {"Shield Duration", "Seconds that the shield dish stops every shot."},
    {"Increases All Normal Attacks", "While the power cell glows, every attack hits this many times harder."},
    {"Mine Explosion Damage", "The damage of one mine when an enemy drives over it."},
}};

}  // namespace

std::string HangarParts::BubbleText(const std::string& statName) {
  for (const auto& [name, text] : Bubbles) {
    if (statName == name) return text;
  }
  // An unlisted stat shows its own name instead of an empty bubble.
  return statName;
}

void HangarParts::StatBubble(SceneObject& row, StatModalDesign& design, bool stacked) {
  Image& bubble = UiBuild::Add<Image>(row, "InfoBubble", Style::Panel(Style::Navy));
  bubble.Look.Border = Style::Blue;
  bubble.Look.BorderWidth = 3.0f;
  bubble.Touchable = false;
  // A little arrow on the bubble's edge points back at the row's info mark.
  if (stacked) {
    // The box is placed by its right edge: 340 + 18 puts that edge 358 past the row's, so the
    // bubble starts 18 to the right of the row.
    bubble.Box().Anchor({1.0f, 0.5f}).Place({BubbleSize.x + 18.0f, 0.0f}, BubbleSize);
    HangarScreens::Glyph(bubble.Object(), "Pointer", "\uF35E", Style::Blue, 72.0f)
        .Box()
        .Anchor({0.0f, 0.5f})
        .Place({-30.0f, 0.0f}, {48.0f, 72.0f});
  } else {
    // Beside the row, over the item's picture: above it, the first row's bubble would hide the
    // item's description, and under it the next rows would cover it.
    bubble.Box().Anchor({0.0f, 0.5f}).Place({-BubbleSize.x - 18.0f, 0.0f}, BubbleSize);
    // The mirror of the other arrow: it sticks out 30 on the right, which bridges the gap of 18 to
    // the row.
    HangarScreens::Glyph(bubble.Object(), "Pointer", "\uF35F", Style::Blue, 72.0f)
        .Box()
        .Anchor({1.0f, 0.5f})
        .Place({30.0f, 0.0f}, {48.0f, 72.0f});
  }
  Label& text = Style::Text(bubble.Object(), "InfoBubbleText", "", 22.0f);
  // A negative size is an inset from the bubble: 340 by 92 leaves 312 by 72 for the text, which
  // shrinks if it is longer.
  text.Box().Size = {-28.0f, -20.0f};
  text.Horizontal = HorizontalAlign::Left;
  text.AutoShrink = true;
  design._objectButtonInfoPanel = &bubble.Object();
  design._txtBubble = text;
  design.BubbleOf = BubbleText;
}

}  // namespace Gearvolt
