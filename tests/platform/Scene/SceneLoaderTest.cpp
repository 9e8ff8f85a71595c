/*
 * Checks how scenes are loaded, joined, replaced and unloaded by name, and what becomes of their
 * objects and listeners. The fixture registers two scene builders and notes each load as "+name"
 * and each unload as "-name". A load is only asked for by the call and is carried out by later
 * frames, so the tests run frames before they look at the world. One routine test awaits the loads
 * instead of counting frames for each.
 */
#include "platform/Scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

struct Hub {
  // Static, so it outlives the scenes and the worlds. A listener that a scene left behind would
  // still be counted here.
  static inline Event<> Ping;
};

/// Counts the pings it hears, in one shared counter for every copy.
class PingCounter : public Component {
 public:
  explicit PingCounter(int* heard) : _heard(heard) {}
  void OnPing() { ++*_heard; }

 protected:
  // Subscribes through the component, which ties the subscription to its life: nothing here has to
  // unsubscribe when the scene goes.
  void Awake() override { Listen(Hub::Ping, &PingCounter::OnPing); }

 private:
  int* _heard;
};

/// Two scenes by name, each with one object named after it.
class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Menu", "Arena"}) {
      // Runs anew on each load, long after this loop, so name is captured by value. It points to a
      // string literal, which stays valid.
      world.Scenes().Register(name, [this, name](World& into) { into.Create(name).Add<PingCounter>(&pings); });
    }
    world.Scenes().SceneLoaded.Add(this, 1,
                                   [this](const Scene& scene, LoadMode) { events.push_back("+" + scene.Name); });
    world.Scenes().SceneUnloaded.Add(this, 1, [this](const Scene& scene) { events.push_back("-" + scene.Name); });
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Scene& scene : world.Scenes().Loaded()) names.push_back(scene.Name);
    return names;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(0.1f);
  }

  World world;
  int pings = 0;
  std::vector<std::string> events;
};

TEST_F(Scenes, ASingleLoadCompletesInALaterFrameAndReplacesAllButTheKeptObjects) {
  SceneObject& kept = world.Create("Kept");
  world.KeepAcrossLoads(kept);
  world.Create("Doomed");
  Pending<Scene> load = world.Scenes().Load("Menu");
  EXPECT_FALSE(load.Done());
  world.Frame(0.1f);
  // A single load takes two frames: the first ends with the old scenes going, the second builds
  // the new one. That is why neither menu can be found yet.
  EXPECT_EQ(load.Progress(), 0.5f);  // the old scenes are going at the end of this frame
  EXPECT_EQ(world.Find("Menu"), nullptr);
  world.Frame(0.1f);
  ASSERT_TRUE(load.Done());
  EXPECT_EQ(load.Result().Value().Name, "Menu");
  EXPECT_EQ(world.Scenes().Active().Name, "Menu");
  EXPECT_NE(world.Find("Menu"), nullptr);
  EXPECT_EQ(world.Find("Kept"), &kept);
  EXPECT_EQ(world.Find("Doomed"), nullptr);
  // The bare "-" is the unnamed scene the world began with, which held "Doomed".
  EXPECT_EQ(events, (std::vector<std::string>{"-", "+Menu"}));
}

TEST_F(Scenes, AnAdditiveLoadJoinsAndAnUnloadRemovesOnlyItsScene) {
  world.Scenes().Load("Menu");
  Frames(2);
  world.Scenes().Load("Arena", LoadMode::Additive);
  // One frame is enough here, as an additive load has no old scenes to clear first. The active
  // scene stays the one loaded before.
  world.Frame(0.1f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Menu", "Arena"}));
  EXPECT_EQ(world.Scenes().Active().Name, "Menu");
  EXPECT_TRUE(world.Scenes().Unload("Arena"));
  // The first call already took the scene off the list, although its object is looked for only
  // after the next frame.
  EXPECT_FALSE(world.Scenes().Unload("Arena"));
  world.Frame(0.1f);
  EXPECT_EQ(world.Find("Arena"), nullptr);
  EXPECT_NE(world.Find("Menu"), nullptr);
  EXPECT_EQ(events.back(), "-Arena");
}

TEST_F(Scenes, AListenerOfAReloadedSceneRunsOnce) {
  for (int load = 0; load < 3; ++load) {
    world.Scenes().Load("Arena");
    Frames(2);
  }
  Hub::Ping.Raise();
  // The three loads made three counters that share one number, so listeners left over from the
  // first two would make this 3.
  EXPECT_EQ(pings, 1);
  EXPECT_EQ(Hub::Ping.Count(), 1u);
}

TEST_F(Scenes, LoadsCanBeAwaitedAndRunInTurn) {
  class Loader : public Component {
   public:
    std::vector<std::string> Done;
    Routine LoadBoth() {
      const Outcome<Scene> menu = co_await GetWorld().Scenes().Load("Menu");
      Done.push_back(menu.Value().Name);
      // Not asked for until the first load has ended, so the additive load joins the menu and is
      // not swept away by it.
      const Outcome<Scene> arena = co_await GetWorld().Scenes().Load("Arena", LoadMode::Additive);
      Done.push_back(arena.Value().Name);
    }
  };
  SceneObject& holder = world.Create("Loader");
  // Loading "Menu" replaces the scene this object was made in. Without this the loader would be
  // destroyed and its routine would end at the first wait.
  world.KeepAcrossLoads(holder);
  Loader& loader = holder.Add<Loader>();
  loader.StartRoutine(loader.LoadBoth());
  Frames(4);
  EXPECT_EQ(loader.Done, (std::vector<std::string>{"Menu", "Arena"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Menu", "Arena"}));
}

TEST_F(Scenes, AnUnknownNameFailsWithALoggedError) {
  std::vector<std::string> lines;
  Log::SetSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Pending<Scene> load = world.Scenes().Load("Nowhere");
  // The sink writes to a local vector, so it is taken out before any assertion can leave the test.
  // The error must therefore be logged inside the Load call itself, not in a later frame.
  Log::SetSink({});
  Frames(3);
  ASSERT_TRUE(load.Done());
  EXPECT_FALSE(load.Result().Ok());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Nowhere"), std::string::npos);
  EXPECT_EQ(Names(), (std::vector<std::string>{""}));  // the scene the world began with stays
}

}  // namespace
}  // namespace Gearvolt
