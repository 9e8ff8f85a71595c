#include "BotFixture.h"
#include "game/Data/Events/GameEvents.h"

namespace Gearvolt {
namespace {

/// A bot chasing one robot that stands 10 m away, out of its reach.
class ChaseTest : public BotTest {
 protected:
  void Start(float scatter, bool melee = false) {
    bot = MakeBot(world, {.Id = 1000,
                          .At = {0, 0, 0},
                          .Reach = 3.0f,
                          .Brain = {.multiplyBy = scatter, ._meleeWeaponEnemyDistance = 2.0f},
                          .Detector = {.ClosestEnemy = [this](Transform&, int) { return &Target(); }}});
    enemy = MakeBot(world, {.Id = 1001, .At = {10, 0, 0}});
    if (melee) bot.Brain->SetTargetDistanceMultiplier();
    StartBot(bot);
    Frames(1);
  }
  Transform& Target() const { return enemy.Root->GetTransform(); }
  float Flat(Vector3 a, Vector3 b) const { return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

  TestBot bot;
  TestBot enemy;
};

TEST_F(ChaseTest, WithoutScatterItDrivesOntoTheTargetAgainAndAgain) {
  Start(0.0f);
  EXPECT_EQ(bot.Brain->CurrentState(), States::Chase);
  EXPECT_LT(Flat(bot.Agent->Destination(), Target().Position()), 0.05f);
  Target().SetPosition({-8, 0, 6});  // it moves; the next re-plan, at most 2 s later, follows
  Seconds(2.1f);
  EXPECT_LT(Flat(bot.Agent->Destination(), Target().Position()), 0.05f);
  EXPECT_GT(Flat(bot.Root->GetTransform().Position(), Vector3(0, 0, 0)), 3.0f);  // it is on its way
}

TEST_F(ChaseTest, AMeleeBotScattersEachReplanAroundTheTarget) {
  Start(0.0f, true);
  EXPECT_FLOAT_EQ(bot.Brain->GetMultiplyer(), 2.0f);
  std::vector<Vector3> seen;
  for (int i = 0; i < 5; ++i) {
    seen.push_back(bot.Agent->Destination());
    EXPECT_LT(Flat(seen.back(), Target().Position()), 2.0f + 1.0f);  // the scatter, then the snap
    Seconds(2.05f);
  }
  EXPECT_GT(Flat(seen.front(), seen.back()) + Flat(seen[1], seen[2]), 0.01f);  // fresh points
}

TEST_F(ChaseTest, APowerUpTargetTakesItToThePowerUpItself) {
  SceneObject& powerUp = world.Create("PowerUp");
  powerUp.GetTransform().SetPosition({-6, 0, -6});
  bot = MakeBot(world, {.Id = 1000, .Reach = 3.0f, .Brain = {.multiplyBy = 3.0f}});
  bot.Detector->KnowPowerUp(&powerUp, powerUp, [] { return true; });
  StartBot(bot);
  Seconds(2.1f);  // the entry aims at the enemy (here none: itself); the re-plan at the power-up
  EXPECT_LT(Flat(bot.Agent->Destination(), powerUp.GetTransform().Position()), 0.05f);
}

TEST_F(ChaseTest, AFrozenBotStandsAndHoldsItsTimerUntilItsOwnThaw) {
  Start(0.0f);
  Seconds(0.5f);
  const Vector3 frozenAt = bot.Root->GetTransform().Position();
  GameEvents::OnPlayerFrosted.Raise(1001, true);  // someone else's frost
  EXPECT_FALSE(bot.Brain->IsFrozen());
  GameEvents::OnPlayerFrosted.Raise(1000, true);
  EXPECT_TRUE(bot.Brain->IsFrozen());
  EXPECT_TRUE(bot.Agent->IsStopped());
  Target().SetPosition({0, 0, 10});
  Seconds(3.0f);  // past a re-plan: none happens while frozen
  EXPECT_LT(glm::distance(bot.Root->GetTransform().Position(), frozenAt), 1e-3f);
  EXPECT_LT(Flat(bot.Agent->Destination(), Vector3(10, 0, 0)), 0.05f);
  GameEvents::OnPlayerFrosted.Raise(1000, false);
  Seconds(1.6f);  // 0.5 s had passed before the frost: the timer runs out now
  EXPECT_LT(Flat(bot.Agent->Destination(), Target().Position()), 0.05f);
}

TEST_F(ChaseTest, GameOverStopsTheBrainButNotTheAgent) {
  Start(0.0f);
  GameEvents::OnGameOver.Raise();
  EXPECT_FALSE(bot.Brain->Enabled());
  Target().SetPosition({0, 0, 10});
  Seconds(2.5f);
  EXPECT_LT(Flat(bot.Agent->Destination(), Vector3(10, 0, 0)), 0.05f);  // the last destination
  EXPECT_GT(bot.Root->GetTransform().Position().x, 5.0f);
}

}  // namespace
}  // namespace Gearvolt

namespace Gearvolt {
namespace {

TEST_F(BotTest, ARoamingBotPicksMeshPointsNearItselfOnlyWhileItHasNoTarget) {
  TestBot bot = MakeBot(world, {.Id = 1000, .At = {2, 0, 3}, .Brain = {._randomPathRadius = 4.0f}});
  bot.Brain->SetEnabled(true);  // the detector stays asleep: no target
  bot.Brain->ChangeState(bot.Brain->State_Roam);
  EXPECT_EQ(bot.Brain->CurrentState(), States::Roam);
  std::vector<Vector3> picked;
  for (int frame = 0; frame < 60; ++frame) {
    const Vector3 before = bot.Agent->Destination();
    Frames(1);
    if (bot.Agent->Destination() != before) picked.push_back(bot.Agent->Destination());
  }
  EXPECT_GE(picked.size(), 4u);  // the extra 0.2 a frame: a new point about every tenth frame
  EXPECT_LE(picked.size(), 7u);
  for (const Vector3& point : picked) EXPECT_LT(glm::distance(point, Vector3(2, 0, 3)), 4.0f + 2.0f);
}

}  // namespace
}  // namespace Gearvolt
