/*
 * Tests three parts of the match HUD: the kill streak badge, the scoreboard and the floating
 * numbers in the world. The badge and the scoreboard are driven through the global event hubs, and
 * the tests then read labels, colours and active flags. The floating numbers are spawned by direct
 * calls and watched while frames run. Each test builds its own small world, and the two fixtures
 * keep raw pointers to the objects they put in it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Arena/Match/HUD/GlobalWorldCanvasManager.h"
#include "game/Arena/Match/HUD/ScoreboardUIManager.h"
#include "game/Arena/Match/HUD/UI_HUDManager.h"
#include "game/Arena/Match/Result/GameEndPrizeManager.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

// Six different values, so a face that equals one of them cannot be mistaken for another.
const Color Default = Color::Hex(0x22305A), Kill3 = Color::Hex(0x3FA9FF), Kill5 = Color::Hex(0x3DDC84),
            Kill9 = Color::Hex(0xFFC933), Kill13 = Color::Hex(0xFF8A33), Kill16 = Color::Hex(0xFF4D5E);

class StreakBadgeTest : public ::testing::Test {
 protected:
  StreakBadgeTest() {
    Badge = &_world.Create("Badge");
    Streak = &_world.Create("Streak").Add<Label>();
    Head = &_world.Create("Head").Add<Image>();
    Hud = &_world.Create("Hud").Add<UI_HUDManager>(HudParts{.KillCountView2 = Streak,
                                                            .KillViewer = Badge,
                                                            .ColorDefault = Default,
                                                            .ColorKill3 = Kill3,
                                                            .ColorKill5 = Kill5,
                                                            .ColorKill9 = Kill9,
                                                            .ColorKill13 = Kill13,
                                                            .ColorKill16 = Kill16,
                                                            .KillHeadImg = Head});
    // Keeps each announced streak in order, so a missed or repeated announcement shows up as a
    // wrong list.
    Hud->KillStreakRaised.Add(this, 1, [this](int streak) { Raised.push_back(streak); });
  }

  // Owns the objects that the pointers below refer to, so they are valid for as long as the
  // fixture lives.
  World _world;
  SceneObject* Badge = nullptr;
  Label* Streak = nullptr;
  Image* Head = nullptr;
  UI_HUDManager* Hud = nullptr;
  std::vector<int> Raised;
};

TEST_F(StreakBadgeTest, TheBadgeChangesColourAtSetStreaksAndKeepsItBetween) {
  EXPECT_FALSE(Badge->ActiveSelf()) << "hidden until the first kill";
  // Indexed by kill - 1. The face changes at streaks 1, 3, 5, 7 and 9 and stays the same at the
  // even ones: streak 4 reads entry 3, which is still Kill5.
  const Color expected[] = {Kill3, Kill3, Kill5, Kill5, Kill9, Kill9, Kill13, Kill13, Kill16, Kill16};
  for (int kill = 1; kill <= 10; ++kill) {
    GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);
    EXPECT_EQ(Head->Look.Face, expected[kill - 1]) << "streak " << kill;
    EXPECT_EQ(Streak->Text, std::to_string(kill));
    EXPECT_TRUE(Badge->ActiveSelf());
  }
  EXPECT_EQ(Raised, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(StreakBadgeTest, ADeathOrTheEndOfTheMatchEndsTheStreak) {
  // Both events run in the same world, so the second round also shows that a streak can be built
  // up again after a reset.
  for (Event<>* end : {&GameplayEvents::OnLocalPlayerDead, &GameEvents::OnGameOver}) {
    GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);
    GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);
    end->Raise();
    EXPECT_EQ(Hud->KillStreak(), 0);
    EXPECT_FALSE(Badge->ActiveSelf());
    EXPECT_EQ(Head->Look.Face, Default);
    EXPECT_EQ(Streak->Text, "0");
  }
}

TEST_F(StreakBadgeTest, TheBadgeShakesAndSettlesAtItsScale) {
  GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);
  _world.Frame(0.1f);
  // One frame into the shake the scale must be off its rest value, or the check at the end would
  // also pass for a badge that never moved.
  EXPECT_NE(Badge->GetTransform().LocalScale(), Vector3(1.0f));
  GameplayEvents::OnLocalPlayerKillSomeone.Raise(nullptr);  // a new shake replaces the old one
  // 30 frames of 0.05 s give 1.5 s for the shake to end. The second kill came while the badge was
  // still out of scale, so the exact 1 shows that the new shake did not take that passing scale as
  // the one to return to.
  for (int i = 0; i < 30; ++i) _world.Frame(0.05f);
  EXPECT_EQ(Badge->GetTransform().LocalScale(), Vector3(1.0f));
}

TEST(ScoreboardTest, TheClockReadsMinutesAndSecondsWithLeadingZeros) {
  struct Case {
    int Minutes, Seconds;
    const char* Text;
  };
  // Each part is padded to two digits and set off from the colon by spaces. Ten minutes already
  // has two digits and gets no extra zero.
  for (const Case& c : {Case{0, 0, "00 : 00"}, Case{3, 0, "03 : 00"}, Case{2, 5, "02 : 05"}, Case{10, 0, "10 : 00"},
                        Case{9, 59, "09 : 59"}}) {
    EXPECT_EQ(ScoreboardUIManager::ClockText(c.Minutes, c.Seconds), c.Text);
  }
}

TEST(ScoreboardTest, ScoresFollowTheirEventsAndTeamPanelsShowOnlyInTeamMatches) {
  World world;
  Label& allied = world.Create("Allied").Add<Label>();
  Label& clock = world.Create("Clock").Add<Label>();
  SceneObject& panel = world.Create("Panel");
  SceneObject& alliedPanel = world.Create("AlliedPanel");
  // The scoreboard asks for the mode through a lambda that refers to this variable, so the test
  // can change it between two starts.
  GameMode mode = GameMode::FFA;
  world.Create("Scoreboard")
      .Add<ScoreboardUIManager>(ScoreboardParts{.AlliedTeamScore = allied,
                                                .RoundCountdown = clock,
                                                .GlobalScoreboardPanel = panel,
                                                .AlliedTeamPanel = alliedPanel,
                                                .Mode = [&mode] { return mode; }});
  // Off before the first start, so the free-for-all check shows that the start does not turn it
  // on. The team match has to do that.
  alliedPanel.SetActive(false);
  world.Frame(0.02f);
  // No event has been raised so far: these are the texts the scoreboard shows by itself.
  EXPECT_EQ(clock.Text, "03 : 00");
  EXPECT_EQ(allied.Text, "0");
  GameplayEvents::OnAlliedTeamScoreChanged.Raise(4);
  GameplayEvents::OnRoundCountdownChanged.Raise(1, 7);
  EXPECT_EQ(allied.Text, "4");
  EXPECT_EQ(clock.Text, "01 : 07");
  GameEvents::OnGameStarted.Raise();
  EXPECT_FALSE(alliedPanel.ActiveSelf());
  mode = GameMode::TeamDeathmatch;
  GameEvents::OnGameStarted.Raise();
  EXPECT_TRUE(alliedPanel.ActiveSelf());
  GameEvents::OnGameOver.Raise();
  EXPECT_FALSE(alliedPanel.ActiveSelf());
  EXPECT_FALSE(panel.ActiveSelf());
}

/// Floating numbers from plain label templates.
class WorldTextTest : public ::testing::Test {
 protected:
  // One template serves all three kinds of number, so a difference in text or tint between them
  // comes from the manager and not from the template.
  WorldTextTest() {
    const Template text = [](SceneObject& root) { root.Add<Label>(); };
    Texts =
        &_world.Create("WorldTexts")
             .Add<GlobalWorldCanvasManager>(WorldTextParts{.GivenDamage = text,
                                                           .TakenDamage = text,
                                                           .Coin = text,
                                                           .HitTextLifeTime = 0.5f,
                                                           .LowDamage = Color::Hex(0xFFFFFF),
                                                           .HighDamage = Color::Hex(0xFFC933),
                                                           .LowTakenDamage = Color::Hex(0xFF8A8A),
                                                           .HighTakenDamage = Color::Hex(0xFF4D5E),
                                                           .AddDealtDamage = [this](int damage) { Dealt += damage; }});
  }
  // Spawned numbers hang under the manager's own transform, so its child count is the number of
  // texts still on show.
  [[nodiscard]] std::size_t Shown() const { return Texts->GetTransform().Children().size(); }

  World _world;
  GlobalWorldCanvasManager* Texts = nullptr;
  int Dealt = 0;
};

TEST_F(WorldTextTest, DamageNumbersAreColouredByWeightAndCriticalHitsMarked) {
  EXPECT_EQ(Texts->SpawnTakenDamageTxt(249, {})->Tint, Color::Hex(0xFF8A8A));
  // 250 is the first taken damage with the high colour; 249 still gets the low one.
  EXPECT_EQ(Texts->SpawnTakenDamageTxt(250, {})->Tint, Color::Hex(0xFF4D5E));
  // A critical hit puts a red mark in front of the number as rich text. 120 is below the 250
  // needed for a taken number, yet this one has the high colour.
  Label* critical = Texts->SpawnGivenDamageTxt(120, {}, true);
  EXPECT_EQ(critical->Text, "<color=#ff0000>!! </color>120");
  EXPECT_EQ(critical->Tint, Color::Hex(0xFFC933));
  EXPECT_EQ(Texts->SpawnGivenDamageTxt(80, {}, false)->Text, "80");
  // 120 + 80: the critical mark does not change the sum, and the 249 and 250 taken are not part of
  // it.
  EXPECT_EQ(Dealt, 200) << "damage dealt counts for the player's statistics";
  // The coin text reads this static value when it is spawned, so it must be set first.
  GameEndPrizeManager::KillPrizeValue = 15;
  EXPECT_EQ(Texts->SpawnCoinTxt({})->Text, "+15");
}

TEST_F(WorldTextTest, ANumberRisesAboveTheHitFadesAndClearsItself) {
  Label* number = Texts->SpawnTakenDamageTxt(90, {4.0f, 0.0f, -2.0f});
  const Vector3 start = number->GetTransform().Position();
  // The number starts 3 above the hit, and up to 1 to either side of it in x.
  EXPECT_NEAR(start.y, 3.0f, 1e-4f);
  EXPECT_NEAR(start.x, 4.0f, 1.0f);
  // Ten frames of 0.05 s are the 0.5 s set as HitTextLifeTime. By then the number has risen by 1
  // to 3 from its start at 3, which gives the range 4 to 6.
  for (int i = 0; i < 10; ++i) _world.Frame(0.05f);
  const Vector3 risen = number->GetTransform().Position();
  EXPECT_GE(risen.y, 4.0f - 1e-3f);
  EXPECT_LE(risen.y, 6.0f + 1e-3f);
  EXPECT_LT(number->Tint.A, 1.0f);
  // After 0.75 s in all the text is gone, so number must not be used from here on.
  for (int i = 0; i < 5; ++i) _world.Frame(0.05f);
  EXPECT_EQ(Shown(), 0u) << "gone after 0.2 s and its fade";
}

}  // namespace
}  // namespace Gearvolt
