/*
 * Checks the stat rows in three stages: the text for an upgrade's gain, the info bubbles that open
 * beside the rows, and the values ItemStats reads for an item at a level. The stages share one
 * convention: an upgrade value of 0 means there is no next level, and the gain text is then empty.
 * The bubble tests need only a bare world, while the item values need the booted economy data.
 */
#include <gtest/gtest.h>

#include "game/Data/Events/ScreenEvents.h"
#include "game/Progression/Hangar/ItemStats.h"
#include "game/Progression/Hangar/StatModal.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

TEST(StatRowsTest, TheGainShowsTheSignedDifferenceRoundedToHundredths) {
  // No change and an upgrade value of 0 both give an empty text, so 10 to 0 is not shown as a loss
  // of 10. The step from 1 to 1.125 is an exact tie at 0.125 and comes out as 0.12, not 0.13.
  const struct {
    float Value, Upgrade;
    const char* Gain;
  } cases[] = {{1.5f, 1.25f, " <color=#0F0>-0.25</color>"},
               {10.0f, 12.0f, " <color=#0F0>+2</color>"},
               {10.0f, 10.0f, ""},
               {10.0f, 0.0f, ""},
               {0.1f, 0.2f, " <color=#0F0>+0.1</color>"},
               {1.0f, 1.125f, " <color=#0F0>+0.12</color>"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatModal::GainText(c.Value, c.Upgrade, "#0F0"), c.Gain) << c.Value << " to " << c.Upgrade;
  }
}

/// Three rows, each with its info button on its own object and a bubble inside.
class StatBubblesTest : public ::testing::Test {
 protected:
  // The StatModal sits on the button's own object and the bubble is a child of it, so hiding the
  // row hides both. The frame of zero length lets the new objects start without time passing.
  StatBubblesTest() {
    SceneObject& canvas = _world.Create("Canvas");
    canvas.Add<RectTransform>();
    for (int i = 0; i < 3; ++i) {
      Buttons.push_back(&UiBuild::Add<Button>(canvas, "Row"));
      SceneObject& row = Buttons.back()->Object();
      Bubbles.push_back(&_world.Create("Bubble", &row.GetTransform()));
      Rows.push_back(&row.Add<StatModal>(
          StatModalDesign{._objectButtonInfoPanel = Bubbles.back(), ._buttonInfo = Buttons.back()}));
    }
    _world.Frame(0.0f);
  }

  // Gives one flag per row in creation order, so a single comparison also proves that the other
  // bubbles are closed.
  [[nodiscard]] std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const StatModal* row : Rows) shown.push_back(row->BubbleShown());
    return shown;
  }

  World _world;
  std::vector<Button*> Buttons;
  std::vector<SceneObject*> Bubbles;
  std::vector<StatModal*> Rows;
};

TEST_F(StatBubblesTest, OneBubbleAtATimeAndATapElsewhereClosesIt) {
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  Buttons[1]->Clicked.Raise();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  ScreenEvents::OnScreenClick.Raise(Rows[2]);  // the touch that opens the next one
  Buttons[2]->Clicked.Raise();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  ScreenEvents::OnScreenClick.Raise(Rows[2]);  // a tap on the open row keeps it
  EXPECT_TRUE(Rows[2]->IsClicked());
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  // A null target stands for a tap outside the rows; it closes the bubble and also resets the
  // row's clicked state.
  ScreenEvents::OnScreenClick.Raise(nullptr);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(Rows[2]->IsClicked());
  Buttons[0]->Clicked.Raise();
  // Switching the row off and on again must not bring the bubble back, so its open state has to be
  // cleared on hiding.
  Rows[0]->Object().SetActive(false);
  Rows[0]->Object().SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "hiding the row closes its bubble";
}

class ItemStatsTest : public EconomyBoot {};

TEST_F(ItemStatsTest, RowsReadTheLevelAndTheNextOneOnlyBelowTheTop) {
  Boot();
  // The last two arguments are the current level and the top level. At 2 of 3 the row holds this
  // level's 12 and the next one's 14; at 3 of 3 the next value is 0.
  const std::vector<StatData> cyclops = ItemStats::RowsOf(*Hub, Item::Head_Cyclops, 2, 3);
  ASSERT_EQ(cyclops.size(), 1u);
  EXPECT_EQ(cyclops[0].ButtonInfo, "Critical Attack Increase");
  EXPECT_EQ(cyclops[0].Value, 12.0f);
  EXPECT_EQ(cyclops[0].UpgradeValue, 14.0f);
  const std::vector<StatData> top = ItemStats::RowsOf(*Hub, Item::Head_Cyclops, 3, 3);
  EXPECT_EQ(top[0].UpgradeValue, 0.0f);
  // Level 1 of 1 is already the top, so none of the cannon's four rows may offer an upgrade. The
  // sizes are asserted first because the checks index into the rows.
  const std::vector<StatData> cannon = ItemStats::RowsOf(*Hub, Item::Weapon_Cannon, 1, 1);
  ASSERT_EQ(cannon.size(), 4u);
  EXPECT_EQ(cannon[0].Value, static_cast<float>(Hub->Data_Weapons[1].Data_Damage[0]));
  for (const StatData& row : cannon) EXPECT_EQ(row.UpgradeValue, 0.0f) << row.ButtonInfo;
  EXPECT_EQ(ItemStats::RowsOf(*Hub, Item::LowerBody_Mars, 1, 20).size(), 3u);
  // Paint has no stats, so the result is an empty list.
  EXPECT_TRUE(ItemStats::RowsOf(*Hub, Item::Paint_MaviMor, 1, 1).empty());
}

}  // namespace
}  // namespace Gearvolt
