/*
 * Fires the rigged cannon and minigun in a hosted yard and checks both the shots and what is seen
 * of them. The fixture sets the weapons' numbers and then opens the yard. Each test places a
 * shooter with id 0 and a target seven units ahead, raises input events or pushes touches, and
 * steps the scene between checks. Pictures are taken at chosen moments of the action, so the
 * lengths of the runs matter as much as their order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponYard.h"
#include "content/Effects/AimGuide.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Arena/Combat/Weapons/Minigun.h"
#include "game/Data/Events/InputEvents.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Ui/Slider.h"

// The rigged cannon and minigun on a hosting phone: they fire what they show, and a frame of each
// in mid-fire goes to the build folder for a look by eye.
namespace Gearvolt {
namespace {

class WeaponRigsTest : public WeaponYard {
 protected:
  void SetUp() override {
    WeaponYard::SetUp();
    // Both weapons' numbers go in before Open, which hands the assets to the database.
    Assets.Cannon.SetData({280, 0.9f, 2.0f, 3, 1.5f, 168, 252});
    Assets.Minigun.SetData({40, 0.6f, 6, 0.1f, 4, 1.2f, 24, 36});
    Open({.AmmoBars = true});
  }
};

TEST_F(WeaponRigsTest, TheCannonKicksAndItsBallsBurstOnTheTarget) {
  SceneObject& shooter = Robot(WeaponType::Cannon, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Minigun, {0.0f, 0.0f, 7.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Cannon& cannon = *shooter.GetInChildren<Cannon>();
  // Copied before the shot, as the kick is measured against the resting place.
  const Vector3 rest = cannon.GetTransform().LocalPosition();
  InputEvents::OnShootFingerUp.Raise();
  Run(0.05f);
  EXPECT_LT(cannon.GetTransform().LocalPosition().z, rest.z - 0.05f);  // kicked back
  EXPECT_EQ(Scene.FindAll<Projectile>().size(), 2u);
  Shoot("weapon_cannon_muzzle");
  Run(0.08f);
  Shoot("weapon_cannon_fire");
  Shoot("weapon_cannon_match", true);
  // With the runs above this makes 0.31 seconds since the shot, when the balls have reached the
  // target.
  Run(0.18f);
  Shoot("weapon_cannon_blast");
  EXPECT_NE(Scene.Find("Hit"), nullptr);
  Run(5.5f);
  EXPECT_TRUE(Scene.FindAll<Projectile>(true).empty());
  EXPECT_EQ(Scene.Find("Hit"), nullptr);
}

TEST_F(WeaponRigsTest, TheAimStickDrawsTheLineAndItsReleaseFires) {
  SceneObject& canvas = Scene.Create("Controls");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  OnScreenStick& stick = AimControls::AddAimStick(canvas);
  SceneObject& shooter = Robot(WeaponType::Minigun, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 7.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  const Vector2 centre = stick.Box().ScreenRect().Center();
  Ui.Input().Push(InputEvent::Down(1, centre));
  // Negative y is up the screen, so the stick is pushed up and a little to the left.
  Ui.Input().Push(InputEvent::Move(1, centre + Vector2(-40.0f, -90.0f)));
  Run(0.2f);
  // The line is looked up once and used again after the release, which disables its renderer but
  // leaves the object in the scene.
  const SceneObject* line = Scene.Find("AimLine");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->Get<LineRenderer>()->Enabled());
  EXPECT_TRUE(shooter.GetInChildren<Minigun>()->IsAttacking());
  Shoot("weapon_aim");
  Ui.Input().Push(InputEvent::Up(1, centre + Vector2(-40.0f, -90.0f)));
  Run(0.3f);
  EXPECT_FALSE(line->Get<LineRenderer>()->Enabled());
  EXPECT_FALSE(Scene.FindAll<Projectile>(true).empty());
  // The bar shows the charge spent.
  EXPECT_LT(Scene.Find("AmmoBar")->Get<Slider>()->Value(), 4.0f);
  Shoot("weapon_aim_fired");
}

TEST_F(WeaponRigsTest, TheMinigunSpinsRattlesAndFlingsShells) {
  SceneObject& shooter = Robot(WeaponType::Minigun, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 7.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Transform& barrels = *shooter.GetTransform().Find("Barrels.Right");
  InputEvents::OnShootFingerDown.Raise();
  const Quaternion before = barrels.LocalRotation();
  Run(0.1f);
  // The dot product of two unit quaternions is the cosine of half the angle between them, so below
  // 0.99 means a turn of more than about 16 degrees. The absolute value is taken because q and -q
  // are the same rotation.
  EXPECT_LT(std::abs(glm::dot(before, barrels.LocalRotation())), 0.99f);  // spinning up
  InputEvents::OnShootFingerUp.Raise();
  Run(0.3f);
  EXPECT_EQ(Scene.FindAll<Projectile>(true).size(), 4u);
  EXPECT_NE(Scene.Find("Shell"), nullptr);
  Shoot("weapon_minigun_burst");
  Shoot("weapon_minigun_match", true);
  // Long enough for the flung shells to be gone from the scene.
  Run(3.0f);
  EXPECT_EQ(Scene.Find("Shell"), nullptr);
}

}  // namespace
}  // namespace Gearvolt
