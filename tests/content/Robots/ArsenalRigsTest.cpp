/*
 * Fires four weapons in turn by raising the shoot finger events, and checks what appears in the
 * scene, how the weapon moves and that it comes to rest. Each test sets a shooter at the origin
 * and a target in front, facing back, then alternates short runs of time with checks and pictures.
 * The run lengths matter: a projectile, bolt or hit effect exists only for a while, so the
 * pictures must be taken between the right two runs.
 */
#include <gtest/gtest.h>

#include "WeaponYard.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/Baseball.h"
#include "game/Arena/Combat/Weapons/Boxer.h"
#include "game/Arena/Combat/Weapons/LightningWeapon.h"
#include "game/Arena/Combat/Weapons/Mortar.h"
#include "game/Data/Events/InputEvents.h"

// The rigged mortar, lightning, bat and glove on a hosting phone: each moves, fires and shows
// what it should, and a frame of each in action goes to the build folder for a look by eye.
namespace Gearvolt {
namespace {

class ArsenalRigsTest : public WeaponYard {
 protected:
  // The base set-up comes first, and the weapons' data is in the assets before the yard is opened.
  void SetUp() override {
    WeaponYard::SetUp();
    Assets.Missile.SetData({100, 1.0f, 2.5f, 3, 1.8f, 60, 90});
    Assets.Lightning.SetData({260, 0.64f, 0.0f, 1, 0.8f, 156, 234});
    Assets.Baseball.SetData({420, 1.0f, 252, 378});
    Assets.Boxer.SetData({230, 1.0f, 138, 207});
    Open({.SolidGround = true, .SidePitch = 38.0f, .SideDistance = 10.0f, .FocusZ = 2.5f});
  }
};

TEST_F(ArsenalRigsTest, TheMortarsMarkerLeadsASalvoThatBurstsOnTheFloor) {
  Robot(WeaponType::MultipleMissiles, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 6.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  InputEvents::OnShootFingerDown.Raise();
  Run(0.1f);
  SceneObject* marker = Scene.Find("MortarMarker");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->ActiveInHierarchy());
  // Six along the marker's local z matches the distance at which the target stands.
  marker->GetTransform().SetLocalPosition({0.0f, 0.0f, 6.0f});
  Shoot("weapon_mortar_aim");
  InputEvents::OnShootFingerUp.Raise();
  EXPECT_FALSE(marker->ActiveInHierarchy());
  Run(0.45f);
  // The shots are counted while still in flight; the hit effect is looked for after a further 0.6
  // s.
  EXPECT_EQ(Scene.FindAll<Projectile>().size(), 3u);
  Shoot("weapon_mortar_salvo");
  Shoot("weapon_mortar_match", true);
  Run(0.6f);
  EXPECT_NE(Scene.Find("Hit"), nullptr);
  Shoot("weapon_mortar_blast");
  // Long enough for the whole salvo and its effects to end, so the two checks below prove that
  // nothing is left behind.
  Run(6.0f);
  EXPECT_TRUE(Scene.FindAll<Projectile>(true).empty());
  EXPECT_EQ(Scene.Find("Hit"), nullptr);
}

TEST_F(ArsenalRigsTest, TheLightningChargesAndThrowsTwoBoltsThatFade) {
  SceneObject& shooter = Robot(WeaponType::Lightning, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 5.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  InputEvents::OnShootFingerDown.Raise();
  Run(0.3f);
  EXPECT_TRUE(shooter.GetInChildren<LightningWeapon>()->IsHolding());
  Shoot("weapon_lightning_charge");
  InputEvents::OnShootFingerUp.Raise();
  // Three frames are enough for the bolts to appear, and half a second later they must be gone, so
  // both pictures are taken here.
  Run(0.05f);
  EXPECT_NE(Scene.Find("Bolt"), nullptr);
  Shoot("weapon_lightning_bolts");
  Shoot("weapon_lightning_match", true);
  Run(0.5f);
  EXPECT_EQ(Scene.Find("Bolt"), nullptr);
}

TEST_F(ArsenalRigsTest, TheBatWindsUpSwingsThroughAndComesHome) {
  SceneObject& shooter = Robot(WeaponType::Baseball, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 2.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Baseball& bat = *shooter.GetInChildren<Baseball>();
  InputEvents::OnShootFingerDown.Raise();
  Run(0.3f);
  // Read while the finger is still held, since the release starts the swing.
  const float windUp = bat.GetTransform().LocalEulerAngles().y;
  EXPECT_GT(windUp, 40.0f);
  Shoot("weapon_bat_windup");
  InputEvents::OnShootFingerUp.Raise();
  Run(0.2f);
  EXPECT_TRUE(bat.IsSwinging());
  EXPECT_NE(Scene.Find("HitFX"), nullptr);
  Shoot("weapon_bat_swing");
  Shoot("weapon_bat_match", true);
  Run(1.2f);
  EXPECT_FALSE(bat.IsSwinging());
}

TEST_F(ArsenalRigsTest, TheGlovesPunchOutOnTheirPistons) {
  SceneObject& shooter = Robot(WeaponType::Boxer, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 2.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Transform& glove = *shooter.GetTransform().Find("Glove.Right");
  // The resting place is noted before the punch, because both later checks are relative to it:
  // more than 0.3 out at first, then back within 0.05.
  const float rest = glove.LocalPosition().z;
  // The release alone throws the punch; no finger down comes before it, unlike in the other three
  // tests.
  InputEvents::OnShootFingerUp.Raise();
  Run(0.1f);
  EXPECT_GT(glove.LocalPosition().z, rest + 0.3f);
  EXPECT_NE(Scene.Find("HitFX"), nullptr);
  Shoot("weapon_glove_punch");
  Shoot("weapon_glove_match", true);
  Run(0.6f);
  EXPECT_FALSE(shooter.GetInChildren<Boxer>()->IsPunching());
  EXPECT_NEAR(glove.LocalPosition().z, rest, 0.05f);
}

}  // namespace
}  // namespace Gearvolt
