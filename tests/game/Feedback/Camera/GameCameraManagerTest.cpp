/*
 * Drives the match camera through its life: menu view, following a robot, the death look, the
 * respawn and the return to the menu after a game over. The fixture puts camera, rig, volume
 * manager and camera manager on one object, and the tests steer them mostly through game events.
 * Time advances in fixed frames, so delays and tweens can be checked at chosen moments. A separate
 * test covers the damage flash of the interface.
 */
#include "game/Feedback/Camera/GameCameraManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Feedback/Camera/VolumeManager.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

/// The menu's rig, placed where the scene puts it, and a robot's camera root to follow.
class GameCameraTest : public ::testing::Test {
 protected:
  GameCameraTest() {
    SceneObject& rig = _world.Create("MatchCamera");
    rig.GetTransform().SetPositionAndRotation(MenuPosition, FromEuler({10.0f, 180.0f, 0.0f}));
    Eye = &rig.Add<Camera>();
    Rig = &rig.Add<CameraRig>();
    // Starts above zero so that the first test can see the damping set to zero once the manager is
    // in place.
    Rig->Damping = Vector3(0.3f);
    rig.Add<VolumeManager>(VolumeDesign{._bloomMainMenuValue = 1.0f, ._bloomInGameplayValue = 0.5f});
    Manager = &rig.Add<GameCameraManager>(GameCameraParts{.HitShake = {.Duration = 0.3f, .Strenght = 0.4f},
                                                          .LowPassFilter = [this](bool on) { Muffled.push_back(on); }});
    Robot = &_world.Create("CameraRoot");
    Robot->GetTransform().SetPosition({6.0f, 0.0f, 4.0f});
  }

  /// What the robot's own spawn does: the rig follows and looks at its camera root.
  void Spawn() {
    Manager->SetCameraFollow(Robot);
    Manager->SetCameraLookRoot(Robot);
    GameplayEvents::OnLocalPlayerRespawn.Raise();
  }
  void Run(float seconds) {
    // The small margin absorbs rounding in the running sum, so 0.1 seconds gives two frames and
    // not three.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) _world.Frame(0.05f);
  }

  const Vector3 MenuPosition{0.0f, 3.0f, 8.0f};
  World _world;
  Camera* Eye = nullptr;
  CameraRig* Rig = nullptr;
  GameCameraManager* Manager = nullptr;
  SceneObject* Robot = nullptr;
  std::vector<bool> Muffled;
};

TEST_F(GameCameraTest, AMatchFollowsTheRobotAtSixtyFiveDegrees) {
  EXPECT_EQ(Rig->Damping, Vector3(0.0f));
  GameEvents::OnGameStarted.Raise();
  EXPECT_EQ(Rig->Pitch, 65.0f);
  EXPECT_EQ(Eye->Post.BloomIntensity, 0.5f);
  Spawn();
  Run(0.1f);
  const Vector3 at = Manager->GetTransform().Position();
  EXPECT_NEAR(glm::distance(at, Rig->DesiredPosition(Robot->GetTransform().Position())), 0.0f, 1e-3f);
}

TEST_F(GameCameraTest, DeathTurnsThePictureGreyAndBlurredUntilTheRespawn) {
  Spawn();
  EXPECT_TRUE(Muffled.empty()) << "the first spawn leaves the sound as it was";
  GameplayEvents::OnLocalPlayerDead.Raise();
  EXPECT_EQ(Eye->Post.Saturation, -100.0f);
  EXPECT_EQ(Eye->Post.FocusDistance, 0.0f);
  // Death lets go of the robot, which is why a respawn has to set the follow target again.
  EXPECT_FALSE(Rig->Follow);
  EXPECT_EQ(Muffled, std::vector<bool>{true});
  Spawn();
  EXPECT_EQ(Eye->Post.Saturation, 0.0f);
  EXPECT_EQ(Eye->Post.FocusDistance, 2.3f);
  EXPECT_EQ(Muffled, (std::vector<bool>{true, false}));
}

TEST_F(GameCameraTest, GameOverWhileDeadRestoresTheMenuViewFourSecondsLater) {
  GameEvents::OnGameStarted.Raise();
  Spawn();
  Run(0.5f);
  GameplayEvents::OnLocalPlayerDead.Raise();
  GameEvents::OnGameOver.Raise();
  // Stops just short of the four seconds, with the death look still on; the next 0.2 seconds cross
  // the limit.
  Run(3.9f);
  EXPECT_EQ(Eye->Post.Saturation, -100.0f);
  Run(0.2f);
  EXPECT_EQ(Eye->Post.Saturation, 0.0f);
  EXPECT_EQ(Eye->Post.BloomIntensity, 1.0f);
  EXPECT_EQ(Manager->GetTransform().Position(), MenuPosition);
  EXPECT_EQ(Muffled.back(), false);
  Run(0.5f);
  EXPECT_EQ(Manager->GetTransform().Position(), MenuPosition) << "nothing is followed any more";
}

TEST_F(GameCameraTest, AHitShakeRestartsAndSettlesBack) {
  Spawn();
  Manager->PlayHitShake();
  Run(0.15f);
  // The shake moves the followed camera root, not the camera itself. At 0.15 of 0.3 seconds it is
  // halfway through.
  EXPECT_NE(Robot->GetTransform().Position(), Vector3(6.0f, 0.0f, 4.0f));
  Manager->PlayHitShake();
  EXPECT_EQ(Tweens::Count(Robot->GetTransform()), 1) << "a new shake replaces the running one";
  // The second shake began from a displaced position, yet the root must end at its original place
  // and not at an offset.
  Run(0.5f);
  EXPECT_LT(glm::distance(Robot->GetTransform().Position(), Vector3(6.0f, 0.0f, 4.0f)), 1e-4f);
}

TEST(CameraFlashTest, AFlashPlaysInAndOutAndIgnoresRequestsMeanwhile) {
  World world;
  Image& image = world.Create("Flash").Add<Image>(Plate{Color::Hex(0xFF4D5E, 0.0f)});
  UICameraEffects& effects =
      world.Create("Effects").Add<UICameraEffects>(CameraFlashDesign{._hitEffectImg = image, ._effectDuration = 0.2f});
  effects.PlayZoneDamageEffect();
  // One effect duration brings the flash from clear to its peak opacity.
  world.Frame(0.2f);
  EXPECT_NEAR(image.Look.Face.A, 0.45f, 1e-3f);
  // Asked for again at the peak, the flash must keep its single tween. The 0.25 seconds that
  // follow are enough for the way out, but a restart would still be running.
  effects.PlayZoneDamageEffect();
  EXPECT_EQ(Tweens::Count(image), 1);
  for (int i = 0; i < 5; ++i) world.Frame(0.05f);
  EXPECT_FALSE(effects.IsEffectPlaying());
  EXPECT_NEAR(image.Look.Face.A, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Gearvolt
