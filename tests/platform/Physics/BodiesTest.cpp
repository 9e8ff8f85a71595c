/*
 * Checks rigid bodies and colliders by stepping the physics a fixed number of times and comparing
 * positions, velocities and overlap queries with values worked out by hand. Gravity is turned off
 * where it would disturb the numbers. Changes to a component show in the results after a step, or
 * after Refresh for a collider's fields.
 */
#include "PhysicsFixture.h"

namespace Gearvolt {
namespace {

TEST_F(PhysicsTest, ForcesAndImpulsesChangeVelocityByTheirMode) {
  struct Case {
    ForceMode Mode;
    float Push;
    float Change;  // of velocity, for a body of 2 kg over one step
  };
  // An impulse of 2 on 2 kg gives 1 m/s and a velocity change of 2 gives 2 whatever the mass. With
  // a step of 0.02 s, a force of 100 gives 100 * 0.02 / 2 = 1, and an acceleration of 50 gives 50
  // * 0.02 = 1.
  for (const Case& c : {Case{ForceMode::Impulse, 2.0f, 1.0f}, Case{ForceMode::VelocityChange, 2.0f, 2.0f},
                        Case{ForceMode::Force, 100.0f, 1.0f}, Case{ForceMode::Acceleration, 50.0f, 1.0f}}) {
    SceneObject& crate = Box("Crate", {0, 10, 0}, Vector3(1));
    auto& body = crate.Add<RigidBody>({.Mass = 2.0f, .UseGravity = false});
    body.AddForce({c.Push, 0, 0}, c.Mode);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.Change, 1e-3f) << static_cast<int>(c.Mode);
    // The body already moves with its new velocity in the same step.
    EXPECT_NEAR(crate.GetTransform().Position().x, c.Change * World::FixedStep, 1e-3f);
    world.Destroy(crate);
    // A step after the destruction clears the old body before the next crate is put in the same
    // place.
    Steps(1);
  }
}

TEST_F(PhysicsTest, TurningABodyKinematicStopsItsFlightAndItStillPushes) {
  Floor();
  SceneObject& shot = Box("Shot", {0, 0.5f, 0}, Vector3(0.4f));
  auto& body = shot.Add<RigidBody>({.UseGravity = false});
  body.SetVelocity({0, 0, 10});
  Steps(5);
  body.IsKinematic = true;
  Steps(1);
  const Vector3 stopped = shot.GetTransform().Position();
  body.AddForce({0, 0, 100}, ForceMode::Impulse);  // a kinematic body feels nothing
  Steps(10);
  EXPECT_EQ(shot.GetTransform().Position(), stopped);
  // Five steps at 10 m/s cover about 1 m, so the shot did fly before it was stopped.
  EXPECT_GT(stopped.z, 0.8f);

  // Moved by hand, it shoves a crate that lies in its way.
  SceneObject& crate = Box("Crate", {0, 0.5f, stopped.z + 1.5f}, Vector3(1));
  crate.Add<RigidBody>();
  for (int i = 0; i < 30; ++i) {
    // The shot travels 30 * 0.05 = 1.5 m in all. The gap to the crate is 0.8 m, so it pushes for
    // about 0.7 m.
    shot.GetTransform().Translate({0, 0, 0.05f});
    Steps(1);
  }
  EXPECT_GT(crate.GetTransform().Position().z, stopped.z + 1.6f);
}

TEST_F(PhysicsTest, FieldsChangedAtRunTimeReachTheShape) {
  SceneObject& detector = world.Create("Detector");
  auto& sphere = detector.Add<SphereCollider>({.Radius = 1.0f, .IsTrigger = true});
  Box("Robot", {0, 0, 3}, Vector3(1));
  physics.Step(World::FixedStep);
  // The query reaches from z = 1.4 to 1.6, between the detector's edge at 1 and the robot's face
  // at 2.5.
  EXPECT_EQ(physics.OverlapSphere({0, 0, 1.5f}, 0.1f).size(), 0u);
  sphere.Radius = 2.0f;  // a weapon sizes its bot's detector
  sphere.Refresh();
  EXPECT_EQ(physics.OverlapSphere({0, 0, 1.5f}, 0.1f).size(), 1u);
  detector.GetTransform().SetLocalScale(Vector3(2));
  physics.Step(World::FixedStep);
  // Radius 2 times scale 2 is 4. The new scale is picked up by the step, without a Refresh.
  EXPECT_NEAR(sphere.WorldBounds().Max.x, 4.0f, 0.05f);
}

TEST_F(PhysicsTest, ManyRestingBodiesOutgrowTheSmallPools) {
  Floor();
  std::vector<SceneObject*> crates;
  for (int i = 0; i < 150; ++i) {
    const float column = static_cast<float>(i % 15);
    const float row = static_cast<float>(i / 15);  // NOLINT(bugprone-integer-division): whole rows
    // Fifteen columns and ten rows, 2 m apart, so the crates never touch each other and each needs
    // its own contact with the floor.
    crates.push_back(&Box("Crate", {column * 2 - 14, 0.6f, row * 2 - 9}, Vector3(0.5f)));
    crates.back()->Add<RigidBody>();
  }
  Steps(100);
  EXPECT_GE(physics.ContactCount(), 150u);
  // Half of a crate's 0.5 m height, so each one lies on the floor and has not sunk in.
  for (SceneObject* crate : crates) EXPECT_NEAR(crate->GetTransform().Position().y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace Gearvolt
