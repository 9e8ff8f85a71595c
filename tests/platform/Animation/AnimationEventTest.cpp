/*
 * Checks when animation events fire, in what order, with which arguments, and what happens when a
 * handler destroys the object or disables the animator in the middle of an update. Each test
 * builds a clip and a controller, hands them to Animate, steps the world by hand and compares what
 * the fixture's recorder or a local counter has seen. Animate gives the recorder its state names
 * before it adds the animator, so even the first enter notice can be read back as a name.
 */
#include "AnimationFixture.h"

namespace Gearvolt {
namespace {

// One row of the table below. The expected counts follow from the clip time covered, Step * Frames
// * StateSpeed * AnimatorSpeed: 0.1 * 8 * 3 = 2.4 passes cross the start at 0, 1 and 2, the middle
// at 0.5 and 1.5, and the end at 1 and 2, giving 3, 2, 2.
struct EventTiming {
  const char* Case;
  bool Loop;
  float StateSpeed;
  float AnimatorSpeed;
  float Step;
  int Frames;
  int ReplayAfterFrame;  // plays the state again from its start after that frame; 0 never
  int Starts, Middles, Ends;
};

// A one-second clip with events at its start, its middle and its very end.
const EventTiming Timings[] = {
    {"small steps", false, 1, 1, 0.1f, 15, 0, 1, 1, 1},
    {"one step over the whole clip", false, 1, 1, 5.0f, 1, 0, 1, 1, 1},
    {"odd steps that straddle each event", false, 1, 1, 0.3f, 5, 0, 1, 1, 1},
    {"looping in small steps", true, 1, 1, 0.1f, 24, 0, 3, 2, 2},
    {"looping over two wraps in one step", true, 1, 1, 2.45f, 1, 0, 3, 2, 2},
    {"state speed 3", false, 3, 1, 0.1f, 5, 0, 1, 1, 1},
    {"animator speed 3, looping", true, 1, 3, 0.1f, 8, 0, 3, 2, 2},
    {"played from its start again", false, 1, 1, 0.1f, 20, 7, 2, 2, 1},
    {"played again after its end", false, 1, 1, 0.1f, 30, 12, 2, 2, 2},
    {"looping, played again mid-pass", true, 1, 1, 0.1f, 13, 7, 2, 2, 0},
};

class EventTimingTest : public AnimationTest, public ::testing::WithParamInterface<EventTiming> {};

TEST_P(EventTimingTest, EachEventFiresOncePerPass) {
  const EventTiming& c = GetParam();
  auto clip = AnimationClip("Clip", 1.0f, c.Loop).Event(0.0f, "Start").Event(0.5f, "Middle").Event(1.0f, "End");
  Animator& animator = Animate(AnimatorController::Build().State("Clip", clip, c.StateSpeed).Make(), {"Clip"});
  animator.SetSpeed(c.AnimatorSpeed);
  for (int frame = 1; frame <= c.Frames; ++frame) {
    world.Frame(c.Step);
    world.Frame(0.0f);  // a frame that takes no time fires nothing
    // A replay drops the rest of the pass. In the row that replays after frame 7 of 20, the first
    // pass stops at 0.7, past its middle but short of its end, and the 13 frames left play one
    // full pass: 2 starts, 2 middles, 1 end.
    if (frame == c.ReplayAfterFrame) animator.Play("Clip");
  }
  EXPECT_EQ(recorder.Count["Start"], c.Starts);
  EXPECT_EQ(recorder.Count["Middle"], c.Middles);
  EXPECT_EQ(recorder.Count["End"], c.Ends);
}

INSTANTIATE_TEST_SUITE_P(Timings, EventTimingTest, ::testing::ValuesIn(Timings), [](const auto& timing) {
  std::string name = timing.param.Case;
  // GoogleTest allows only letters, digits and underscores in these names, so "state speed 3"
  // becomes "state_speed_3". Two cases must not become equal this way.
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

TEST_F(AnimationTest, AnEventAtTheEndFiresBeforeTheStateChanges) {
  auto controller = AnimatorController::Build()
                        .State("Attack", AnimationClip("Swing", 0.5f).Event(0.5f, "Done"))
                        .State("Idle", AnimationClip("Rest", 1.0f, true))
                        .Transition("Attack", "Idle")
                        .ExitTime(1.0f)
                        .Make();
  Animator& animator = Animate(controller, {"Attack", "Idle"});
  animator.StateEnded.Add(this, 1, [this](int, const AnimatorStateInfo&) { recorder.Log.emplace_back("raised"); });
  // The third step goes from 0.4 to 0.6, over the clip's end at 0.5, so everything after "enter
  // Attack" is logged within that one frame. The receiver hears of the end before the StateEnded
  // listener does.
  Run(0.2f, 3);
  const std::vector<std::string> expected{"enter Attack", "Done", "end Attack", "raised", "exit Attack", "enter Idle"};
  EXPECT_EQ(recorder.Log, expected);
}

TEST_F(AnimationTest, EventsCarryTheirArgumentsToNamedHandlersAndReceivers) {
  auto clip = AnimationClip("Clip", 1.0f)
                  .Event(0.1f, "Sound", 2)
                  .Event(0.2f, "Flash", 0.75f)
                  .Event(0.3f, "Say", std::string("boom"));
  Animator& animator = Animate(AnimatorController::Build().State("Clip", clip).Make(), {"Clip"});
  std::vector<std::string> heard;
  animator.On("Sound", [&](const AnimationEvent& e) { heard.push_back("sound " + std::to_string(e.Int)); });
  animator.On("Flash", [&](const AnimationEvent& e) { heard.push_back("flash " + std::to_string(e.Float)); });
  recorder.Then = [&](const AnimationEvent& e) {
    if (e.Name == "Say") heard.push_back("say " + std::string(e.String));
    EXPECT_TRUE(e.StateHash == Animator::Hash("Clip"));
  };
  // One step crosses all three events, so this also checks that they fire in the order of their
  // times. The log below holds Sound and Flash too: a named handler does not keep an event from
  // the receiver.
  Run(0.5f, 1);
  const std::vector<std::string> expected{"sound 2", "flash 0.750000", "say boom"};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(recorder.Log, (std::vector<std::string>{"enter Clip", "Sound", "Flash", "Say"}));
}

TEST_F(AnimationTest, AHandlerThatDestroysItsObjectEndsTheUpdateSafely) {
  auto clip = AnimationClip("Clip", 1.0f, true)
                  .Event(0.2f, "Boom")
                  .Event(0.6f, "After")
                  .Position("Arm", {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}});
  Animator& animator = Animate(AnimatorController::Build().State("Clip", clip).Make(), {"Clip"});
  Handle<SceneObject> alive(model);
  int booms = 0;
  int heard = 0;  // the recorder itself dies with the object
  // Counts every event the receiver is given, Boom included. Expecting 0 therefore also means that
  // the named handler runs first and that the receiver is not told of the event that destroyed its
  // object.
  recorder.Then = [&](const AnimationEvent&) { ++heard; };
  animator.On("After", [&](const AnimationEvent&) { ++heard; });
  animator.On("Boom", [&](const AnimationEvent&) {
    ++booms;
    world.Destroy(model);
  });
  world.Frame(3.0f);  // steps over every event of three passes in one frame
  EXPECT_FALSE(alive);
  EXPECT_EQ(booms, 1);
  EXPECT_EQ(heard, 0);  // nothing more is heard from a dying object
  // A further frame has to run without the destroyed animator. From the Boom on, model, arm,
  // recorder and animator must not be used here; only the handle and the locals may be.
  world.Frame(1.0f);
}

TEST_F(AnimationTest, AHandlerThatDisablesTheAnimatorLeavesThePoseWhereItWas) {
  auto clip = AnimationClip("Clip", 1.0f).Event(0.55f, "Stop").Position("Arm", {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}});
  Animator& animator = Animate(AnimatorController::Build().State("Clip", clip).Make(), {"Clip"});
  animator.On("Stop", [&](const AnimationEvent&) { animator.SetEnabled(false); });
  // Five steps reach 0.5, just short of the event at 0.55, with the arm halfway to 10.
  Run(0.1f, 5);
  EXPECT_NEAR(ArmPosition().x, 5.0f, 1e-3f);
  Run(0.1f, 5);  // the event disables it mid-update: the arm keeps the last pose it was given
  EXPECT_NEAR(ArmPosition().x, 5.0f, 1e-3f);
  // The step that fired the event still counts in full, from 0.5 to 0.6, though its pose was not
  // written. The four frames after it add nothing.
  EXPECT_NEAR(animator.CurrentState().NormalizedTime, 0.6f, 1e-3f);
  animator.SetEnabled(true);
  // Time goes on from 0.6 to 0.7, hence 7; had the disabled frames counted, the arm would be at
  // 10.
  Run(0.1f, 1);
  EXPECT_NEAR(ArmPosition().x, 7.0f, 1e-3f);
}

}  // namespace
}  // namespace Gearvolt
