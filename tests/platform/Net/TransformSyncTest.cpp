#include <gtest/gtest.h>

#include <cmath>

#include "NetFixture.h"

namespace Gearvolt {
namespace {

TEST(NetworkTransformSync, PosesSurviveQuantisation) {
  const struct {
    Vector3 Position;
    Vector3 Euler;
  } cases[] = {
      {Vector3(0.0f), Vector3(0.0f)},
      {Vector3(12.3456f, -0.0004f, 987.654f), Vector3(10.0f, 270.0f, -45.0f)},
      {Vector3(-2000.0f, 5.5f, 0.001f), Vector3(0.0f, 179.9f, 0.0f)},
      {Vector3(1e7f, -1e7f, 0.0f), Vector3(89.0f, -90.0f, 180.0f)},  // beyond the range: clamped
  };
  for (const auto& c : cases) {
    ByteWriter writer;
    const Quaternion rotation = FromEuler(c.Euler);
    NetworkTransform::WritePose(writer, c.Position, rotation);
    ByteReader reader(writer.Data());
    Vector3 position(0.0f);
    Quaternion back = IdentityRotation;
    ASSERT_TRUE(NetworkTransform::ReadPose(reader, position, back));
    EXPECT_TRUE(reader.AtEnd());
    const Vector3 expected =
        glm::clamp(c.Position, Vector3(-NetworkTransform::PositionRange), Vector3(NetworkTransform::PositionRange));
    EXPECT_LT(glm::length(position - expected), 0.001f);
    EXPECT_GT(std::fabs(glm::dot(back, rotation)), 0.99999f) << "within a small fraction of a degree";
  }
}

/// A server, the client that owns a mover, and a client that watches it.
struct Movers {
  MemoryNetwork Network;
  MemoryPeer Server{Network};
  std::unique_ptr<MemoryPeer> Owner;
  std::unique_ptr<MemoryPeer> Watcher;
  NetworkObjectId Mover = 0;
  NetworkObjectId Crate = 0;

  Movers() {
    EXPECT_TRUE(Server.Manager.StartServer());
    Owner = std::make_unique<MemoryPeer>(Network, Server.Manager.ListenPort());
    Watcher = std::make_unique<MemoryPeer>(Network, Server.Manager.ListenPort());
    Owner->Manager.StartClient();
    Run(3);
    Watcher->Manager.StartClient();
    Run(3);
    NetworkObject& mover = Server.Manager.Instantiate("Mover");
    mover.Spawn(1);
    Mover = mover.Id();
    NetworkObject& crate = Server.Manager.Instantiate("Crate", Vector3(1.0f, 0.0f, 0.0f));
    crate.Spawn();
    Crate = crate.Id();
    Run(3);
  }
  void Run(int frames) { Pump(frames, Server, *Owner, *Watcher); }
  static Transform& Of(MemoryPeer& peer, NetworkObjectId id) {
    return Must(peer.Manager.FindObject(id)).Object().GetTransform();
  }
  static NetworkTransform& Sync(MemoryPeer& peer, NetworkObjectId id) {
    return Must(Must(peer.Manager.FindObject(id)).Object().Get<NetworkTransform>());
  }
};

TEST(NetworkTransformSync, TheOwnerMovesItAndTheOthersGlideAfter) {
  Movers movers;
  Transform& mine = Movers::Of(*movers.Owner, movers.Mover);
  movers.Run(30);  // at rest for a while
  mine.SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
  bool glided = false;
  for (int frame = 0; frame < 20; ++frame) {
    movers.Run(1);
    const float shown = Movers::Of(*movers.Watcher, movers.Mover).LocalPosition().x;
    glided |= shown > 0.1f && shown < 1.9f;
  }
  EXPECT_TRUE(glided) << "the others glide to the new place rather than jump";
  for (MemoryPeer* peer : {&movers.Server, movers.Watcher.get()}) {
    EXPECT_NEAR(Movers::Of(*peer, movers.Mover).LocalPosition().x, 2.0f, 0.001f);
  }
  EXPECT_EQ(mine.LocalPosition().x, 2.0f) << "echoes never move the owner's copy";

  // Someone who is not the owner cannot move it, not even the server.
  Movers::Of(*movers.Watcher, movers.Mover).SetLocalPosition(Vector3(-5.0f));
  Movers::Of(movers.Server, movers.Mover).SetLocalPosition(Vector3(-5.0f));
  movers.Run(20);
  EXPECT_NEAR(Movers::Of(*movers.Watcher, movers.Mover).LocalPosition().x, 2.0f, 0.001f);
}

TEST(NetworkTransformSync, ATeleportSnapsAndAStoppedCommitSendsNothing) {
  Movers movers;
  Transform& crate = Movers::Of(movers.Server, movers.Crate);
  EXPECT_EQ(Movers::Of(*movers.Watcher, movers.Crate).LocalPosition(), Vector3(1.0f, 0.0f, 0.0f)) << "spawned in place";

  crate.SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
  movers.Run(30);
  Movers::Sync(movers.Server, movers.Crate).Teleport(Vector3(50.0f, 0.0f, 0.0f), IdentityRotation);
  movers.Server.Scene.Frame(1.0f / 60.0f);
  movers.Watcher->Scene.Frame(1.0f / 60.0f);
  EXPECT_NEAR(Movers::Of(*movers.Watcher, movers.Crate).LocalPosition().x, 50.0f, 0.001f) << "no glide across the map";

  Movers::Sync(*movers.Owner, movers.Mover).SetCanCommitToTransform(false);
  Movers::Of(*movers.Owner, movers.Mover).SetLocalPosition(Vector3(9.0f));
  crate.SetLocalPosition(Vector3(51.0f, 0.0f, 0.0f));
  movers.Run(20);
  EXPECT_EQ(Movers::Of(movers.Server, movers.Mover).LocalPosition(), Vector3(0.0f));
  EXPECT_NEAR(Movers::Of(*movers.Owner, movers.Crate).LocalPosition().x, 51.0f, 0.001f);
}

TEST(NetworkTransformSync, SendsTwentyTimesASecondWhileMoving) {
  Movers movers;
  Transform& crate = Movers::Of(movers.Server, movers.Crate);
  const std::size_t before = movers.Server.Wire.PacketsSent();
  for (int frame = 0; frame < 60; ++frame) {
    crate.SetLocalPosition(Vector3(static_cast<float>(frame), 0.0f, 0.0f));
    movers.Server.Scene.Frame(1.0f / 60.0f);
  }
  const std::size_t packets = movers.Server.Wire.PacketsSent() - before;
  EXPECT_GE(packets, 2u * 19);  // two clients, about twenty poses a second each
  EXPECT_LE(packets, 2u * 21);
  for (int frame = 0; frame < 4; ++frame) movers.Server.Scene.Frame(1.0f / 60.0f);  // the last pose goes out
  const std::size_t still = movers.Server.Wire.PacketsSent();
  for (int frame = 0; frame < 30; ++frame) movers.Server.Scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(movers.Server.Wire.PacketsSent(), still) << "a pose that does not change is not sent again";
}

}  // namespace
}  // namespace Gearvolt
