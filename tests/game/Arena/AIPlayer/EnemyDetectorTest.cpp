/*
 * Watches a bot's detector choose: the weakest enemy in reach, or, with nobody in reach, the
 * nearest one anywhere together with an available power-up. The fixture answers the detector's
 * questions about the closest enemy and the game mode, while reach comes from the trigger sphere
 * that MakeBot builds. Tests therefore run a few frames after starting the first bot before they
 * look. The other robots stay asleep and serve as targets, compared by id.
 */
#include <deque>

#include "BotFixture.h"
#include "game/Data/Events/GameplayEvents.h"

namespace Gearvolt {
namespace {

class DetectorTest : public BotTest {
 protected:
  // The returned reference stays good while more bots are added, because push_back on a deque does
  // not move its elements. With a vector, tests that keep several references would break.
  TestBot& Bot(int id, Vector3 at, int health = 1000, Teams team = Teams::TeamB) {
    bots.push_back(MakeBot(world, {.Id = id, .Team = team, .Health = health, .At = at, .Detector = senses}));
    return bots.back();
  }
  /// The robot whose transform `target` is, by id; 0 for none.
  int IdOf(const Transform* target) const {
    for (const TestBot& bot : bots) {
      // Alive comes first in the test because Root dangles once the robot is gone. A null target
      // matches no robot and ends in 0.
      if (bot.Alive && target == &bot.Root->GetTransform()) return bot.Health->Id;
    }
    return 0;
  }

  // Both lambdas hold the fixture itself, so a detector built earlier still sees a later change of
  // mode or a bot added after it.
  AI_EnemyDetectorDesign senses{.ClosestEnemy = [this](Transform& self, int id) { return Closest(self, id); },
                                .Mode = [this] { return mode; }};
  GameMode mode = GameMode::FFA;
  std::deque<TestBot> bots;

