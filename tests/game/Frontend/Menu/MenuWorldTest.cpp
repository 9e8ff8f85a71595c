/*
 * Checks the switch between menu and hangar views and the timed camera switcher. The first test
 * goes into the hangar, disturbs the podium, then enters again and leaves within the same frame to
 * see that everything settles back. The second samples the camera's targets around the five second
 * marks.
 */
#include "game/Frontend/Menu/MainMenuWorldManager.h"

#include <gtest/gtest.h>

#include "game/Data/Events/HangarEvents.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

void RunFor(World& world, float seconds) {
  for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f) world.Frame(1.0f / 60.0f);
}

TEST(MenuWorldTest, TheHangarViewGrowsThePodiumAndTheMenuViewPutsItBack) {
  World world;
  SceneObject& podium = world.Create("Podium");
  // A position away from the origin, so that putting the podium back can be told from resetting it
  // to zero.
  podium.GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
  SceneObject& camera = world.Create("Camera");
  CameraRig& rig = camera.Add<CameraRig>();
  SceneObject& menuBackdrop = world.Create("MenuBG");
  SceneObject& hangarBackdrop = world.Create("HangarBG");
  auto& views = world.Create("World").Add<MainMenuWorldManager>(
      MainMenuWorldDesign{._cameraHangarPosition = {0.0f, 1.5f, 4.0f}, ._cameraHangarAngles = {10.0f, 180.0f, 0.0f}},
      MainMenuWorldParts{podium, menuBackdrop, hangarBackdrop, camera, rig});
  int panelsClosed = 0;
  // The local counter's address serves as owner. The event outlives this test, so the listener
  // must be removed before the counter goes out of scope.
  HangarEvents::OnItemPanelChanged.Add(&panelsClosed, 1, [&panelsClosed] { ++panelsClosed; });

  views.OnHangarStateBegin();
  RunFor(world, 1.0f);
  EXPECT_FALSE(rig.Enabled());
  EXPECT_NEAR(glm::distance(camera.GetTransform().Position(), Vector3{0.0f, 1.5f, 4.0f}), 0.0f, 1e-5f);
  EXPECT_NEAR(podium.GetTransform().LocalScale().x, 1.25f, 1e-4f);
  podium.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});  // the hangar may move it about

  views.OnHangarStateBegin();
  // No frame runs between the two calls, so animations begun by the hangar view are cut off at
  // their start. Scales left partway would show up below as values other than 1.
  views.OnMainMenuStateBegin();  // straight back, mid-punch
  RunFor(world, 1.0f);
  HangarEvents::OnItemPanelChanged.Remove(&panelsClosed, 1);
  EXPECT_TRUE(rig.Enabled());
  // Three view changes add up to a single notice.
  EXPECT_EQ(panelsClosed, 1);
  EXPECT_NEAR(podium.GetTransform().LocalScale().x, 1.0f, 1e-4f);
  // The podium returns to where it stood before the hangar, not to the (3, 0, 0) it was moved to
  // since.
  EXPECT_NEAR(glm::distance(podium.GetTransform().Position(), Vector3{1.0f, 0.5f, 0.0f}), 0.0f, 1e-4f);
  EXPECT_NEAR(hangarBackdrop.GetTransform().LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(menuBackdrop.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST(MenuWorldTest, TheCameraSwitcherAlternatesItsTargetsEveryFiveSeconds) {
  World world;
  CameraRig& rig = world.Create("Rig").Add<CameraRig>();
  SceneObject& look1 = world.Create("Look1");
  SceneObject& follow1 = world.Create("Follow1");
  SceneObject& look2 = world.Create("Look2");
  SceneObject& follow2 = world.Create("Follow2");
  world.Create("Switcher").Add<CameraSwitcher>(CameraSwitcherParts{rig, look1, follow1, look2, follow2});
  // The first sample falls 0.1 seconds before the first switch, when the rig has no targets yet;
  // the others fall 0.2 seconds after a switch, leaving room for rounding over hundreds of frames.
  const std::pair<float, SceneObject*> expected[] = {
      {4.9f, nullptr}, {5.2f, &follow1}, {10.2f, &follow2}, {15.2f, &follow1}, {20.2f, &follow2}};
  float now = 0.0f;
  for (const auto& [at, follow] : expected) {
    RunFor(world, at - now);
    now = at;
    EXPECT_EQ(rig.Follow.Get(), follow) << at;
    // The look target must come from the same pair as the follow target, so a switch that changed
    // only one of them fails.
    EXPECT_EQ(rig.LookAt.Get(), follow == &follow1 ? &look1 : follow == &follow2 ? &look2 : nullptr) << at;
  }
}

}  // namespace
}  // namespace Gearvolt
