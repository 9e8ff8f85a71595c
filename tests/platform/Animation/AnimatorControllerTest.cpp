/*
 * Checks the name hash, the rules by which an animator changes state, and the errors the
 * controller builder raises. The transition tests share one controller with four states: they set
 * parameters, step the world by tenths of a second and look at the current state, since a
 * parameter only takes effect in a later frame. Play is the exception and acts at once.
 */
#include <algorithm>

#include "AnimationFixture.h"

namespace Gearvolt {
namespace {

// Compares with fixed numbers rather than with a second call, so a change to the algorithm cannot
// go unnoticed.
TEST(AnimationHash, IsTheSameInEveryBuild) {
  // FNV-1a, 32 bits: the published values for these inputs.
  static_assert(AnimationHash("") == static_cast<int>(2166136261u));
  // The hash is kept as an int, so published values with the top bit set, like these, turn
  // negative in the cast.
  EXPECT_EQ(AnimationHash("a"), static_cast<int>(0xe40c292cu));
  EXPECT_EQ(AnimationHash("foobar"), static_cast<int>(0xbf9cf968u));
  EXPECT_NE(Animator::Hash("Attack_Hold"), Animator::Hash("Attack_Release"));
}

/// Idle loops; a bool starts the attack, which returns once it has played and the bool is off;
/// a trigger at the middle of an idle pass flinches.
class Transitions : public AnimationTest {
 protected:
  // ExitTime, When and WhenNot apply to the Transition or FromAny before them, and all that are
  // given must hold together. Exit times are fractions of the state's clip, so moving a line here
  // changes which transition it guards.
  Animator& animator = Animate(AnimatorController::Build()
                                   .Bool("IsAttacking")
                                   .Trigger("Hit")
                                   .Float("Power", 0.0f)
                                   .State("Idle", AnimationClip("Idle", 1.0f, true))
                                   .State("Attack", AnimationClip("Swing", 0.5f))
                                   .State("Flinch", AnimationClip("Flinch", 0.2f))
                                   .State("Stagger", AnimationClip("Stagger", 0.4f))
                                   .Transition("Idle", "Attack")
                                   .When("IsAttacking")
                                   .Transition("Attack", "Idle")
                                   .ExitTime(1.0f)
                                   .WhenNot("IsAttacking")
                                   .Transition("Idle", "Flinch")
                                   .ExitTime(0.5f)
                                   .When("Hit")
                                   .Transition("Flinch", "Idle")
                                   .ExitTime(1.0f)
                                   .FromAny("Stagger")
                                   .When("Power", Condition::Greater, 0.5f)
                                   .Transition("Stagger", "Idle")
                                   .ExitTime(1.0f)
                                   .Make(),
                               {"Idle", "Attack", "Flinch", "Stagger"});

  [[nodiscard]] bool In(const char* state) const { return animator.CurrentState().IsName(state); }
};

TEST_F(Transitions, ABoolLeavesAtOnceAndTheWayBackWaitsForTheExitTimeAndTheBool) {
  world.Frame(0.1f);
  animator.SetBool("IsAttacking", true);
  world.Frame(0.1f);
  EXPECT_TRUE(In("Attack"));
  Run(0.1f, 8);  // long past the end: the bool holds it
  EXPECT_TRUE(In("Attack"));
  // A state that does not loop goes on counting past 1 while it holds its end. The exit time has
  // therefore long been reached, and a single frame is enough once the bool is off.
  EXPECT_GT(animator.CurrentState().NormalizedTime, 1.0f);
  // Set by hash here and by name above; both reach the same parameter.
  animator.SetBool(Animator::Hash("IsAttacking"), false);
  world.Frame(0.1f);
  EXPECT_TRUE(In("Idle"));
}

TEST_F(Transitions, ATriggerWaitsForTheExitTimeOfTheNextPassAndIsTakenOnce) {
  Run(0.1f, 6);  // past the middle of the first idle pass
  animator.SetTrigger("Hit");
  // Goes from 0.6 to 1.4. In a looping state the exit time is a moment in each pass, so having
  // passed 0.5 earlier does not count.
  Run(0.1f, 8);
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(animator.GetBool("Hit"));
  world.Frame(0.1f);  // 1.5: the middle of the second pass
  EXPECT_TRUE(In("Flinch"));
  // GetBool reads a trigger as on until a transition takes it, and taking it switches it off.
  EXPECT_FALSE(animator.GetBool("Hit"));
  Run(0.1f, 5);
  EXPECT_TRUE(In("Idle"));  // and not back into a flinch
  animator.SetTrigger("Hit");
  animator.ResetTrigger("Hit");
  // 1.2 seconds, longer than a whole idle pass, so the exit time of the flinch comes round with
  // the trigger withdrawn.
  Run(0.1f, 12);
  EXPECT_TRUE(In("Idle"));
}

TEST_F(Transitions, AnyStateLeavesEveryStateButItselfAndPlayRestartsARunningState) {
  world.Frame(0.1f);
  animator.SetFloat("Power", 1.0f);
  world.Frame(0.1f);
  EXPECT_TRUE(In("Stagger"));
  Run(0.1f, 2);
  EXPECT_TRUE(In("Stagger"));  // not re-entered while the condition holds
  // Two steps of 0.1 in a 0.4-second clip. The frame that entered the state added no time to it.
  EXPECT_NEAR(animator.CurrentState().NormalizedTime, 0.5f, 1e-4f);
  animator.SetFloat("Power", 0.0f);
  animator.Play("Stagger");
  EXPECT_FLOAT_EQ(animator.CurrentState().NormalizedTime, 0.0f);
  animator.SetSpeed(2.0f);
  // Length is given in real seconds: 0.4 at double speed lasts 0.2.
  EXPECT_FLOAT_EQ(animator.CurrentState().Length, 0.2f);
  // An unknown name is ignored and leaves the running state alone.
  animator.Play("Nowhere");
  EXPECT_TRUE(In("Stagger"));
  const auto& log = recorder.Log;
  // Entered once by the transition and once by Play, which leaves the state and enters it again.
  // The second stay is still running, so there is just one exit.
  EXPECT_EQ(std::count(log.begin(), log.end(), "enter Stagger"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit Stagger"), 1);
}

TEST(AnimatorControllerBuilder, NamesThatDoNotExistAreRefused) {
  auto clip = AnimationClip("Clip", 1.0f);
  EXPECT_THROW(AnimatorController::Build().State("A", clip).Transition("A", "B").Make(), std::invalid_argument);
  // A to A is a valid transition, so only the missing parameter can be the cause.
  EXPECT_THROW(AnimatorController::Build().State("A", clip).Transition("A", "A").When("Missing").Make(),
               std::invalid_argument);
  // No transition exists yet for the exit time to apply to, so this throws without waiting for
  // Make.
  EXPECT_THROW(AnimatorController::Build().ExitTime(1.0f), std::logic_error);
}

}  // namespace
}  // namespace Gearvolt
