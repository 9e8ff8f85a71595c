/*
 * Drives a world by hand and checks what its objects and components go through: the order of
 * life-cycle calls, creation from a template, handles, activation, transforms and design values.
 * Recorder components write to a journal owned by the test, so call order is checked by comparing
 * lists of strings. Nothing advances on its own: Start, the update passes and the end of a
 * destroyed object come only when a test calls Frame.
 */
#include "platform/Scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gearvolt {
namespace {

/// Writes each call it receives into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Entries read as tag, dot, call, for example "a.Awake", so several recorders can share one
  // journal.
  void Note(const char* call) { _journal.push_back(_tag + "." + call); }
  std::vector<std::string>& _journal;
  std::string _tag;
};

TEST(World, RunsTheLifeCycleInFrameOrder) {
  std::vector<std::string> journal;  // outlives the world, whose end still disables components
  World world;
  SceneObject& object = world.Create("Robot");
  object.Add<Recorder>(journal, "a");
  world.Frame(0.02f);
  world.Destroy(object);
  world.Frame(0.0f);
  // A component that is being destroyed is no longer updated.
  const std::vector<std::string> expected{"a.Awake",  "a.OnEnable",   "a.Start",     "a.FixedUpdate",
                                          "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(journal, expected);
}

TEST(World, TemplateCreatesEverythingBeforeEnablingTheActiveOnes) {
  std::vector<std::string> journal;
  World world;
  // Enabling is held back until the function has built the whole tree. The child is already
  // inactive by then, so it gets its Awake but no OnEnable, and root.OnEnable comes last rather
  // than right after root.Awake.
  world.Instantiate(
      [&](SceneObject& root) {
        root.Add<Recorder>(journal, "root");
        SceneObject& child = world.Create("Child", &root.GetTransform());
        child.SetActive(false);
        child.Add<Recorder>(journal, "child");
      },
      "Template");
  EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "child.Awake", "root.OnEnable"}));
}

TEST(World, HandlesReadEmptyOnceTheTargetIsGone) {
  std::vector<std::string> journal;
  World world;
  SceneObject& object = world.Create("Robot");
  Handle<Recorder> recorder = &object.Add<Recorder>(journal, "a");
  // A handle converted to the base type must empty together with the one it came from.
  Handle<Component> base = recorder;
  world.Destroy(object);
  EXPECT_TRUE(recorder);  // destruction waits for the end of the frame
  world.Frame(0.01f);
  EXPECT_FALSE(recorder);
  EXPECT_FALSE(base);
  // A new object in the same slot is not mistaken for the old one.
  SceneObject& next = world.Create("Next");
  // The old handle must stay empty even though a live Recorder exists again.
  next.Add<Recorder>(journal, "b");
  EXPECT_EQ(recorder.Get(), nullptr);
}

TEST(World, DeactivationReachesChildrenButNotTheirOwnSwitch) {
  std::vector<std::string> journal;
  World world;
  SceneObject& parent = world.Create("Parent");
  SceneObject& child = world.Create("Child", &parent.GetTransform());
  child.Add<Recorder>(journal, "child");
  // Add has already written Awake and OnEnable. Dropping them leaves just what the two SetActive
  // calls cause.
  journal.clear();
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST(World, TransformsComposeThroughParents) {
  World world;
  SceneObject& parent = world.Create("Parent");
  SceneObject& child = world.Create("Child", &parent.GetTransform());
  parent.GetTransform().SetPosition({1, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  // The parent's turn carries the offset (0, 0, 2) to (2, 0, 0), and its position adds (1, 0, 0),
  // so the child ends at (3, 0, 0).
  child.GetTransform().SetLocalPosition({0, 0, 2});
  const Vector3 at = child.GetTransform().Position();
  EXPECT_NEAR(at.x, 3.0f, 1e-5f);  // +Z turned 90 degrees about Y points along +X
  EXPECT_NEAR(at.z, 0.0f, 1e-5f);
  EXPECT_NEAR(Yaw(child.GetTransform().Forward()), 90.0f, 1e-3f);
}

struct SawDesign {
  int _attackDamage = 60;
  float _attackInterval = 0.5f;
};

// The fields of the design are read directly off the component, as in
// `Add<Saw>()._attackInterval`.
class Saw final : public Component, public Designed<SawDesign> {};

TEST(World, DesignedComponentsTakeTheirDesignHoweverItIsPassed) {
  World world;
  SceneObject& object = world.Create("Saw");
  // Fields left out of the braces keep their defaults, so this saw still has an interval of 0.5.
  EXPECT_EQ(object.Add<Saw>({._attackDamage = 80})._attackDamage, 80);
  SawDesign design{._attackDamage = 90};
  EXPECT_EQ(object.Add<Saw>(design)._attackDamage, 90);  // a mutable design is no constructor argument
  EXPECT_EQ(object.Add<Saw>()._attackInterval, 0.5f);
}

}  // namespace
}  // namespace Gearvolt
