/*
 * Checks what shots, rays, spheres and pointer presses find in a physics world, and how layers,
 * trigger settings and ignored pairs narrow that down. The shot tests let a moving trigger fly
 * through a scene and read the fixture's journal afterwards. The other tests place still boxes and
 * spheres and compare the answers of direct queries with distances worked out from their sizes.
 */
#include "PhysicsFixture.h"

namespace Gearvolt {
namespace {

/// A shot as the weapons make it: a moving body whose box is a trigger.
SceneObject& Shot(World& world, Vector3 at, float speed) {
  SceneObject& shot = world.Create("Shot");
  // The index comes from the world's own table, so a test has to name the "Shot" layer before it
  // makes a shot.
  shot.Layer = PhysicsWorld::Of(world)->Layers().IndexOf("Shot");
  shot.GetTransform().SetPosition(at);
  shot.Add<BoxCollider>({.Size = Vector3(0.2f), .IsTrigger = true});
  shot.Add<RigidBody>({.UseGravity = false}).SetVelocity({0, 0, speed});
  return shot;
}

TEST_F(PhysicsTest, TheLayerMatrixKeepsShotsFromPickUpsButNotFromWalls) {
  LayerTable& layers = physics.Layers();
  layers.SetName(8, "Shot");
  layers.SetName(9, "PickUp");
  // A name that no layer has adds no bit to the mask.
  EXPECT_EQ(layers.Mask({"Shot", "PickUp", "Nothing"}), LayerBit(8) | LayerBit(9));
  for (const bool matrixAllows : {true, false}) {
    SCOPED_TRACE(matrixAllows);
    layers.SetCollides(layers.IndexOf("Shot"), layers.IndexOf("PickUp"), matrixAllows);
    SceneObject& pickUp = Sphere("PickUp", {0, 0, 3}, 0.5f, true);
    pickUp.Layer = layers.IndexOf("PickUp");
    SceneObject& wall = Box("Wall", {0, 0, 6}, {4, 4, 1});
    SceneObject& shot = Shot(world, {0, 0, 0}, 10);
    Listen(shot);
    // 60 steps of 0.02 s at 10 m/s carry the shot 12 m, past the pick-up at z = 3 and the wall at
    // z = 6. The shot is a trigger, so the wall does not stop it.
    Steps(60);
    EXPECT_EQ(Heard("enter:PickUp"), matrixAllows);
    EXPECT_TRUE(Heard("enter:Wall"));
    // The next round builds the same names in the same places, so the objects must be gone, and
    // the journal emptied after their exits.
    for (SceneObject* object : {&pickUp, &wall, &shot}) world.Destroy(*object);
    Steps(1);
    journal.clear();
  }
}

TEST_F(PhysicsTest, IgnoringAPairLetsAShotLeaveItsOwnerButHitTheNextRobot) {
  physics.Layers().SetName(8, "Shot");
  SceneObject& owner = Box("Owner", {0, 0, 0}, Vector3(1));
  Box("Target", {0, 0, 4}, Vector3(1));
  SceneObject& shot = Shot(world, {0, 0, 0}, 10);  // starts inside its owner
  Listen(shot);
  // Has to come before the first step, since the shot overlaps its owner from the start and would
  // report an entry.
  physics.IgnoreCollision(*shot.Get<Collider>(), *owner.Get<Collider>());
  // The pair has no order: it was set as shot and owner, and is asked for as owner and shot.
  EXPECT_TRUE(physics.IsIgnoring(*owner.Get<Collider>(), *shot.Get<Collider>()));
  // 40 steps make 8 m, enough to pass right through the target, which spans z = 3.5 to 4.5.
  Steps(40);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Target", "exit:Target"}));
}

TEST_F(PhysicsTest, RaysSeeOnlyTheLayersOfTheirMask) {
  SceneObject& near = Box("Near", {0, 0, 2}, Vector3(1));
  near.Layer = 3;
  Box("Far", {0, 0, 5}, Vector3(1));
  Box("Bush", {0, 0, 1}, Vector3(0.5f), true);
  physics.Step(World::FixedStep);
  struct Case {
    LayerMask Mask;
    TriggerQuery Triggers;
    const char* Nearest;
    float Distance;
  };
  // Each distance is to the front face: 1 - 0.25 for the bush, 2 - 0.5 for the near box and 5 -
  // 0.5 for the far one. Leaving out triggers removes the bush, and leaving out layer 3 removes
  // the near box as well.
  for (const Case& c :
       {Case{AllLayers, TriggerQuery::Include, "Bush", 0.75f}, Case{AllLayers, TriggerQuery::Ignore, "Near", 1.5f},
        Case{~LayerBit(3), TriggerQuery::Ignore, "Far", 4.5f}}) {
    const auto hit = physics.Raycast({0, 0, 0}, Axis::Forward, 100, c.Mask, c.Triggers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target->Object().Name, c.Nearest);
    EXPECT_NEAR(hit->Distance, c.Distance, 1e-3f);
  }
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, Axis::Forward, 1.4f, LayerBit(3)));  // too short
  const auto all = physics.RaycastAll({0, 0, 0}, Axis::Forward, 100, AllLayers, TriggerQuery::Ignore);
  // The hits come nearest first, and the normal points back at the ray's origin.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].Target->Object().Name, "Near");
  EXPECT_EQ(all[1].Target->Object().Name, "Far");
  EXPECT_NEAR(all[0].Normal.z, -1.0f, 1e-3f);
}

