#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"

namespace Gearvolt {
namespace {

enum class Mover { KinematicBody, Controller, DynamicBody };

class TriggerTest : public PhysicsTest, public ::testing::WithParamInterface<Mover> {
 protected:
  /// A small box that travels 0.1 m along +Z each step, the way its kind is moved.
  SceneObject& MakeMover(Vector3 at) {
    SceneObject& mover = world.Create("Mover");
    mover.GetTransform().SetPosition(at);
    if (GetParam() == Mover::Controller) {
      controller = &mover.Add<CharacterController>({.Radius = 0.25f, .Height = 0.5f, .Center = {0, 0, 0}});
      return mover;
    }
    mover.Add<BoxCollider>({.Size = Vector3(0.5f)});
    auto& body = mover.Add<RigidBody>({.IsKinematic = GetParam() == Mover::KinematicBody, .UseGravity = false});
    if (GetParam() == Mover::DynamicBody) body.SetVelocity({0, 0, 0.1f / World::FixedStep});
    return mover;
  }
  void Travel(SceneObject& mover, int steps) {
    for (int i = 0; i < steps; ++i) {
      if (controller) controller->Move({0, 0, 0.1f});
      if (GetParam() == Mover::KinematicBody) mover.GetTransform().Translate({0, 0, 0.1f});
      Steps(1);
    }
  }
  CharacterController* controller = nullptr;
};

TEST_P(TriggerTest, EveryKindOfMoverEntersAndLeavesAStillTrigger) {
  Listen(Sphere("PickUp", {0, 0, 5}, 1.0f, true));
  SceneObject& mover = MakeMover({0, 0, 0});
  Travel(mover, 100);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Mover", "exit:Mover"}));
  EXPECT_GT(mover.GetTransform().Position().z, 9.0f);  // the trigger did not stop it
}

TEST_P(TriggerTest, SwitchingEitherSideOffInsideGivesTheSurvivorAnExit) {
  SceneObject& zone = Box("Zone", {0, 0, 0}, Vector3(4), true);
  Listen(zone);
  SceneObject& mover = MakeMover({0, 0, 0});
  Collider& moverCollider = *mover.Get<Collider>();
  Steps(1);
  ASSERT_EQ(journal, (std::vector<std::string>{"enter:Mover"}));

  moverCollider.SetEnabled(false);  // heard at once, not at the next step
  EXPECT_EQ(journal.back(), "exit:Mover");
  Steps(2);
  EXPECT_EQ(journal.size(), 2u);
  moverCollider.SetEnabled(true);  // switched on inside: an entry
  Steps(1);
  EXPECT_EQ(journal.back(), "enter:Mover");

  // The other way round: the mover hears that the zone went away.
  Listen(mover);
  zone.SetActive(false);
  EXPECT_EQ(journal.back(), "exit:Zone");
  zone.SetActive(true);
  Steps(1);
  world.Destroy(mover);
  Steps(1);
  // A switched-off zone hears nothing itself, and the dying mover's own listener is gone.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Mover", "exit:Mover", "enter:Mover", "exit:Zone", "enter:Mover",
                                               "enter:Zone", "exit:Mover"}));
}

INSTANTIATE_TEST_SUITE_P(ByMover, TriggerTest,
                         ::testing::Values(Mover::KinematicBody, Mover::Controller, Mover::DynamicBody));

TEST_F(PhysicsTest, ABodysObjectHearsTheContactsOfItsChildColliders) {
  SceneObject& robot = world.Create("Robot");
  robot.Add<RigidBody>({.IsKinematic = true});
  SceneObject& sensor = world.Create("Sensor", &robot.GetTransform());
  sensor.Add<SphereCollider>({.Radius = 3.0f, .IsTrigger = true});
  Listen(robot);
  Box("Crate", {0, 0, 2}, Vector3(1));
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Crate"}));
}

TEST_F(PhysicsTest, ACollisionReportsTheSpeedAtWhichTheTwoMet) {
  Floor();
  // Dropped from 1.25 m: it lands at sqrt(2 g h), about 4.95 m/s.
  SceneObject& ball = Sphere("Ball", {0, 1.5f, 0}, 0.25f);
  ball.Add<RigidBody>();
  ContactJournal& heard = Listen(ball);
  Steps(60);
  ASSERT_TRUE(Heard("hit:Floor"));
  EXPECT_NEAR(heard.LastSpeed, std::sqrt(2.0f * 9.81f * 1.25f), 0.3f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.05f);  // and it rests on the floor
}

TEST_F(PhysicsTest, AControllerThatRunsIntoAPropHitsItAtItsOwnSpeed) {
  ContactJournal& prop = Listen(Box("Prop", {0, 0, 3}, Vector3(1)));
  SceneObject& robot = world.Create("Robot");
  auto& controller = robot.Add<CharacterController>({.Radius = 0.5f, .Height = 1, .Center = {0, 0, 0}});
  for (int i = 0; i < 50; ++i) {
    world.Frame(World::FixedStep);
    controller.Move({0, 0, 3.0f * World::FixedStep});
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"hit:Robot"}));
  EXPECT_NEAR(prop.LastSpeed, 3.0f, 0.01f);
  EXPECT_LT(robot.GetTransform().Position().z, 2.0f);
}

TEST(CarriedControllerTest, HitsAtTheSpeedItCameInWithButAJumpOrAStandHitsNothing) {
  struct Carry {
    const char* Name;
    std::vector<float> Stops;  // where each step sets it down, along z
    int Hits;
    float Speed;
  };
  // The prop's face is at z = 2.5, so the capsule stops a skin short of 2.0.
  std::vector<float> drive, slowly, stand(20, 1.98f);
  for (int i = 0; i <= 19; ++i) drive.push_back(0.1f * static_cast<float>(i));
  for (float z : {1.92f, 1.94f, 1.96f, 1.98f, 1.98f}) drive.push_back(z);              // the last pose came early
  for (float z : {1.983f, 1.983f, 1.98f, 1.984f, 1.984f, 1.981f}) drive.push_back(z);  // pressed on, trembling
  for (int i = 0; i <= 49; ++i) slowly.push_back(1.0f + 0.02f * static_cast<float>(i));
  for (const Carry& carry :
       {Carry{"driven in, glided to a stop", drive, 1, 5.0f}, Carry{"pushed in slowly", slowly, 1, 1.0f},
        Carry{"jumped to it", {-6.0f, 1.98f, 1.98f}, 0, 0.0f}, Carry{"standing against it", stand, 0, 0.0f}}) {
    SCOPED_TRACE(carry.Name);
    World world;
    PhysicsWorld physics{world};
    std::vector<std::string> journal;
    SceneObject& box = world.Create("Prop");
    box.GetTransform().SetPosition({0, 0, 3});
    box.Add<BoxCollider>({.Size = Vector3(1)});
    ContactJournal& prop = box.Add<ContactJournal>(journal);
    SceneObject& robot = world.Create("Robot");
    robot.GetTransform().SetPosition({0, 0, carry.Stops.front()});
    robot.Add<CharacterController>({.Radius = 0.5f, .Height = 1, .Center = {0, 0, 0}});
    for (float z : carry.Stops) {
      robot.GetTransform().SetPosition({0, 0, z});
      world.Frame(World::FixedStep);
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hit:Robot"), carry.Hits);
    EXPECT_NEAR(prop.LastSpeed, carry.Speed, 0.05f);
  }
}

}  // namespace
}  // namespace Gearvolt
