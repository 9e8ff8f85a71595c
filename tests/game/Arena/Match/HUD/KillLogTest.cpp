/*
 * Checks the kill feed from the event that reports a kill to the line that fades away. A fixture
 * builds a small world with one KillLogManager, which makes each line from a template and hangs it
 * under Anchor, so counting Anchor's children counts the living lines. Tests reach the feed
 * through KillLogManager::Instance or by raising ServerGameplayData::OnKillLogged, then step the
 * world by hand to move the lines' clocks. They cover colours, lifetimes, fading, deaths without a
 * killer and a second feed.
 */
#include "game/Arena/Match/HUD/KillLog.h"

#include <gtest/gtest.h>

#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "platform/Ui/RectTransform.h"

namespace Gearvolt {
namespace {

const Color Green = Color::Hex(0x3DDC84), Blue = Color::Hex(0x3FA9FF), Red = Color::Hex(0xFF4D5E);

/// A feed whose lines live 1 s and fade for 0.5 s.
class KillLogTest : public ::testing::Test {
 protected:
  KillLogTest() {
    Anchor = &_world.Create("KillFeed");
    _world.Create("Feed").Add<KillLogManager>(*Anchor, [](SceneObject& line) {
      line.Add<CanvasGroup>();
      // The killer's object is made before the victim's, and KillerOf and DeadOf find them by that
      // order, as children 0 and 1. Anything put in front of them here would break both.
      SceneObject& killer = line.GetWorld().Create("Killer", &line.GetTransform());
      Label& killerName = killer.Add<Label>();
      Label& deadName = line.GetWorld().Create("Dead", &line.GetTransform()).Add<Label>();
      line.Add<KillLog>(KillLogDesign{._txtKillerName = killerName,
                                      ._txtDeadName = deadName,
                                      ._killerPart = killer,
                                      ._lifeTime = 1.0f,
                                      ._fadeDuration = 0.5f,
                                      ._colorLocalPlayer = Green,
                                      ._colorTeammate = Blue,
                                      ._colorEnemy = Red});
    });
  }

  [[nodiscard]] std::size_t Lines() const { return Anchor->GetTransform().Children().size(); }
  static Label& KillerOf(KillLog& log) { return *log.Object().GetTransform().Children()[0]->Object().Get<Label>(); }
  static Label& DeadOf(KillLog& log) { return *log.Object().GetTransform().Children()[1]->Object().Get<Label>(); }
  void Run(float seconds) {
    // The small margin absorbs the rounding error that builds up in t, so 0.5 s gives 10 frames
    // and not 11.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) _world.Frame(0.05f);
  }

