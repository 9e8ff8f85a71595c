#include "BotFixture.h"
#include "game/Data/Events/GameEvents.h"

namespace Gearvolt {
namespace {

/// A bot with a 6 m reach; its enemy stands inside it or out of it.
class TriggerTest : public BotTest {
 protected:
  void Start(Vector3 enemyAt, float accuracy = 0.0f, float lead = 0.0f) {
    bot = MakeBot(world, {.Id = 1000,
                          .Reach = 6.0f,
                          .Brain = {.multiplyBy = 0.0f},
                          .Trigger = {._upperBodyLookDelay = 0.1f,
                                      ._weaponCooldown = 0.5f,
                                      ._aiAccuracy = accuracy,
                                      ._leadSeconds = lead},
                          .Detector = {.ClosestEnemy = [this](Transform&, int) { return &Enemy(); }}});
    enemy = MakeBot(world, {.Id = 1001, .At = enemyAt});
    bot.Agent->Speed = 0.0f;  // it stands and shoots
    StartBot(bot);
    Frames(2);
  }
  Transform& Enemy() const { return enemy.Root->GetTransform(); }
  float Yaw() const {
    const Vector3 forward = bot.UpperBody->GetTransform().Rotation() * Axis::Forward;
    return glm::degrees(std::atan2(forward.x, forward.z));
  }

  TestBot bot;
  TestBot enemy;
};

TEST_F(TriggerTest, PressesOncePerCooldownAndAimsExactlyWithoutError) {
  Start({4, 0, 4});
  Seconds(1.9f);
  EXPECT_EQ(bot.Gun->Presses, 4);   // at 0, 0.5, 1 and 1.5 s
  EXPECT_EQ(bot.Gun->Releases, 0);  // a weapon lets go by itself
  EXPECT_NEAR(Yaw(), 45.0f, 0.5f);
  EXPECT_EQ(bot.Trigger->BotAccuracy(), Vector3(0.0f));
}

TEST_F(TriggerTest, EveryTargetChoiceInReachAddsAFiringChain) {
  Start({4, 0, 0});
  bot.Detector->CheckEnemy();
  bot.Detector->CheckEnemy();
  const int before = bot.Gun->Presses;
  Seconds(1.1f);
  EXPECT_EQ(bot.Gun->Presses - before, 6);  // three chains, two presses each
}

TEST_F(TriggerTest, NothingInReachTurnsTheBodyAboutButNeverFires) {
  Start({0, 0, 15});
  float last = Yaw();
  int turns = 0;
  for (int i = 0; i < 4; ++i) {
    Seconds(2.0f);
    turns += std::abs(Yaw() - last) > 0.5f;
    last = Yaw();
  }
  EXPECT_EQ(bot.Gun->Presses, 0);
  EXPECT_GE(turns, 3);
}

TEST_F(TriggerTest, AFrostEndsTheChainUntilTheNextChoice) {
  Start({4, 0, 0});
  GameEvents::OnPlayerFrosted.Raise(1000, true);
  Seconds(0.6f);
  const int frozen = bot.Gun->Presses;
  GameEvents::OnPlayerFrosted.Raise(1000, false);
  Seconds(1.0f);
  EXPECT_EQ(bot.Gun->Presses, frozen);  // thawed, but no chain is running
  bot.Detector->CheckEnemy();
  Seconds(0.6f);
  EXPECT_EQ(bot.Gun->Presses, frozen + 2);
}

TEST_F(TriggerTest, LeadsATargetThatCrossesItsSightAndAimsStraightAtOneThatJumps) {
  // The enemy crosses 4 m ahead at 4 m/s: half a second of lead aims 2 m before it.
  Start({-2, 0, 4}, 0.0f, 0.5f);
  for (int frame = 0; frame < 30; ++frame) {
    Enemy().SetPosition({-2.0f + 4.0f * static_cast<float>(frame + 1) / 60.0f, 0.0f, 4.0f});
    Frames(1);
  }
  // Straight ahead of the enemy would be 26.6 degrees; the turn lags a little behind the aim.
  EXPECT_GT(Yaw(), 15.0f);
  EXPECT_LT(Yaw(), 30.0f);
  Enemy().SetPosition({-3.0f, 0.0f, 4.0f});  // a portal's snap is no pace to lead
  Frames(20);
  EXPECT_NEAR(Yaw(), -36.9f, 2.0f);
}

TEST_F(TriggerTest, AfterGameOverNoPressReachesTheWeapon) {
  Start({4, 0, 0}, 0.8f);
  GameEvents::OnGameOver.Raise();
  const int before = bot.Gun->Presses;
  bot.Detector->CheckEnemy();
  Seconds(1.5f);
  EXPECT_EQ(bot.Gun->Presses, before);
  EXPECT_FALSE(bot.Trigger->Enabled());
}

}  // namespace
}  // namespace Gearvolt
