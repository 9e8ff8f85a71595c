/*
 * Checks that sphere overlaps find colliders where the scene's transforms put them, and by their
 * true shape. The first test changes one transform in a small hierarchy, runs a step and looks for
 * the collider at its old and its new place. The second lays out three shapes far apart and probes
 * just inside and just outside their surfaces. Both build their scenes in the fixture's one world,
 * so whatever a round leaves behind would be found by the next.
 */
#include <functional>

#include "PhysicsFixture.h"

namespace Gearvolt {
namespace {

/// Names of what a small sphere at `at` finds.
std::vector<std::string> FoundAt(PhysicsWorld& physics, Vector3 at, float radius = 0.1f) {
  std::vector<std::string> names;
  for (Collider* collider : physics.OverlapSphere(at, radius)) names.push_back(collider->Object().Name);
  return names;
}

TEST_F(PhysicsTest, AColliderFollowsEveryChangeOfTheTransformsAboveIt) {
  struct Case {
    const char* Change;
    std::function<void(SceneObject& root, SceneObject& parent, SceneObject& child, SceneObject& elsewhere)> Apply;
    Vector3 NewCentre;
  };
  // The sphere's centre is (0, 0, 2) in the child's space, and each expected centre follows from
  // that. A 90 degree turn about Y takes it to (2, 0, 0), and a scale of 4 to (0, 0, 8). Under the
  // new parent the child keeps its local pose, so Elsewhere's 5 along X is added.
  const std::vector<Case> cases{
      {"its own local position",
       [](auto&, auto&, auto& c, auto&) {
         c.GetTransform().SetLocalPosition({5, 0, 0});
       },
       {5, 0, 2}},
      {"its parent's position",
       [](auto&, auto& p, auto&, auto&) {
         p.GetTransform().SetPosition({5, 0, 0});
       },
       {5, 0, 2}},
      {"the root's position",
       [](auto& r, auto&, auto&, auto&) {
         r.GetTransform().Translate({5, 0, 0});
       },
       {5, 0, 2}},
      {"its parent's turn",
       [](auto&, auto& p, auto&, auto&) {
         p.GetTransform().SetEulerAngles({0, 90, 0});
       },
       {2, 0, 0}},
      {"its parent's scale",
       [](auto&, auto& p, auto&, auto&) { p.GetTransform().SetLocalScale(Vector3(4)); },
       {0, 0, 8}},
      {"a new parent",
       [](auto&, auto&, auto& c, auto& e) { c.GetTransform().SetParent(&e.GetTransform(), false); },
       {5, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Change);
    SceneObject& root = world.Create("Root");
    SceneObject& parent = world.Create("Parent", &root.GetTransform());
    SceneObject& child = world.Create("Child", &parent.GetTransform());
    child.Add<SphereCollider>({.Radius = 0.5f, .Center = {0, 0, 2}, .IsTrigger = true});
    SceneObject& elsewhere = world.Create("Elsewhere");
    elsewhere.GetTransform().SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(FoundAt(physics, {0, 0, 2}), std::vector<std::string>{"Child"});
    c.Apply(root, parent, child, elsewhere);
    Steps(1);
    // The old place has to be clear of the grown sphere too: at scale 4 its radius is 2, so it
    // spans z = 6 to 10.
    EXPECT_TRUE(FoundAt(physics, {0, 0, 2}).empty());
    EXPECT_EQ(FoundAt(physics, c.NewCentre), std::vector<std::string>{"Child"});
    world.Destroy(root);
    // In the last case the child hangs under Elsewhere, so destroying the root alone would leave a
    // second "Child" in the world.
    world.Destroy(elsewhere);
    Steps(1);
  }
}

TEST_F(PhysicsTest, SphereOverlapsAreExactForEveryShape) {
  SceneObject& capsule = world.Create("Capsule");
  capsule.GetTransform().SetPosition({10, 0, 0});
  capsule.GetTransform().SetEulerAngles({0, 0, 90});  // lying along X
  capsule.Add<CapsuleCollider>({.Radius = 0.5f, .Height = 2.0f});
  SceneObject& ball = Sphere("Ball", {0, 0, 10}, 0.5f);
  ball.GetTransform().SetLocalScale(Vector3(2));
  SceneObject& ramp = world.Create("Ramp");
  auto mesh = std::make_shared<TriangleMesh>();
  // A flat triangle at y = 0 that narrows from 2 m wide at z = -11 to a point at z = -9. At z =
  // -10.8 its edge is at x = 0.9, at z = -9.2 already at x = 0.1, so the last probe lies in the
  // bounding box but misses the surface.
  mesh->Vertices = {{-1, 0, -11}, {1, 0, -11}, {0, 0, -9}};
  mesh->Indices = {0, 1, 2};
  ramp.Add<MeshCollider>({.Mesh = mesh});
  Steps(1);
  struct Case {
    Vector3 Centre;
    float Radius;
    bool Found;
  };
  for (const Case& c :
       {// the capsule's cap reaches 1.5 m along its axis, its side 0.5 m from it
        // Height counts the caps, so the tip is at x = 11: from 11.4 a radius of 0.5 reaches 10.9
        // and touches, from 11.6 it stops at 11.1. The last capsule probe is 0.99 m off the axis,
        // more than 0.5 + 0.4, though a box around the capsule would be touched.
        Case{{11.4f, 0, 0}, 0.5f, true}, Case{{11.6f, 0, 0}, 0.5f, false}, Case{{10.5f, 0.9f, 0}, 0.5f, true},
        Case{{10.5f, 1.1f, 0}, 0.5f, false}, Case{{10, 0, 0.7f}, 0.3f, true}, Case{{10.4f, 0.7f, 0.7f}, 0.4f, false},
        // the ball's radius grows with its scale
        Case{{0, 0, 11.4f}, 0.5f, true}, Case{{0, 0, 11.6f}, 0.5f, false}, Case{{0, 0.2f, -10}, 0.3f, true},
        Case{{0, 0.4f, -10}, 0.3f, false}, Case{{0.9f, 0.1f, -10.8f}, 0.3f, true},
        Case{{0.9f, 0.1f, -9.2f}, 0.3f, false}}) {
    EXPECT_EQ(!physics.OverlapSphere(c.Centre, c.Radius).empty(), c.Found)
        << c.Centre.x << "," << c.Centre.y << "," << c.Centre.z;
  }
}

}  // namespace
}  // namespace Gearvolt
