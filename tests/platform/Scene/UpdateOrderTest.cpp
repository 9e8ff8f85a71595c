#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// Notes its tag in each pass it overrides, and runs an optional action in its Update.
class Ticker : public Component {
 public:
  Ticker(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
  std::function<void()> OnUpdate;

 protected:
  void FixedUpdate() override { _journal.push_back("F" + _tag); }
  void Update() override {
    _journal.push_back("U" + _tag);
    if (OnUpdate) OnUpdate();
  }
  void LateUpdate() override { _journal.push_back("L" + _tag); }

 private:
  std::vector<std::string>& _journal;
  std::string _tag;
};

/// Has no per-frame call of its own; the type below it does.
class Quiet : public Component {};

class LoudUnderQuiet final : public Quiet {
 public:
  explicit LoudUnderQuiet(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  void Update() override { _journal.push_back("Uloud"); }

 private:
  std::vector<std::string>& _journal;
};

/// Only the updates of the frame, in the order they came.
std::vector<std::string> Updates(World& world, std::vector<std::string>& journal) {
  journal.clear();
  world.Frame(0.02f);
  std::vector<std::string> updates;
  for (const std::string& line : journal) {
    if (line[0] == 'U') updates.push_back(line.substr(1));
  }
  return updates;
}

TEST(UpdateOrder, EveryPassFollowsCreationOrderWhateverIsSwitchedOnTheWay) {
  std::vector<std::string> journal;
  World world;
  SceneObject& object = world.Create("Row");
  object.Add<Quiet>();
  Ticker& a = object.Add<Ticker>(journal, "a");
  Ticker& b = object.Add<Ticker>(journal, "b");
  Ticker& c = object.Add<Ticker>(journal, "c");
  world.Frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Fa", "Fb", "Fc", "Ua", "Ub", "Uc", "La", "Lb", "Lc"}));

  // Switched off and on again, a component keeps its place.
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"a", "b", "c"}));

  // Switched on during a pass: reached in it when it comes later than the caller, else next frame.
  c.SetEnabled(false);
  b.OnUpdate = [&] { c.SetEnabled(true); };
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"a", "b", "c"}));
  a.SetEnabled(false);
  b.OnUpdate = [&] { a.SetEnabled(true); };
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"b", "c"}));
  b.OnUpdate = nullptr;
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"a", "b", "c"}));

  // Switched off, deactivated or destroyed during a pass: not reached after the caller.
  a.OnUpdate = [&] { c.SetEnabled(false); };
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"a", "b"}));
  a.OnUpdate = [&] { b.Object().SetActive(false); };
  EXPECT_EQ(Updates(world, journal), std::vector<std::string>{"a"});
  a.OnUpdate = nullptr;
  object.SetActive(true);
  c.SetEnabled(true);
  a.OnUpdate = [&] { world.Destroy(b); };
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"a", "c"}));
}

TEST(UpdateOrder, AComponentAddedDuringAPassWaitsForItsStartAndThenTakesItsTurn) {
  std::vector<std::string> journal;
  World world;
  SceneObject& object = world.Create("Row");
  Ticker& a = object.Add<Ticker>(journal, "a");
  object.Add<Ticker>(journal, "b");
  a.OnUpdate = [&] {
    object.Add<Ticker>(journal, "new");
    a.OnUpdate = nullptr;
  };
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Updates(world, journal), (std::vector<std::string>{"a", "b", "new"}));
}

TEST(UpdateOrder, WhatATypeLacksIsLearntForThatTypeAlone) {
  std::vector<std::string> journal;
  World world;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // A plain base that has no Update of its own must not silence the type derived from it,
    // before or after the base has been seen to lack it.
    world.Create("Plain").Add<Quiet>();
    SceneObject& loud = world.Create("Loud");
    loud.Add<LoudUnderQuiet>(journal);
    journal.clear();
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Uloud"), 2 * (round + 1));
  }
}

}  // namespace
}  // namespace Gearvolt