  World _world;
  SceneObject* Anchor = nullptr;
};

TEST_F(KillLogTest, NamesAreColouredByHowEachRobotStandsToTheLocalPlayer) {
  using R = KillRelationShip;
  struct Case {
    R Killer, Dead;
    Color KillerColor, DeadColor;
  };
  const Case cases[] = {
      {R::LocalPlayer, R::Enemy, Green, Red},      // the host kills a bot of the other side
      {R::LocalPlayer, R::Teammate, Green, Blue},  // ... or one of its own
      {R::Enemy, R::LocalPlayer, Red, Green},
      {R::Teammate, R::Enemy, Blue, Red},
  };
  for (const Case& c : cases) {
    KillLog* log = KillLogManager::Instance->SpawnKillLog({c.Killer, c.Dead, "Zoe", "Bolt"});
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(KillerOf(*log).Text, "Zoe");
    EXPECT_EQ(KillerOf(*log).Tint, c.KillerColor);
    EXPECT_EQ(DeadOf(*log).Text, "Bolt");
    EXPECT_EQ(DeadOf(*log).Tint, c.DeadColor);
  }
}

// The first line starts at 0 and ends at 1.5 s, the second starts at 0.6 and ends at 2.1. The
// checks fall at 1.2 s with both alive, at 1.7 with one, and at 2.4 with none.
TEST_F(KillLogTest, LinesLiveSideBySideEachOnItsOwnClock) {
  KillLogManager::Instance->SpawnKillLog({KillRelationShip::LocalPlayer, KillRelationShip::Enemy, "Zoe", "Bolt"});
  Run(0.6f);
  KillLogManager::Instance->SpawnKillLog({KillRelationShip::Enemy, KillRelationShip::Enemy, "Rust", "Nut"});
  Run(0.6f);
  EXPECT_EQ(Lines(), 2u);
  Run(0.5f);  // the first has lived its 1.5 s
  ASSERT_EQ(Lines(), 1u);
  EXPECT_EQ(DeadOf(*Anchor->GetTransform().Children()[0]->Object().Get<KillLog>()).Text, "Nut");
  Run(0.7f);
  EXPECT_EQ(Lines(), 0u);
}

TEST_F(KillLogTest, ALineFadesInAndOut) {
  KillLog* log = KillLogManager::Instance->SpawnKillLog({KillRelationShip::Enemy, KillRelationShip::Enemy, "A", "B"});
  CanvasGroup& group = *log->Get<CanvasGroup>();
  // Read before any frame has run: a line must start out clear, or it would flash at full strength
  // before fading in.
  EXPECT_EQ(group.Alpha, 0.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(group.Alpha, 1.0f);
  // 1.25 s in all, halfway through the fade that runs from 1.0 to 1.5 s, so the value must lie
  // strictly between the ends.
  Run(0.75f);
  EXPECT_GT(group.Alpha, 0.0f);
  EXPECT_LT(group.Alpha, 1.0f);
}

TEST_F(KillLogTest, ADeathWithoutAKillerShowsTheVictimAlone) {
  KillLog* log =
      KillLogManager::Instance->SpawnKillLog({KillRelationShip::LocalPlayer, KillRelationShip::Enemy, "", "Bolt"});
  ASSERT_NE(log, nullptr);
  EXPECT_FALSE(KillerOf(*log).Object().ActiveSelf()) << "no empty name in the killer's colour";
  EXPECT_EQ(DeadOf(*log).Text, "Bolt");
  EXPECT_EQ(DeadOf(*log).Tint, Red);

  // A line with a killer follows one without, to show that hiding the name touched that one line
  // and not the lines made after it.
  log = KillLogManager::Instance->SpawnKillLog({KillRelationShip::LocalPlayer, KillRelationShip::Enemy, "Zoe", "Bolt"});
  EXPECT_TRUE(KillerOf(*log).Object().ActiveSelf());
}

TEST_F(KillLogTest, EveryKillThatTheMatchCountsMakesALine) {
  // Raises the event instead of calling SpawnKillLog, so this fails if the feed does not listen to
  // the match.
  ServerGameplayData::OnKillLogged.Raise(
      KillLogEntry{KillRelationShip::Teammate, KillRelationShip::Enemy, "Bolt", "Rusty"});
  ASSERT_EQ(Lines(), 1u);
  KillLog& log = *Anchor->GetTransform().Children()[0]->Object().Get<KillLog>();
  EXPECT_EQ(KillerOf(log).Tint, Blue);
  EXPECT_EQ(DeadOf(log).Text, "Rusty");
}

TEST_F(KillLogTest, TheFirstFeedKeepsTheInstance) {
  KillLogManager* first = KillLogManager::Instance.Get();
  // The second feed shares the first one's anchor, so if it answered the event as well, its line
  // would be counted too.
  _world.Create("SecondFeed").Add<KillLogManager>(*Anchor, Template{});
  EXPECT_EQ(KillLogManager::Instance.Get(), first);
  ServerGameplayData::OnKillLogged.Raise(KillLogEntry{});
  EXPECT_EQ(Lines(), 1u) << "only the first feed answers";
}

}  // namespace
}  // namespace Gearvolt
