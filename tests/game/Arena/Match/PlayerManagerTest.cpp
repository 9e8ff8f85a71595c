/*
 * Checks how the player registry answers questions about live robots: the closest enemy to a place
 * and the list of those alive. A Yard builds a world with a map generator that holds the game mode
 * and an empty registry, then places Dummy robots and registers each one. The tests ask before and
 * after a robot leaves, once by destroying its object and once by an explicit RemovePlayer.
 */
#include <gtest/gtest.h>

#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/PlayerManager.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

/// Just enough of a robot for the registry: an id, a team and a place.
class Dummy final : public Component, public IDamageable {
 public:
  Dummy(int id, Teams team) : _id(id), _team(team) {}
  [[nodiscard]] int Health() const override { return 100; }
  [[nodiscard]] int UniqueId() const override { return _id; }
  void SetUniqueId(int id) override { _id = id; }
  [[nodiscard]] int HitterID() const override { return 0; }
  void SetHitterID(int) override {}
  [[nodiscard]] Teams Team() const override { return _team; }
  void TakeDamage(int, int) override {}
  void HealWithPercentage(int) override {}
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override {}
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  [[nodiscard]] Transform* TargetTransform() const override { return &GetTransform(); }
  void SetTargetTransform(Transform*) override {}

 private:
  int _id;
  Teams _team;
};

struct Yard {
  explicit Yard(GameMode mode) {
    Scene.Create("Maps").Add<MapGenerator>(MapGeneratorDesign{}).SetGameMode(mode);
    Scene.Create("Registry").Add<PlayerManager>();
  }
  // The id goes into the object's name, so a test can recognise a robot by name when it holds only
  // the Transform.
  Dummy& Robot(int id, Teams team, Vector3 at) {
    SceneObject& object = Scene.Create("Robot" + std::to_string(id));
    object.GetTransform().SetPosition(at);
    Dummy& robot = object.Add<Dummy>(id, team);
    PlayerManager::AddPlayer(robot);
    return robot;
  }
  World Scene;
};

TEST(LiveRobots, TheClosestEnemySkipsTheAskerItsTeamMatesAndTheGone) {
  Yard yard(GameMode::TeamDeathmatch);
  Dummy& bot = yard.Robot(1000, Teams::TeamA, {0, 0, 0});
  Dummy& mate = yard.Robot(1001, Teams::TeamA, {1, 0, 0});
  Dummy& near = yard.Robot(1002, Teams::TeamB, {0, 0, 4});
  Dummy& tie = yard.Robot(1003, Teams::TeamB, {4, 0, 0});
  (void)mate;
  (void)tie;
  // The mate stands 1 away and is passed over, while both enemies stand 4 away. The tie goes to id
  // 1002, which was registered first.
  EXPECT_EQ(PlayerManager::GetClosestEnemy(bot.GetTransform(), 1000), &near.GetTransform())
      << "past the team-mate; of two at one distance the earlier";
  // No RemovePlayer is called here: destroying the object must be enough to take the robot out of
  // the registry. Destruction waits in a queue, so the flush has to come before the next question.
  yard.Scene.Destroy(near.Object());
  yard.Scene.FlushDestruction();
  EXPECT_EQ(PlayerManager::GetClosestEnemy(bot.GetTransform(), 1000)->Object().Name, "Robot1003");
  // Of four robots one is gone; the asker itself counts among the living.
  EXPECT_EQ(PlayerManager::AlivePlayers(yard.Scene).size(), 3u);
}

TEST(LiveRobots, InFreeForAllEveryoneIsAnEnemyAndALoneRobotFindsItself) {
  Yard yard(GameMode::FFA);
  Dummy& bot = yard.Robot(1000, Teams::TeamN, {0, 0, 0});
  // With no other robot the answer is the asker's own transform, not null.
  EXPECT_EQ(PlayerManager::GetClosestEnemy(bot.GetTransform(), 1000), &bot.GetTransform());
  Dummy& other = yard.Robot(1001, Teams::TeamN, {3, 0, 0});
  EXPECT_EQ(PlayerManager::GetClosestEnemy(bot.GetTransform(), 1000), &other.GetTransform());
  PlayerManager::RemovePlayer(other);
  EXPECT_EQ(PlayerManager::GetClosestEnemy(bot.GetTransform(), 1000), &bot.GetTransform());
}

}  // namespace
}  // namespace Gearvolt
