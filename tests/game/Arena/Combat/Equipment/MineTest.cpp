/*
 * Lays a mine on a host with one client and checks who sets it off, whom the blast hurts and what
 * game over does to it. The fixture puts the first mine at the origin; each test then brings
 * robots near it, or raises game over, and lets frames run. Health points are read on the client,
 * so a right value also shows that the server's change has arrived there.
 */
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "game/Data/Events/GameEvents.h"

namespace Gearvolt {
namespace {

/// A team match on a host and its client: a mine laid at the origin by robot 1000 of team A.
struct MineField : EquipmentArena {
  MineField() : EquipmentArena(true, 1) {
    Layer = Robot(1000, Teams::TeamA, {0, 0, 0}, EquipmentType::Mine);
    Item<Equipment_Miner>(*Server, Layer).Act({.Level = 2, .Owner = true, .Server = true});
    Run(2);
    Move(Layer, {-2, 0, 0});  // steps off, still inside the blast
  }
  void Move(NetworkObjectId robot, Vector3 to) {
    Server->RobotObject(robot).GetTransform().SetPosition(to);
    Run(3);
  }
  [[nodiscard]] int HealthOf(NetworkObjectId robot) const { return Clients[0]->Health(robot).Health(); }
  NetworkObjectId Layer = 0;
};

TEST(Mines, EveryPeerSeesTheMineAndATeamMateNeverSetsItOff) {
  MineField field;
  const NetworkObjectId ally = field.Robot(1001, Teams::TeamA, {6, 0, 0});
  field.Move(ally, {0, 0, 0});
  for (RobotPeer* peer : field.Peers()) ASSERT_EQ(field.Mines(*peer).size(), 1u);
  EXPECT_EQ(field.HealthOf(ally), 1200);
  EXPECT_EQ(field.Mines(*field.Server).front()->ExplosionDamage(), 350) << "level 2 of the table";
}

TEST(Mines, AnEnemyTouchBlastsEveryOtherTeamInReachOnce) {
  MineField field;
  // The ally stands 1.8 from the mine and the bystander 2.2, so distance alone would take in the
  // ally first; only its team explains its full health below.
  const NetworkObjectId ally = field.Robot(1001, Teams::TeamA, {1.8f, 0, 0});
  const NetworkObjectId bystander = field.Robot(1002, Teams::TeamB, {0, 0, 2.2f});
  const NetworkObjectId victim = field.Robot(1003, Teams::TeamB, {10, 0, 0});
  // A second collider on the victim: still one target.
  field.Server->RobotObject(victim).Add<SphereCollider>(SphereColliderDesign{.Radius = 0.7f, .Center = {0, 0.8f, 0}});
  field.Move(victim, {0.4f, 0, 0});

  EXPECT_EQ(field.HealthOf(victim), 1200 - 350);
  EXPECT_EQ(field.HealthOf(bystander), 1200 - 350);
  EXPECT_EQ(field.HealthOf(ally), 1200);
  EXPECT_EQ(field.HealthOf(field.Layer), 1200) << "the layer's own robot";
  EXPECT_EQ(field.Server->Health(victim).PreviousHitterId(), 1000) << "the hit is the layer's";
  for (RobotPeer* peer : field.Peers()) {
    EXPECT_TRUE(field.Mines(*peer).empty());
    EXPECT_EQ((*field.Blasts)[&peer->Scene], 1) << "one blast on each peer";
  }
}

TEST(Mines, GameOverClearsEveryMineWithoutABlast) {
  MineField field;
  field.Item<Equipment_Miner>(*field.Server, field.Layer).Act({.Level = 1, .Owner = true, .Server = true});
  field.Run(2);
  // Two mines seen on the client make the empty lists after game over mean something.
  ASSERT_EQ(field.Mines(*field.Clients[0]).size(), 2u);
  GameEvents::OnGameOver.Raise();
  field.Run(2);
  for (RobotPeer* peer : field.Peers()) {
    EXPECT_TRUE(field.Mines(*peer).empty());
    EXPECT_EQ((*field.Blasts)[&peer->Scene], 0);
  }
}

}  // namespace
}  // namespace Gearvolt
