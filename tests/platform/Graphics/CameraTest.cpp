/*
 * Checks that a followed object stays centred at a requested picture width, that the camera eases
 * towards its target axis by axis, that projecting a point and casting a ray back agree, and that
 * lens blur depends on focus distance. The rig and the camera share one scene object: the rig
 * moves its transform, and the camera projects from wherever that transform ends up.
 */
#include <gtest/gtest.h>

#include "platform/Graphics/Camera.h"
#include "platform/Graphics/CameraRig.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

TEST(CameraRig, ShowsTheAskedWidthAtTheMatchPitch) {
  World world;
  SceneObject& robot = world.Create("Robot");
  robot.GetTransform().SetPosition({5, 0, -3});
  SceneObject& eye = world.Create("Camera");
  Camera& camera = eye.Add<Camera>();
  CameraRig& rig = eye.Add<CameraRig>();
  const float aspect = 16.0f / 9.0f;
  rig.Follow = &robot;
  // Asks for 22 m across, so half of it is 11 m and the edges lie at x = 5 - 11 = -6 and x = 5 +
  // 11 = 16.
  rig.Distance = CameraRig::DistanceForWidth(22.0f, camera.FieldOfView, aspect);
  world.Frame(0.02f);
  // The followed point sits in the middle, and 11 m to either side are the picture's edges.
  const Vector3 centre = camera.WorldToViewport({5, 0, -3}, aspect);
  EXPECT_NEAR(centre.x, 0.5f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-3f);
  EXPECT_NEAR(camera.WorldToViewport({-6, 0, -3}, aspect).x, 0.0f, 1e-3f);
  EXPECT_NEAR(camera.WorldToViewport({16, 0, -3}, aspect).x, 1.0f, 1e-3f);
  EXPECT_NEAR(glm::degrees(std::asin(-eye.GetTransform().Forward().y)), 65.0f, 1e-2f);
}

TEST(CameraRig, DampingEasesTowardsTheTargetPerAxis) {
  World world;
  SceneObject& robot = world.Create("Robot");
  SceneObject& eye = world.Create("Camera");
  CameraRig& rig = eye.Add<CameraRig>();
  rig.Follow = &robot;
  rig.Damping = {0.5f, 0.0f, 0.5f};
  rig.Step(1.0f);
  const Vector3 start = eye.GetTransform().Position();
  robot.GetTransform().SetPosition({10, 4, 0});
  rig.Step(0.1f);
  const Vector3 moved = eye.GetTransform().Position() - start;
  EXPECT_GT(moved.x, 1.0f);
  EXPECT_LT(moved.x, 9.0f);
  EXPECT_FLOAT_EQ(moved.y, 4.0f);  // no damping: at once
  for (int i = 0; i < 30; ++i) rig.Step(0.1f);
  EXPECT_NEAR(eye.GetTransform().Position().x, rig.DesiredPosition({10, 4, 0}).x, 0.05f);
  // Moved back before the reset, so a rig that still followed the robot would drift from x = 10
  // towards 0 and fail the check below.
  robot.GetTransform().SetPosition({0, 0, 0});
  rig.Follow.Reset();
  rig.Step(1.0f);  // nothing to follow: the camera stays
  EXPECT_NEAR(eye.GetTransform().Position().x, rig.DesiredPosition({10, 4, 0}).x, 0.05f);
}

TEST(Camera, ScreenRaysPassThroughWhatTheyPointAt) {
  World world;
  SceneObject& eye = world.Create("Camera");
  eye.GetTransform().SetPositionAndRotation({0, 10, -10}, FromEuler({45, 0, 0}));
  const Camera& camera = eye.Add<Camera>();
  const Vector2 screen{1280, 720};
  for (Vector3 target : {Vector3{0, 0, 0}, Vector3{3, 1, 2}, Vector3{-4, 0, 5}}) {
    const Vector3 viewport = camera.WorldToViewport(target, screen.x / screen.y);
    // Viewport y grows upwards but screen y grows downwards, hence the flip: 0.25 becomes 0.75 *
    // 720 = 540 pixels.
    const ViewRay ray = camera.ScreenPointToRay({viewport.x * screen.x, (1 - viewport.y) * screen.y}, screen);
    // Projects the target onto the ray, which needs a unit direction; the distance checked next is
    // then how far the ray misses.
    const float along = glm::dot(target - ray.Origin, ray.Direction);
    EXPECT_LT(glm::distance(ray.At(along), target), 1e-3f);
  }
}

TEST(PostProcess, TheLensBlursOnlyWhenFocusedTooClose) {
  PostProcess alive;
  alive.FocusDistance = 2.3f;
  EXPECT_LT(alive.BlurAt(25.0f), 1.0f);
  EXPECT_FALSE(alive.Blurs());
  PostProcess dead = alive;
  dead.FocusDistance = 0.0f;
  EXPECT_FLOAT_EQ(dead.BlurAt(25.0f), dead.MaxBlur);
  EXPECT_TRUE(dead.Blurs());
  PostProcess macro = alive;
  macro.FocusDistance = 0.3f;
  EXPECT_GT(macro.BlurAt(25.0f), macro.BlurAt(0.35f));
}

}  // namespace
}  // namespace Gearvolt
