/*
 * Steers robots by writing to their DriveKitInputs, or by calling the movement sync directly, and
 * then checks speed, position, state and announced effects. The controller runs on the owning
 * peer, the other peers follow its transform, and NetworkMovementSync carries the begin and end of
 * movement to them. Tests without a second viewpoint start an Arena with no clients. The last test
 * covers the angle arithmetic on its own, without a match.
 */
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "game/Arena/Character/DriveKit/Smoothing.h"
#include "game/Data/Events/GameEvents.h"

namespace Gearvolt {
namespace {

/// Counts the movement effects a peer plays for one robot.
struct Steps {
  int Begins = 0;
  int Ends = 0;
  void Watch(NetworkMovementSync& sync) {
    // The handlers keep this object's address, so a Steps must stay where it is while frames run
    // and may not be copied to another place after Watch.
    sync._onMovementBegin.Add<NetworkMovementSync>(sync, [this](NetworkMovementSync&) { ++Begins; });
    sync._onMovementEnd.Add<NetworkMovementSync>(sync, [this](NetworkMovementSync&) { ++Ends; });
  }
};

TEST(RobotMovement, DrivesAtTheLowerBodysSpeedStopsQuicklyAndIsFollowedElsewhere) {
  Arena arena(true);
  const NetworkObjectId robot = arena.SpawnReady(Record(0));
  Steps onHost, onClient;
  onHost.Watch(arena.Server->Part<NetworkMovementSync>(robot));
  onClient.Watch(arena.Clients[0]->Part<NetworkMovementSync>(robot));
  auto& inputs = arena.Server->Part<DriveKit::DriveKitInputs>(robot);
  auto& drive = arena.Server->Part<DriveKit::ThirdPersonController>(robot);
  Transform& here = arena.Server->RobotObject(robot).GetTransform();

  inputs.move = {1.0f, 0.0f};  // stick right: world +X under a camera heading of 0
  arena.RunSeconds(1.0f);
  EXPECT_NEAR(drive.Speed(), 5.0f, 0.05f);
  // A full second at 5 m/s would give 5 m; the ramp costs some of it, hence the range from 4 to 5.
  EXPECT_GT(here.Position().x, 4.0f) << "about 5 m/s, after a short ramp";
  EXPECT_LT(here.Position().x, 5.0f);
  EXPECT_NEAR(here.EulerAngles().y, 90.0f, 2.0f);

  inputs.move = {0.0f, 0.0f};
  arena.RunSeconds(0.5f);
  EXPECT_LT(drive.Speed(), 0.15f);
  EXPECT_EQ(drive.State(), MovementState::Idle);
  const float stoppedAt = here.Position().x;
  // The client's copy trails the owner's, so it gets time to catch up before the positions are
  // compared.
  arena.RunSeconds(0.3f);
  EXPECT_NEAR(arena.Clients[0]->RobotObject(robot).GetTransform().Position().x, stoppedAt, 0.05f);
  // The host is owner and server at once, so a message relayed back to it must not play the effect
  // a second time.
  EXPECT_EQ(onHost.Begins, 1);
  EXPECT_EQ(onHost.Ends, 1);
  EXPECT_EQ(onClient.Begins, 1) << "every other peer plays it once";
  EXPECT_EQ(onClient.Ends, 1);
}

TEST(RobotMovement, SlidesAlongAWallInsteadOfStopping) {
  Arena arena(true, 0);
  SceneObject& wall = arena.Server->Scene.Create("Wall");
  // The wall is 0.5 deep, so its near face is at z 1.75. With a radius of 0.6 the robot's centre
  // can get to about 1.15, and the check below allows 1.3.
  wall.GetTransform().SetPosition({0.0f, 1.0f, 2.0f});
  wall.Add<BoxCollider>(BoxColliderDesign{.Size = {20.0f, 2.0f, 0.5f}});
  const NetworkObjectId robot = arena.SpawnReady(Record(0));
  // Normalised so that the stick's length is 1; each axis then gets about 0.71 of the speed.
  arena.Server->Part<DriveKit::DriveKitInputs>(robot).move = glm::normalize(Vector2{1.0f, 1.0f});
  arena.RunSeconds(1.5f);
  const Vector3 at = arena.Server->RobotObject(robot).GetTransform().Position();
  EXPECT_LT(at.z, 1.3f) << "the wall holds";
  EXPECT_GT(at.x, 2.5f) << "and the robot slides along it";
}

TEST(RobotMovement, FrozenRobotsStandStillAndUltiSpeedScalesTheTarget) {
  Arena arena(true, 0);
  const NetworkObjectId robot = arena.SpawnReady(Record(0));
  auto& drive = arena.Server->Part<DriveKit::ThirdPersonController>(robot);
  auto& inputs = arena.Server->Part<DriveKit::DriveKitInputs>(robot);
  Transform& here = arena.Server->RobotObject(robot).GetTransform();
  // The stick stays pushed for the whole test, so standing still can come only from the frost, and
  // driving resumes without new input.
  inputs.move = {0.0f, 1.0f};
  GameEvents::OnPlayerFrosted.Raise(0, true);
  arena.RunSeconds(0.5f);
  EXPECT_NEAR(here.Position().z, 0.0f, 0.01f);
  EXPECT_EQ(drive.State(), MovementState::Idle);
  GameEvents::OnPlayerFrosted.Raise(0, false);
  // Changes add up on a factor of 1: 5 × 1.5 is 7.5, and taking 0.5 away again returns to 5.
  // Multiplying 7.5 by 0.5 would give 3.75.
  drive.ChangeUltiSpeed(0.5f);
  arena.RunSeconds(1.0f);
  EXPECT_NEAR(drive.Speed(), 7.5f, 0.1f);
  drive.ChangeUltiSpeed(-0.5f);
  arena.RunSeconds(1.0f);
  EXPECT_NEAR(drive.Speed(), 5.0f, 0.1f);
}

TEST(RobotMovement, OnlyTheOwnerAnnouncesItsMovement) {
  Arena arena(true, 2);
  const NetworkObjectId bot = arena.SpawnReady(Record(1000));
  Steps onSecond;
  onSecond.Watch(arena.Clients[1]->Part<NetworkMovementSync>(bot));
  // The bot belongs to the server, so this call comes from a peer that is not its owner and must
  // not be relayed to the second client.
  arena.Clients[0]->Part<NetworkMovementSync>(bot).MovementStateChangeServerRpc(MovementState::Walk);
  arena.Run(3);
  EXPECT_EQ(onSecond.Begins, 0) << "a client may not speak for the server's bot";
  arena.Server->Part<NetworkMovementSync>(bot).OnAction(MovementState::Walk);
  arena.Run(3);
  EXPECT_EQ(onSecond.Begins, 1);
}

TEST(RobotMovement, TurnsGoTheShortWayRound) {
  struct Case {
    float From;
    float To;
    float Delta;
  };
  // Whole turns are dropped first, as in -720 to 90, which is 90. Exactly half a turn comes out
  // positive.
  for (const Case& c : {Case{350.0f, 10.0f, 20.0f}, Case{10.0f, 350.0f, -20.0f}, Case{0.0f, 180.0f, 180.0f},
                        Case{-720.0f, 90.0f, 90.0f}}) {
    EXPECT_FLOAT_EQ(Smoothing::DeltaAngle(c.From, c.To), c.Delta) << c.From << " to " << c.To;
  }
  // The damping keeps its state here between calls, so one variable has to serve the whole turn.
  float velocity = 0.0f;
  float yaw = 350.0f;
  for (int i = 0; i < 60; ++i) yaw = Smoothing::SmoothDampAngle(yaw, 10.0f, velocity, 0.12f, FrameSeconds);
  // The result is not wrapped: from 350 towards 10 it runs on to 370, so a caller must not compare
  // it directly with the target angle.
  EXPECT_NEAR(yaw, 370.0f, 0.05f) << "through 0, never back through 180";
}

}  // namespace
}  // namespace Gearvolt
