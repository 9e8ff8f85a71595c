/*
 * Gives one world two components of each of three types, where each type claims the shared
 * Instance in Awake by its own rule, then checks who holds it. The newer Newest takes over, the
 * first First stays, and the first Kept stays while the object of the second is destroyed. A log
 * sink collects the refusals, so their text and order are checked too.
 */
#include "platform/Scene/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gearvolt {
namespace {

class Newest : public Component, public Singleton<Newest> {
 protected:
  void Awake() override { TakeInstance(); }
};

class First : public Component, public Singleton<First> {
 public:
  bool Active = false;

 protected:
  // The loser is not destroyed, it just learns from the false result that it is not the holder.
  void Awake() override { Active = KeepFirstInstance("First twice"); }
};

class Kept : public Component, public Singleton<Kept> {
 protected:
  void Awake() override { KeepOnlyInstance("Kept twice"); }
};

TEST(Singleton, TheThreeRules) {
  std::vector<std::string> lines;
  Log::SetSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  World world;
  Newest& oldNewest = world.Create("A").Add<Newest>();
  Newest& newNewest = world.Create("B").Add<Newest>();
  First& firstFirst = world.Create("C").Add<First>();
  First& secondFirst = world.Create("D").Add<First>();
  SceneObject& keptObject = world.Create("E");
  Kept& kept = keptObject.Add<Kept>();
  SceneObject& copyObject = world.Create("F");
  copyObject.Add<Kept>();
  // Unhooks the sink, which holds a reference to the local `lines`.
  Log::SetSink({});

  EXPECT_EQ(Newest::Instance.Get(), &newNewest);
  EXPECT_NE(Newest::Instance.Get(), &oldNewest);
  EXPECT_EQ(First::Instance.Get(), &firstFirst);
  EXPECT_TRUE(firstFirst.Active);
  EXPECT_FALSE(secondFirst.Active);
  EXPECT_EQ(Kept::Instance.Get(), &kept);
  EXPECT_EQ(keptObject.SceneId(), World::PersistentScene);
  EXPECT_TRUE(copyObject.IsBeingDestroyed());
  EXPECT_EQ(lines, (std::vector<std::string>{"First twice", "Kept twice"}));

  // Once the holder is gone, Instance reads as empty and the next one claims it.
  world.Destroy(firstFirst.Object());
  // Destruction waits for the end of a frame, and one of zero length is enough.
  world.Frame(0.0f);
  EXPECT_FALSE(First::Instance);
  First& third = world.Create("G").Add<First>();
  EXPECT_EQ(First::Instance.Get(), &third);
}

}  // namespace
}  // namespace Gearvolt
