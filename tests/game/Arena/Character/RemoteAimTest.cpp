#include <gtest/gtest.h>

#include <cmath>

#include "RobotFixture.h"

namespace Gearvolt {
namespace {

float Yaw(const RobotPeer& peer, NetworkObjectId robot) {
  const float yaw = peer.RobotObject(robot).GetTransform().Find("Turret")->EulerAngles().y;
  return std::fmod(yaw + 360.0f, 360.0f);
}

// A human's robot is set up when the countdown ends, after it has spawned on every peer. Its
// turret must then follow its owner's stick on every other peer, and above all on the server,
// whose copy of each shot leaves along that turret.
TEST(RemoteAim, APlayersTurretTurnsOnEveryPeerAsItsOwnerAims) {
  for (const bool host : {true, false}) {
    SCOPED_TRACE(host ? "a hosting phone" : "a server that is no client");
    Arena arena(host, 2);
    bool started = false;
    arena.Links->IsGameStarted = [&started] { return started; };
    RobotPeer& owner = *arena.Clients[0];
    const auto ownerId = owner.Manager.LocalClientId();
    const NetworkObjectId robot = arena.Spawn(Record(static_cast<int>(ownerId)), ownerId);
    started = true;
    NetworkIdentity::OnGameStartCountdownEnd.Raise();
    for (const float heading : {90.0f, 200.0f}) {
      const float radians = glm::radians(heading);
      for (int i = 0; i < 60; ++i) {
        owner.Part<CharacterUpperBodyController>(robot).ApplyUpperBodyRotationInput(
            {std::sin(radians), std::cos(radians)});
        arena.Run(1);
      }
      owner.Part<CharacterUpperBodyController>(robot).OnFingerUp();
      arena.RunSeconds(0.8f);
      EXPECT_NEAR(Yaw(owner, robot), heading, 1.0f) << "the owner's own turret";
      EXPECT_NEAR(Yaw(*arena.Server, robot), heading, 1.0f) << "the server's copy";
      EXPECT_NEAR(Yaw(*arena.Clients[1], robot), heading, 1.0f) << "the other player's copy";
    }
  }
}

}  // namespace
}  // namespace Gearvolt
