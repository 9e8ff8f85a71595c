/*
 * Checks that a navigation agent plans round a wall, keeps to its speed, stops, warps and avoids
 * another agent, on a baked 20 m floor. The fixture installs the mesh before an agent is created,
 * and the agents then walk as Frame advances the world by 1/60 s. The walking loops have a frame
 * limit, so a stuck agent fails a check instead of hanging the run.
 */
#include "NavFixture.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Navigation/Navigation.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A wall across the middle, open at its east end.
class AgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The wall is 14 m wide about x = -1, so it covers x from -8 to 6; from x = 0 the east end is
    // the nearer way round.
    auto mesh = Bake("box -1 1 0 14 2 0.5\n");
    ASSERT_TRUE(mesh);
    navigation.SetMesh(mesh);
  }
  // The position is set before the component is added, because tests ask IsOnNavMesh straight
  // after, with no frame run in between.
  NavAgent& Agent(Vector3 at, float speed = 3.0f) {
    SceneObject& object = world.Create("Bot");
    object.GetTransform().SetPosition(at);
    return object.Add<NavAgent>({.Speed = speed, .Acceleration = 20.0f, .Radius = 0.4f});
  }
  void Frame() { world.Frame(1.0f / 60.0f); }

  World world;
  // Built from world, so it must stay declared after it.
  Navigation navigation{world};
};

TEST_F(AgentTest, WalksRoundTheWallToItsDestinationAndStops) {
  NavAgent& agent = Agent({0, 0.3f, -5});
  ASSERT_TRUE(agent.IsOnNavMesh());
  EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.06f);  // placed on the mesh
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  const float planned = agent.RemainingDistance();
  // Even touching the wall's end at x = 6 costs 2 * sqrt(36 + 25), about 15.6 m.
  EXPECT_GT(planned, 14.0f);  // the way round, not the 10 m straight through
  Vector3 last = agent.GetTransform().Position();
  for (int i = 0; i < 60 * 12 && agent.HasPath(); ++i) {
    Frame();
    const Vector3 now = agent.GetTransform().Position();
    if ((last.z < 0) != (now.z < 0)) {
      EXPECT_GT(now.x, 6.0f) << "crossed the wall at x = " << now.x;
    }
    EXPECT_LE(glm::distance(now, last), 3.0f / 60.0f + 1e-3f);  // never faster than its speed
    last = now;
  }
  EXPECT_FALSE(agent.HasPath());
  EXPECT_LT(glm::distance(last, Vector3(0, 0, 5)), 0.1f);
  EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST_F(AgentTest, AStoppedAgentHoldsItsPathAndResumes) {
  NavAgent& agent = Agent({8, 0, -5});
  ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
  agent.SetIsStopped(true);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(agent.GetTransform().Position().z, -5.0f, 1e-4f);
  EXPECT_TRUE(agent.HasPath());
  agent.SetIsStopped(false);
  for (int i = 0; i < 30; ++i) Frame();
  // At 20 m/s² full speed takes 0.15 s, so half a second covers about 1.3 m, well over the 0.5 m
  // asked for.
  EXPECT_GT(agent.GetTransform().Position().z, -4.5f);
}

TEST_F(AgentTest, WarpsOnlyOntoTheMesh) {
  NavAgent& agent = Agent({8, 0, -5});
  EXPECT_TRUE(agent.Warp({-3, 1, 6}));
  EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), Vector3(-3, 0, 6)), 0.0f, 0.06f);
  EXPECT_FALSE(agent.Warp({50, 0, 50}));
  EXPECT_FALSE(agent.SetDestination({50, 0, 50}));
  SceneObject& stray = world.Create("Stray");
  stray.GetTransform().SetPosition({40, 0, 0});
  EXPECT_FALSE(stray.Add<NavAgent>().IsOnNavMesh());
}

TEST_F(AgentTest, AgentsMeetingHeadOnPassWithoutWalkingThroughEachOther) {
  NavAgent& a = Agent({8, 0, -6});
  NavAgent& b = Agent({8, 0, 6});
  ASSERT_TRUE(a.SetDestination({8, 0, 6}));
  ASSERT_TRUE(b.SetDestination({8, 0, -6}));
  float closest = 100.0f;
  for (int i = 0; i < 60 * 10 && (a.HasPath() || b.HasPath()); ++i) {
    Frame();
    closest = std::min(closest, glm::distance(a.GetTransform().Position(), b.GetTransform().Position()));
  }
  // Two radii of 0.4 m put the centres 0.8 m apart; 0.1 m of overlap is tolerated.
  EXPECT_GE(closest, 0.8f - 0.1f);
  EXPECT_LT(glm::distance(a.GetTransform().Position(), Vector3(8, 0, 6)), 0.5f);
  EXPECT_LT(glm::distance(b.GetTransform().Position(), Vector3(8, 0, -6)), 0.5f);
}

}  // namespace
}  // namespace Gearvolt
