/*
 * Checks when routines take their steps, what ends them and how they wait for time, for other
 * routines and for answers from services. A routine is started through a component, runs to its
 * first wait inside that call and goes on during later calls of World::Frame. The tests therefore
 * count frames of 0.1 s and read journals or counters that the routines write through pointers.
 * The later tests end routines from outside and from within, and check that none is left running
 * for its component.
 */
#include "platform/Scene/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene/RoutineRunner.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

using Journal = std::vector<std::string>;

/// Notes its updates, so that a routine's steps can be placed within the frame.
class Host : public Component {
 public:
  explicit Host(Journal* journal = nullptr) : _journal(journal) {}
  RoutineHandle Own = {};

 protected:
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }

 private:
  void Note(const char* line) {
    if (_journal) _journal->push_back(line);
  }
  Journal* _journal;
};

// The parameters are pointers and values because a coroutine keeps copies of them in its frame. A
// reference to a temporary would dangle after the first wait, and the journal must outlive the
// routine.
Routine NoteAround(Journal* journal, RoutineAwait wait) {
  journal->push_back("before");
  co_await std::move(wait);
  journal->push_back("after");
}

// Has no end of its own, so a count that stops growing shows that something else ended it. The
// wait comes first, so starting it leaves the count at 0.
Routine CountFrames(int* frames) {
  for (;;) {
    co_await NextFrame();
    ++*frames;
  }
}

/// The frame, counted from the start, in which the wait ended; -1 if it never did.
int FrameOfResume(RoutineAwait wait, float timeScale, int frames = 40) {
  World world;
  world.SetTimeScale(timeScale);
  Journal journal;
  Host& host = world.Create("Host").Add<Host>();
  host.StartRoutine(NoteAround(&journal, std::move(wait)));
  for (int frame = 0; frame <= frames; ++frame) {
    // Looked at before the frame runs, so the result is the number of frames completed: a wait for
    // the next frame gives 1, and 0 would mean that it did not wait at all.
    if (journal.size() == 2) return frame;
    world.Frame(0.1f);
  }
  return -1;
}

TEST(Routine, WaitsEndOnTheirOwnClock) {
  struct Case {
    const char* Name;
    RoutineAwait Wait;
    float TimeScale;
    int Frame;
  };
  bool flag = false;
  std::vector<Case> cases;
  cases.push_back({"game seconds", Seconds(1.0f), 1.0f, 10});
  // Half speed turns each 0.1 s frame into 0.05 s of game time, so one second takes 20 frames.
  // Real seconds ignore the scale, which is why they also end while the game is paused.
  cases.push_back({"game seconds, slowed", Seconds(1.0f), 0.5f, 20});
  cases.push_back({"game seconds, paused", Seconds(0.1f), 0.0f, -1});
  cases.push_back({"real seconds, slowed", RealSeconds(1.0f), 0.5f, 10});
  cases.push_back({"real seconds, paused", RealSeconds(0.5f), 0.0f, 5});
  cases.push_back({"next frame", NextFrame(), 1.0f, 1});
  cases.push_back({"until, never", Until([&flag] { return flag; }), 1.0f, -1});
  // The condition is false from the start, yet the wait still costs one frame.
  cases.push_back({"while, never held", While([] { return false; }), 1.0f, 1});
  // Not const, because the wait is moved out of the case into the routine.
  for (Case& test : cases) {
    EXPECT_EQ(FrameOfResume(std::move(test.Wait), test.TimeScale), test.Frame) << test.Name;
  }
}

TEST(Routine, StepsRunInTheirStagesAndTheFirstAtOnce) {
  World world;
  Journal journal;
  Host& host = world.Create("Host").Add<Host>(&journal);
  world.Frame(0.1f);
  journal.clear();
  host.StartRoutine(NoteAround(&journal, NextFrame()));
  EXPECT_EQ(journal, (Journal{"before"}));
  world.Frame(0.1f);
  host.StartRoutine(NoteAround(&journal, EndOfFrame()));
  world.Frame(0.1f);
  // The first routine goes on between Update and LateUpdate, the one that waits for the end of the
  // frame after LateUpdate. The second "before" stands between the two frames, as its routine was
  // started there.
  EXPECT_EQ(journal, (Journal{"before", "Update", "after", "LateUpdate", "before", "Update", "LateUpdate", "after"}));
}

TEST(Routine, EndsOnDeactivationButNotOnDisable) {
  World world;
  SceneObject& object = world.Create("Host");
  Host& host = object.Add<Host>();
  int frames = 0;
  const RoutineHandle counting = host.StartRoutine(CountFrames(&frames));
  world.Frame(0.1f);
  host.SetEnabled(false);
  world.Frame(0.1f);
  EXPECT_EQ(frames, 2);
  EXPECT_TRUE(host.IsRunning(counting));
  // Switching the object off ends the routine at once, and switching it on again before the next
  // frame does not bring it back.
  object.SetActive(false);
  object.SetActive(true);
  world.Frame(0.1f);
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(host.IsRunning(counting));
}

TEST(Routine, EndsWithItsComponentAndInnerRoutinesWithIt) {
  World world;
  SceneObject& object = world.Create("Host");
  Host& host = object.Add<Host>();
  int frames = 0;
  // The counter is a parameter, not a capture: captures stay in the lambda object and are not
  // copied into the coroutine's frame.
  auto outer = [](int* counter) -> Routine { co_await CountFrames(counter); };
  host.StartRoutine(outer(&frames));
  world.Frame(0.1f);
  world.Destroy(host);
  world.Frame(0.1f);  // destroyed at the end of this frame: no step in it
  world.Frame(0.1f);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(world.Routines().Count(host), 0);
}