TEST_F(PhysicsTest, SphereOverlapsNeedRealContactNotJustBoundingBoxes) {
  // A box turned 45 degrees: its bounding box reaches much further than its corners do.
  SceneObject& crate = Box("Crate", {0, 0, 0}, Vector3(2));
  crate.GetTransform().SetEulerAngles({0, 45, 0});
  Sphere("PickUp", {0, 0, -3}, 0.5f, true);
  physics.Step(World::FixedStep);
  const float corner = std::sqrt(2.0f);  // the corner along +X
  struct Case {
    Vector3 Centre;
    float Radius;
    std::vector<std::string> Found;
  };
  // The turned box has its faces on |x| + |z| = sqrt(2). The point (1.3, 1.3) is inside the
  // bounding box, which reaches 1.41 each way, but about 0.84 m from the nearest face, twice the
  // radius of 0.4. The last case compares whole lists, so the order of the results counts too.
  for (const Case& c :
       {Case{{1.3f, 0, 1.3f}, 0.4f, {}},  // inside the bounding box, clear of the faces
        Case{{corner + 0.3f, 0, 0}, 0.4f, {"Crate"}}, Case{{0, 0, -2.2f}, 0.4f, {"PickUp"}},  // triggers are seen
        Case{{0, 0, -1.5f}, 1.5f, {"Crate", "PickUp"}}}) {
    std::vector<std::string> found;
    for (Collider* collider : physics.OverlapSphere(c.Centre, c.Radius)) found.push_back(collider->Object().Name);
    EXPECT_EQ(found, c.Found) << c.Centre.x << "," << c.Centre.z;
  }
  EXPECT_TRUE(physics.OverlapSphere({0, 0, -1.5f}, 1.5f, AllLayers, TriggerQuery::Ignore).size() == 1);
  EXPECT_TRUE(physics.OverlapSphere({0, 0, -1.5f}, 1.5f, LayerBit(5)).empty());
}

TEST_F(PhysicsTest, AFlatPointFindsWhatIsUnderItAndPressesGoToWhatWasHit) {
  struct Button final : Component, PointerListener {
    void OnMouseDown() override { ++Downs; }
    void OnMouseUp() override { ++Ups; }
    int Downs = 0;
    int Ups = 0;
  };
  SceneObject& row = Box("Row", {2, 1, 0}, {2, 0.5f, 0.1f});
  Button& button = row.Add<Button>();
  // The row covers x = 1 to 3 and y = 0.75 to 1.25, so y = 1.1 is on it and y = 1.5 above it.
  EXPECT_EQ(physics.RaycastPoint2D({2.5f, 1.1f}).size(), 1u);
  EXPECT_TRUE(physics.RaycastPoint2D({2.5f, 1.5f}).empty());
  physics.PressPointer({2, 1, -5}, Axis::Forward);
  physics.PressPointer({9, 9, -5}, Axis::Forward);  // a new press releases the old one
  physics.ReleasePointer();
  EXPECT_EQ(button.Downs, 1);
  // The second press hit nothing, so the release after it has no button to tell and the count
  // stays at one.
  EXPECT_EQ(button.Ups, 1);
}

}  // namespace
}  // namespace Gearvolt
