#include <gtest/gtest.h>

#include <cmath>

#include "game/Arena/Match/HUD/EnemyPointers.h"
#include "tests/game/Arena/MatchFixture.h"

namespace Gearvolt {
namespace {

constexpr float Radius = 2.0f;

/// A hosted match whose robots stand where the test puts them, with chevrons to point at them.
struct PointedMatch {
  PointedMatch(Map map, int pointers, std::function<bool(Vector3)> inView) : Phone(Network, Options()) {
    Phone.Scene.SetSeed(3);
    Phone.Maps().ChangeMap(map);
    Phone.Matchmaker().StartMatchmaking();
    Play(6.5f, Phone);
    EnemyPointerDesign design{.Radius = Radius, .InView = std::move(inView)};
    for (int i = 0; i < pointers; ++i) {
      Chevrons.push_back(&Phone.Scene.Create("Chevron"));
      design.Pointers.emplace_back(*Chevrons.back());
    }
    Phone.Scene.Create("Pointers").Add<EnemyPointers>(std::move(design));
  }
  static PeerOptions Options() {
    PeerOptions options;
    options.RoundSeconds = 60;
    return options;
  }

  TestRobot& Local() { return Phone.RobotOf(0); }
  /// Every other robot, placed on a spiral round the local one: the i-th is i + 3 m away.
  std::vector<TestRobot*> PlaceOthers() {
    Local().GetTransform().SetPosition({0, 0, 0});
    std::vector<TestRobot*> others;
    for (TestRobot* robot : Phone.Robots()) {
      if (robot->UniqueId() == 0) continue;
      const float angle = glm::radians(70.0f * static_cast<float>(others.size()));
      const float distance = 3.0f + static_cast<float>(others.size());
      robot->GetTransform().SetPosition({std::sin(angle) * distance, 0, std::cos(angle) * distance});
      others.push_back(robot);
    }
    Play(0.05f, Phone);
    return others;
  }
  std::vector<SceneObject*> Shown() const {
    std::vector<SceneObject*> shown;
    for (SceneObject* chevron : Chevrons) {
      if (chevron->ActiveSelf()) shown.push_back(chevron);
    }
    return shown;
  }
  /// Whether a chevron lies on the circle round the local robot, pointing at that robot.
  static bool PointsAt(SceneObject& chevron, TestRobot& robot) {
    const Vector3 way = glm::normalize(robot.GetTransform().Position());
    const Transform& at = chevron.GetTransform();
    return glm::distance(at.Position(), way * Radius) < 1e-3f && glm::dot(at.Forward(), way) > 0.999f;
  }

  MemoryNetwork Network;
  MatchPeer Phone;
  std::vector<SceneObject*> Chevrons;
};

TEST(EnemyPointers, PointAtTheNearestEnemiesOutOfTheScreenOnly) {
  PointedMatch match(Map::Depo, 2, [](Vector3 at) { return at.x > 1.0f; });  // east of the robot is on screen
  const std::vector<TestRobot*> others = match.PlaceOthers();
  ASSERT_EQ(others.size(), 5u);
  // On the spiral, robots 0 (north) and 3, 4 (west) are off screen; 1 and 2 (east) are not.
  const std::vector<SceneObject*> shown = match.Shown();
  ASSERT_EQ(shown.size(), 2u) << "as many as there are chevrons";
  EXPECT_TRUE(PointedMatch::PointsAt(*shown[0], *others[0]));
  EXPECT_TRUE(PointedMatch::PointsAt(*shown[1], *others[3]));
}

TEST(EnemyPointers, TeamMatesAreNeverPointedAtAndAllGoWithTheLocalRobot) {
  PointedMatch match(Map::Island, 6, [](Vector3) { return false; });
  std::vector<TestRobot*> enemies;
  for (TestRobot* robot : match.PlaceOthers()) {
    if (robot->Team() != match.Local().Team()) enemies.push_back(robot);
  }
  ASSERT_EQ(enemies.size(), 3u);
  const std::vector<SceneObject*> shown = match.Shown();
  ASSERT_EQ(shown.size(), enemies.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(PointedMatch::PointsAt(*shown[i], *enemies[i])) << i;

  match.Local().TakeDamage(1000, enemies[0]->UniqueId());
  Play(0.05f, match.Phone);
  EXPECT_TRUE(match.Shown().empty()) << "nothing to point from while the robot is down";
}

}  // namespace
}  // namespace Gearvolt