/// Destroys its own object, or stops itself, in the middle of a step.
class SelfEnding : public Component {
 public:
  bool Reached = false;
  Routine DestroyOwnObject() {
    co_await NextFrame();
    GetWorld().Destroy(Object());
    // The component is destroyed while its own routine is in the middle of a step. Going on past
    // the next wait would write Reached into freed memory.
    GetWorld().FlushDestruction();  // as harsh as it gets: the object is gone before the next wait
    co_await NextFrame();
    Reached = true;
  }
  Routine DeactivateOwnObject() {
    co_await NextFrame();
    Object().SetActive(false);
    Object().SetActive(true);
    co_await NextFrame();
    Reached = true;
  }
  Routine StopSelf() {
    co_await NextFrame();
    StopRoutine(_self);
    co_await NextFrame();
    Reached = true;
  }
  // The routine runs to its first wait before the handle is stored in _self. StopSelf therefore
  // has to wait a frame before it uses the handle.
  void Run(Routine routine) { _self = StartRoutine(std::move(routine)); }

 private:
  RoutineHandle _self;
};

TEST(Routine, MayEndItselfMidStep) {
  // DestroyOwnObject is not in this list because its component is gone afterwards and Reached
  // could not be read. It is checked below through a handle, which turns false once its target is
  // destroyed.
  for (Routine (SelfEnding::*way)() : {&SelfEnding::StopSelf, &SelfEnding::DeactivateOwnObject}) {
    World world;
    SelfEnding& ender = world.Create("Ender").Add<SelfEnding>();
    ender.Run((ender.*way)());
    for (int i = 0; i < 3; ++i) world.Frame(0.1f);
    EXPECT_FALSE(ender.Reached);
    EXPECT_EQ(world.Routines().Count(ender), 0);
  }
  World world;
  Handle<SelfEnding> destroyer = &world.Create("Destroyer").Add<SelfEnding>();
  destroyer->Run(destroyer->DestroyOwnObject());
  for (int i = 0; i < 3; ++i) world.Frame(0.1f);
  EXPECT_FALSE(destroyer);  // and the sanitizers see no use after free
}

TEST(Routine, AwaitsAnotherToItsEnd) {
  World world;
  Host& host = world.Create("Host").Add<Host>();
  Journal journal;
  auto inner = [](Journal* out) -> Routine {
    out->push_back("inner");
    co_await Seconds(0.25f);
    out->push_back("inner done");
  };
  // The captured inner lives in this lambda object, not in the coroutine's frame, and is used
  // again after a wait. The lambda must therefore outlive the routine, so it is a named local and
  // not a temporary passed to StartRoutine.
  auto outer = [inner](Journal* out) -> Routine {
    co_await inner(out);
    out->push_back("outer");
    co_await inner(out);  // a second inner one that ends before the outer goes on
  };
  host.StartRoutine(outer(&journal));
  world.Frame(0.1f);
  world.Frame(0.1f);
  EXPECT_EQ(journal, (Journal{"inner"}));
  // 0.25 s is over in the third frame, at 0.3 s. In that same frame the outer routine goes on and
  // starts the second inner one up to its wait.
  world.Frame(0.1f);
  EXPECT_EQ(journal, (Journal{"inner", "inner done", "outer", "inner"}));
  for (int i = 0; i < 3; ++i) world.Frame(0.1f);
  EXPECT_EQ(journal.back(), "inner done");
  EXPECT_EQ(world.Routines().Count(host), 0);
}

/// A chain of service calls that stops at the first failure.
Routine Chain(Pending<int> first, Pending<int> second, std::vector<int>* got) {
  for (Pending<int>* step : {&first, &second}) {
    const Outcome<int> answer = co_await *step;
    // A failed outcome tests as false and has no value to read, so the chain has to end before
    // Value().
    if (!answer) co_return;
    got->push_back(answer.Value());
  }
}

TEST(Routine, AwaitsAnswersAndStopsOnAFailedOne) {
  World world;
  Host& host = world.Create("Host").Add<Host>();
  Pending<int> first;
  Pending<int> second;
  std::vector<int> got;
  // The chain gets copies of both. Resolving the ones held here still reaches it, as copies share
  // one answer.
  host.StartRoutine(Chain(first, second, &got));
  world.Frame(0.1f);
  first.Resolve(4);
  EXPECT_TRUE(got.empty());  // resumes in the Routines stage, not inside the service's call
  world.Frame(0.1f);
  second.Fail("no network");
  world.Frame(0.1f);
  EXPECT_EQ(got, (std::vector<int>{4}));
  EXPECT_EQ(world.Routines().Count(host), 0);

  std::vector<int> immediate;
  host.StartRoutine(Chain(Pending<int>::Resolved(1), Pending<int>::Resolved(2), &immediate));
  // Answers that are already there do not suspend the routine: both are taken inside StartRoutine,
  // with no frame run.
  EXPECT_EQ(immediate, (std::vector<int>{1, 2}));
}

TEST(Routine, ACallBackNeverReachesADestroyedComponent) {
  World world;
  Host& host = world.Create("Host").Add<Host>();
  Pending<int> answer;
  int calls = 0;
  answer.Then(host, [&calls](const Outcome<int>&) { ++calls; });
  world.Destroy(host.Object());
  // No frame has passed since Destroy, so being marked for destruction is enough to silence the
  // call back.
  answer.Resolve(1);  // the component is being destroyed
  world.Frame(0.1f);
  Pending<int> later;
  later.Then(world.Create("Other").Add<Host>(), [&calls](const Outcome<int>& outcome) { calls += outcome.Value(); });
  later.Resolve(5);
  // Exactly 5 also shows that the first call back added nothing. This one ran inside Resolve,
  // without waiting for a frame.
  EXPECT_EQ(calls, 5);
}

}  // namespace
}  // namespace Gearvolt
