/*
 * Checks where the hangar stage puts a robot and how newly equipped parts move into place. The
 * fixture hands the stage a table of menu and hangar positions per lower body, plus a callback
 * that counts shakes. Placement is read back at once, while the equip effects need frames to
 * finish. A last test, apart from the fixture, covers the scale animation of a part that is shown
 * again.
 */
#include "game/Frontend/Menu/CharacterHangarPositionChanger.h"

#include <gtest/gtest.h>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A showroom robot with two lower bodies and a weapon, and the stage that places it.
class HangarStageTest : public ::testing::Test {
 protected:
  HangarStageTest() {
    world.BuildWhole([this] {
      robot = &world.Create("Robot");
      armored = &world.Create("Armored", &robot->GetTransform()).Add<LowerBody>(LowerBodyType::Armored);
      mars = &world.Create("Mars", &robot->GetTransform()).Add<LowerBody>(LowerBodyType::Mars);
      cannon = &world.Create("Cannon", &robot->GetTransform()).Add<Weapon>(WeaponType::Cannon);
      // The cannon rests at height 1 rather than 0, so a drop that ended at the origin instead of
      // the part's own resting place would be caught.
      cannon->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
      HangarPositionDesign design;
      design.LowerbodyPositionDatas = {{LowerBodyType::Armored, {0, 0, 0}, {-1, 0, 0}},
                                       {LowerBodyType::Mars, {0, 0.2f, 0}, {-1, 0.2f, 0.5f}}};
      stage = &world.Create("Stage").Add<CharacterHangarPositionChanger>(
          design, HangarPositionParts{._character = *robot,
                                      ._lowerbodies = {*armored, *mars},
                                      ._upperbodies = {},
                                      ._weapons = {*cannon},
                                      ._lowerbodyEquipSFX = nullptr,
                                      ._weaponEquipSFX = nullptr,
                                      ._equipParticle = nullptr,
                                      .EquipShake = [this] { ++shakes; }});
    });
  }
  void Run(float seconds) {
    // The 1e-4 slack keeps rounding in the summed steps from adding a frame: one second gives 60
    // frames, not 61.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f) world.Frame(1.0f / 60.0f);
  }

  World world;
  SceneObject* robot = nullptr;
  LowerBody* armored = nullptr;
  LowerBody* mars = nullptr;
  Weapon* cannon = nullptr;
  CharacterHangarPositionChanger* stage = nullptr;
  int shakes = 0;
};

TEST_F(HangarStageTest, TheRobotStandsWhereItsLowerBodyAndTheViewSay) {
  struct Case {
    bool Hangar;
    LowerBodyType Body;
    Vector3 At;
  };
  // The steps share one stage and change either the view or the body at a time, so both causes of
  // a move are covered. From the second step to the third the view stays Hangar while the body
  // goes from Mars to Armored, and the robot goes from (-1, 0.2, 0.5) to (-1, 0, 0).
  for (const Case& step :
       {Case{false, LowerBodyType::Mars, {0, 0.2f, 0}}, Case{true, LowerBodyType::Mars, {-1, 0.2f, 0.5f}},
        Case{true, LowerBodyType::Armored, {-1, 0, 0}}, Case{false, LowerBodyType::Armored, {0, 0, 0}}}) {
    if (step.Hangar) {
      stage->ChangeCharacterHangarPosition();
    } else {
      stage->ChangeCharacterMenuPosition();
    }
    stage->OnLowerbodyChanged(step.Body);
    const Vector3 at = robot->GetTransform().LocalPosition();
    EXPECT_NEAR(glm::distance(at, step.At), 0.0f, 1e-5f) << step.Hangar << " " << static_cast<int>(step.Body);
    EXPECT_EQ(stage->State(), step.Hangar ? HangarState::Hangar : HangarState::Menu);
  }
}

TEST_F(HangarStageTest, AWeaponDropsFromAboveAndABodyRisesFromBelowEachWithOneShake) {
  stage->PlayWeaponEquipEffect(WeaponType::Cannon);
  stage->PlayLowerbodyEquipEffect(LowerBodyType::Mars);
  // No frame has run yet, so the parts must be displaced by the play calls themselves; otherwise
  // they would be seen in place for a moment before moving.
  EXPECT_GT(cannon->GetTransform().LocalPosition().y, 1.0f);
  EXPECT_LT(mars->GetTransform().LocalPosition().y, 0.0f);
  EXPECT_EQ(armored->GetTransform().LocalPosition().y, 0.0f) << "only the equipped body moves";
  Run(1.0f);
  EXPECT_FLOAT_EQ(cannon->GetTransform().LocalPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(mars->GetTransform().LocalPosition().y, 0.0f);
  EXPECT_EQ(shakes, 2);
}

TEST_F(HangarStageTest, ASecondEquipDuringTheDropStillLandsInPlace) {
  stage->PlayWeaponEquipEffect(WeaponType::Cannon);
  Run(0.1f);
  // At 0.1 seconds the cannon is still above its place. If the second effect took that height as
  // the resting one, the cannon would end above 1.
  stage->PlayWeaponEquipEffect(WeaponType::Cannon);
  Run(1.0f);
  EXPECT_FLOAT_EQ(cannon->GetTransform().LocalPosition().y, 1.0f);
}

TEST(CustomizeAnimationTest, APartGrowsInEachTimeItIsShown) {
  World world;
  SceneObject& part = world.Create("Part");
  part.Add<CharacterCustomizeAnimation>(0.3f);
  for (int shown = 0; shown < 2; ++shown) {
    // Holds before a frame has run, on the first showing and again after the part is switched off
    // and on, so the part never flashes at full size. The 30 frames below last 0.5 seconds, longer
    // than the 0.3 second animation.
    EXPECT_EQ(part.GetTransform().LocalScale().x, 0.0f);
    for (int frame = 0; frame < 30; ++frame) world.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(part.GetTransform().LocalScale().x, 1.0f);
    part.SetActive(false);
    part.SetActive(true);
  }
}

}  // namespace
}  // namespace Gearvolt
