/*
 * Moves a character controller over floors, walls, steps and ramps and checks where it ends up.
 * SetUp builds the ground from the test parameter, a box or a triangle mesh, and every test runs
 * on both. Drive runs a world frame and then one Move per step, with a steady downward pull added.
 * Positions are those of the robot's feet, so a height of zero means standing on the floor.
 */
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"

namespace Gearvolt {
namespace {

/// A flat square of two triangles with its top at y = 0.
std::shared_ptr<const TriangleMesh> FlatMesh(float half) {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->Vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
  // This winding makes both triangles face up, toward +Y, the side the robot stands on.
  mesh->Indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

enum class Ground { Box, Mesh };

class ControllerTest : public PhysicsTest, public ::testing::WithParamInterface<Ground> {
 protected:
  void SetUp() override {
    if (GetParam() == Ground::Box) {
      Floor();
    } else {
      world.Create("Floor").Add<MeshCollider>({.Mesh = FlatMesh(20)});
    }
    SceneObject& robot = world.Create("Robot");
    robot.GetTransform().SetPosition({0, 0.5f, 0});
    controller = &robot.Add<CharacterController>({.Radius = 0.5f, .Height = 2});
  }
  /// Drives for `seconds` with a steady velocity plus gravity, as game code does each frame.
  void Drive(Vector3 velocity, float seconds) {
    // Rounded, since a quotient just under a whole number would otherwise lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / World::FixedStep));
    for (int i = 0; i < frames; ++i) {
      world.Frame(World::FixedStep);
      // The pull is a constant 15 * 0.1 = 1.5 m/s downward and does not build up. It keeps the
      // robot pressed to the ground while the given velocity is level.
      controller->Move((velocity + Vector3(0, -15.0f, 0) * 0.1f) * World::FixedStep);
    }
  }
  [[nodiscard]] Vector3 At() const { return controller->GetTransform().Position(); }
  CharacterController* controller = nullptr;
};

TEST_P(ControllerTest, FallsOntoTheFloorAndStaysOnIt) {
  // About 51.5 m/s downward is over 1 m in each step, enough to pass a thin floor if only the end
  // position were tested.
  Drive({0, -50, 0}, 1.0f);
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_GE(At().y, 0.0f);  // never below the floor, however hard it is pushed down
  EXPECT_LT(At().y, 0.05f);
  Drive({3, 0, 0}, 2.0f);
  EXPECT_NEAR(At().x, 6.0f, 0.2f);
  EXPECT_GE(At().y, 0.0f);
  EXPECT_LT(At().y, 0.05f);
  EXPECT_TRUE(controller->IsGrounded());
}

TEST_P(ControllerTest, SlidesAlongAWallInsteadOfStopping) {
  Box("Wall", {0, 1, 3}, {20, 2, 1});  // its near face is at z = 2.5
  Drive({0, -1, 0}, 0.5f);
  // Into the wall at 45 degrees: the part along the wall carries on.
  Drive({2, 0, 2}, 2.0f);
  // The wall's face at 2.5 less the radius of 0.5 leaves the centre at 2.
  EXPECT_LE(At().z, 2.0f + 0.01f);
  EXPECT_GT(At().z, 1.9f);
  // Free movement along the wall would cover 2 * 2 = 4 m, so at least three quarters of it must
  // remain.
  EXPECT_GT(At().x, 3.0f);
  EXPECT_LT(At().y, 0.05f);
  EXPECT_GE(At().y, 0.0f);
  EXPECT_TRUE(Any(controller->LastContacts(), MoveContacts::Sides));
}

TEST_P(ControllerTest, ClimbsStepsUpToItsStepOffsetOnly) {
  struct Case {
    float Height;
    bool Climbs;
  };
  for (const Case& step : {Case{0.2f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(step.Height);
    controller->GetTransform().SetPosition({0, 0.02f, 0});
    SceneObject& block = Box("Step", {0, step.Height / 2, 3}, {4, step.Height, 2});
    Drive({0, 0, 3}, 1.5f);
    if (step.Climbs) {
      EXPECT_NEAR(At().y, step.Height, 0.05f);
      EXPECT_GT(At().z, 2.5f);
    } else {
      EXPECT_LT(At().y, 0.05f);
      // The block begins at z = 2, so the robot's centre stops at about 1.5.
      EXPECT_LT(At().z, 1.55f);
    }
    // Removed and stepped away, so the next case does not meet the old block.
    world.Destroy(block);
    Steps(1);
  }
}

TEST_P(ControllerTest, WalksUpSlopesUpToItsLimitOnly) {
  struct Case {
    float Degrees;
    float Limit;
    bool Climbs;
  };
  // The 40 degree ramp comes twice, and only the limit changes, so the limit must decide the
  // result.
  for (const Case& slope : {Case{25, 45, true}, Case{40, 45, true}, Case{40, 30, false}}) {
    SCOPED_TRACE(slope.Degrees);
    SCOPED_TRACE(slope.Limit);
    controller->SlopeLimit = slope.Limit;
    controller->GetTransform().SetPosition({0, 0.02f, 0});
    // A ramp that starts 1 m ahead and rises along +Z.
    const float rise = 8.0f * std::tan(glm::radians(slope.Degrees));
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->Vertices = {{-2, 0, 1}, {2, 0, 1}, {2, rise, 9}, {-2, rise, 9}};
    // The same winding as the flat mesh, so the ramp's upper side faces the robot.
    mesh->Indices = {0, 2, 1, 0, 3, 2};
    SceneObject& ramp = world.Create("Ramp");
    ramp.Add<MeshCollider>({.Mesh = mesh});
    Drive({0, 0, 3}, 2.0f);
    if (slope.Climbs) {
      EXPECT_GT(At().y, 1.0f);
    } else {
      EXPECT_LT(At().y, 0.5f);
    }
    world.Destroy(ramp);
    Steps(1);
  }
}

TEST_P(ControllerTest, PushesItselfOutOfSomethingItWasPlacedInside) {
  // Puts the feet 0.4 m below the top of the floor. The drive that follows adds nothing but the
  // downward pull, so any rise comes from the controller.
  controller->GetTransform().SetPosition({0, -0.4f, 0});
  Drive({0, 0, 0}, 0.1f);
  EXPECT_GE(At().y, -0.01f);
}

TEST_P(ControllerTest, IsPushedOutOfWhatMovesIntoIt) {
  Drive({0, -1, 0}, 0.2f);
  SceneObject& door = Box("Door", {3, 1, 0}, {1, 2, 4});
  door.Add<RigidBody>({.IsKinematic = true});
  Steps(1);
  // The door is 1 m thick, so its face is now at 0.8 - 0.5 = 0.3, while the robot's side reaches
  // 0.5.
  door.GetTransform().SetPosition({0.8f, 1, 0});  // now 0.2 m into the robot's side
  Steps(1);
  // Has no sideways part, so a change in x can only come from being pushed out.
  controller->Move({0, -0.01f, 0});
  // Clear of the door means a centre at 0.3 - 0.5 = -0.2, with a centimetre of tolerance.
  EXPECT_LT(At().x, -0.19f);
  EXPECT_GE(At().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(OnEachGround, ControllerTest, ::testing::Values(Ground::Box, Ground::Mesh));

}  // namespace
}  // namespace Gearvolt
