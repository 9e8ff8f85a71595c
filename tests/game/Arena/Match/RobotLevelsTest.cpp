/*
 * Checks which level values a robot fights with, depending on where levels come from. With the
 * Device source the phone's own levels apply to each robot; with OwnRecord each robot's record
 * decides, limited to the levels the tables hold. LevelsFixture supplies small tables with a
 * different number at each level, so a value shows which entry was used. The last test follows the
 * device's head through MatchLinks.
 */
#include <gtest/gtest.h>

#include "game/Arena/Match/MatchLinks.h"
#include "game/Arena/Match/RobotLevels.h"

namespace Gearvolt {
namespace {

struct LevelsFixture {
  LevelsFixture() {
    Data_Weapon cannon;
    cannon.Weapon = WeaponType::Cannon;
    // Level 1 is the first entry, so level 2 gives 110. The weapon has three levels and the head
    // two, so their limits differ.
    cannon.Data_Damage = {100, 110, 120};
    cannon.Data_Ulti_Damage = {300, 330, 360};
    cannon.Data_Ulti_Cooldown = {20.0f, 19.0f, 18.0f};
    cannon.Data_Projectile_Cooldown = {1.0f, 0.9f, 0.8f};
    Weapons = {cannon};
    Heads.Data_UltiAttackIncreasePercentage = {5, 10};
    Heads.Data_CriticalDamageIncrease = {20, 25};
    Heads.Data_DamageDodgeChance = {3, 6};
  }
  // The design points into this fixture's tables, so the fixture must stay alive as long as the
  // levels are used.
  RobotLevels& Make(RobotLevelsDesign::Source source) {
    RobotLevelsDesign design;
    design.LevelSource = source;
    design.WeaponTables = &Weapons;
    design.HeadTables = &Heads;
    design.DeviceWeaponLevel = [](WeaponType weapon) { return weapon == WeaponType::Cannon ? 2 : 1; };
    design.DeviceHeadLevel = [] { return 2; };
    return Scene.Create("Levels").Add<RobotLevels>(design);
  }
  World Scene;
  std::vector<Data_Weapon> Weapons;
  Data_Head Heads;
};

PlayerData Robot(int weaponLevel, int headLevel) {
  PlayerData robot;
  robot.Weapon = WeaponType::Cannon;
  robot.WeaponLevel = weaponLevel;
  robot.HeadLevel = headLevel;
  return robot;
}

TEST(RobotLevels, AHostingPhoneGivesEveryRobotItsOwnPlayersLevels) {
  LevelsFixture tables;
  const RobotLevels& levels = tables.Make(RobotLevelsDesign::Source::Device);
  // Neither record holds the device's weapon level 2: one is below it and one beyond the table.
  // Equal results for both show that the records' levels are ignored.
  for (const PlayerData& robot : {Robot(1, 1), Robot(8, 4)}) {
    const RobotLevelValues values = levels.For(robot);
    EXPECT_EQ(values.WeaponDamage, 110);
    EXPECT_EQ(values.UltiDamage, 330);
    EXPECT_FLOAT_EQ(values.ProjectileCooldown, 0.9f);
    EXPECT_EQ(values.UltiAttackIncreasePercentage, 10);
    EXPECT_EQ(values.DamageDodgeChance, 6);
  }
}

TEST(RobotLevels, AServerTakesEachRecordBoundedByItsTables) {
  LevelsFixture tables;
  const RobotLevels& levels = tables.Make(RobotLevelsDesign::Source::OwnRecord);
  struct Case {
    int WeaponLevel, HeadLevel, Damage, WeaponShown, Critical;
  };
  // Levels 0 and -4 rise to 1, while 99 falls to the last entry: weapon level 3 with damage 120,
  // and the second head entry with 25. The level reported back is the bounded one, not the one in
  // the record.
  for (const Case& c :
       {Case{1, 1, 100, 1, 20}, Case{3, 2, 120, 3, 25}, Case{0, -4, 100, 1, 20}, Case{99, 99, 120, 3, 25}}) {
    const RobotLevelValues values = levels.For(Robot(c.WeaponLevel, c.HeadLevel));
    EXPECT_EQ(values.WeaponDamage, c.Damage) << c.WeaponLevel;
    EXPECT_EQ(values.WeaponLevel, c.WeaponShown);
    EXPECT_EQ(values.CriticalDamageIncrease, c.Critical) << c.HeadLevel;
  }
}

// The robots' links answer with the device's head, which decides dodges and critical hits on a
// hosting phone; a server that takes each robot's own record has no device head.
TEST(RobotLevels, TheRobotsLinksCarryTheDevicesHeadOnlyOnAHostingPhone) {
  for (const auto source : {RobotLevelsDesign::Source::Device, RobotLevelsDesign::Source::OwnRecord}) {
    LevelsFixture tables;
    RobotLevelsDesign design;
    design.LevelSource = source;
    design.HeadTables = &tables.Heads;
    // Beyond the two entries of the head table, so the expected 2 can only come from bounding.
    design.DeviceHeadLevel = [] { return 9; };
    design.DeviceHeadType = [] { return UpperBodyType::Cyclops; };
    tables.Scene.Create("Levels").Add<RobotLevels>(design);
    const DeviceHead head = MatchLinks::For(tables.Scene, RobotLinks{})->Head();
    if (source == RobotLevelsDesign::Source::Device) {
      EXPECT_EQ(head.Head, UpperBodyType::Cyclops);
      EXPECT_EQ(head.Level, 2) << "bounded by the table";
      EXPECT_EQ(head.Table, &tables.Heads);
    } else {
      // The device functions are set in this case too, so an empty head shows that the source
      // decides and not whether they are present.
      EXPECT_EQ(head.Head, UpperBodyType::None);
      EXPECT_EQ(head.Table, nullptr);
    }
  }
}

}  // namespace
}  // namespace Gearvolt