 private:
  // Looks at distance alone, not at team or reach. The search starts from the asker, so with no
  // other robot left the answer is the asker's own transform and not null. At equal distances the
  // earlier bot stays, since the comparison is strict.
  Transform* Closest(Transform& self, int id) {
    Transform* best = &self;
    float nearest = 999999.0f;
    for (const TestBot& bot : bots) {
      // A robot whose destruction has begun may still have a live handle, and must not be offered
      // as a target.
      if (!bot.Alive || bot.Root->IsBeingDestroyed()) continue;
      const float distance = glm::distance(bot.Root->GetTransform().Position(), self.Position());
      if (bot.Health->Id != id && distance < nearest) {
        nearest = distance;
        best = &bot.Root->GetTransform();
      }
    }
    return best;
  }
};

TEST_F(DetectorTest, TakesTheWeakestInReachAndTheFirstToEnterOfEquals) {
  struct Case {
    const char* name;
    std::vector<std::pair<Vector3, int>> others;  // place and health, in order of creation
    int expected;                                 // id of the target: 1001 for the first other
  };
  // With the default reach of 6 m, the first case has both others inside at 3 and 4 m, and 300
  // health beats 500, so 1002 is expected. In the last case both stand outside, health stops
  // counting, and the one at 9 m beats the one at 14 m despite its 900 points.
  const std::vector<Case> cases{
      {"weakest in reach", {{{3, 0, 0}, 500}, {{0, 0, 4}, 300}}, 1002},
      {"equal health keeps the first", {{{3, 0, 0}, 400}, {{0, 0, 4}, 400}}, 1001},
      {"weaker one out of reach", {{{3, 0, 0}, 800}, {{12, 0, 0}, 50}}, 1001},
      {"nothing in reach: the nearest anywhere", {{{14, 0, 0}, 50}, {{9, 0, 0}, 900}}, 1002},
  };
  for (const Case& c : cases) {
    bots.clear();
    Bot(1000, {0, 0, 0}, 1000, Teams::TeamA);
    for (std::size_t i = 0; i < c.others.size(); ++i)
      Bot(1001 + static_cast<int>(i), c.others[i].first, c.others[i].second);
    StartBot(bots.front());
    Frames(3);
    EXPECT_EQ(IdOf(bots.front().Detector->TargetEnemy()), c.expected) << c.name;
    EXPECT_EQ(bots.front().Detector->TargetPowerUp(), nullptr) << c.name;
    // Clearing the deque drops only pointers, so the robots are destroyed through the world. The
    // frame afterwards lets that finish before the next case places new ones.
    for (TestBot& bot : bots) world.Destroy(*bot.Root);
    Frames(1);
  }
}

TEST_F(DetectorTest, CountsTeamMatesOnlyOutsideTeamMatchesAndNeverProps) {
  for (GameMode played : {GameMode::FFA, GameMode::TeamDeathmatch}) {
    mode = played;
    bots.clear();
    Bot(1000, {0, 0, 0}, 1000, Teams::TeamA);
    Bot(1001, {2, 0, 0}, 100, Teams::TeamA);  // a weak team-mate
    Bot(1002, {0, 0, 3}, 900, Teams::TeamB);
    // With 10 points at 2 m the prop would win on health if it counted at all.
    Bot(1003, {-2, 0, 0}, 10, Teams::TeamC).Health->Prop = true;
    StartBot(bots.front());
    Frames(3);
    const bool teams = played == GameMode::TeamDeathmatch;
    // Free-for-all counts 1001 and 1002 and takes the weaker team-mate; the team match leaves 1002
    // alone.
    EXPECT_EQ(bots.front().Detector->EnemiesInRange(), teams ? 1 : 2);
    EXPECT_EQ(IdOf(bots.front().Detector->TargetEnemy()), teams ? 1002 : 1001);
    for (TestBot& bot : bots) world.Destroy(*bot.Root);
    Frames(1);
  }
}

TEST_F(DetectorTest, ChoosesAgainWhenTheTargetDiesOrVanishesOrLeaves) {
  TestBot& self = Bot(1000, {0, 0, 0}, 1000, Teams::TeamA);
  TestBot& weak = Bot(1001, {3, 0, 0}, 100);
  Bot(1002, {0, 0, 3}, 600);
  TestBot& far = Bot(1003, {0, 0, -12}, 700);
  StartBot(self);
  Frames(3);
  ASSERT_EQ(IdOf(self.Detector->TargetEnemy()), 1001);

  GameplayEvents::OnSomeoneDead.Raise(weak.Health);  // the death is heard
  // No frame has run since the event, so the new choice was made inside Raise, while the dead
  // robot still stood in the world.
  EXPECT_EQ(IdOf(self.Detector->TargetEnemy()), 1002);
  world.Destroy(*weak.Root);
  Frames(2);
  EXPECT_EQ(self.Detector->EnemiesInRange(), 1);

  // This is robot 1002. At 20 m it is now farther off than 1003 at 12 m, so the fallback to the
  // nearest gives 1003.
  bots[2].Root->GetTransform().SetPosition({0, 0, 20});  // walks away: nothing left in reach
  Frames(3);
  EXPECT_FALSE(self.Detector->IsEnemyInRange());
  EXPECT_EQ(IdOf(self.Detector->TargetEnemy()), 1003);

  world.Destroy(*far.Root);  // gone without a death: the end-of-frame check finds the next
  Frames(2);
  EXPECT_EQ(IdOf(self.Detector->TargetEnemy()), 1002);
}

TEST_F(DetectorTest, HeadsForTheNearestAvailablePowerUpWhileNothingIsInReach) {
  TestBot& self = Bot(1000, {0, 0, 0}, 1000, Teams::TeamA);
  Bot(1001, {0, 0, 14}, 500);
  SceneObject& nearer = world.Create("Near");
  nearer.GetTransform().SetPosition({8, 0, 0});
  SceneObject& farther = world.Create("Far");
  farther.GetTransform().SetPosition({-10, 0, 0});
  bool nearAvailable = true;
  EXPECT_TRUE(self.Detector->KnowPowerUp(&farther, farther, [] { return true; }));
  EXPECT_TRUE(self.Detector->KnowPowerUp(&nearer, nearer, [&] { return nearAvailable; }));
  // A second report of a known power-up is refused, and its callback does not replace the first:
  // the nearer one still counts as available below.
  EXPECT_FALSE(self.Detector->KnowPowerUp(&nearer, nearer, [] { return false; }));
  StartBot(self);
  Frames(2);
  EXPECT_EQ(self.Detector->TargetPowerUp(), &nearer.GetTransform());
  EXPECT_EQ(IdOf(self.Detector->TargetEnemy()), 1001);

  nearAvailable = false;
  // Changing a local flag tells the detector nothing, so the test asks for a new choice directly.
  self.Detector->CheckEnemy();
  EXPECT_EQ(self.Detector->TargetPowerUp(), &farther.GetTransform());

  bots[1].Root->GetTransform().SetPosition({0, 0, 3});  // someone in reach: no more power-ups
  Frames(3);
  EXPECT_EQ(self.Detector->TargetPowerUp(), nullptr);
  EXPECT_EQ(IdOf(self.Detector->TargetEnemy()), 1001);
}

}  // namespace
}  // namespace Gearvolt
