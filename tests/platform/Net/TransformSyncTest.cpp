/*
 * Checks how transforms travel between peers: the packed pose format, the order of poses, the
 * glide on the receiving side, and how often poses are sent. The first tests call the static pose
 * functions directly. The others use Movers, a server with two clients, a mover owned by one of
 * them and a crate that the server moves. Counts and timings assume frames of a sixtieth of a
 * second and twenty sends a second, which makes one send every three frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NetFixture.h"

namespace Gearvolt {
namespace {

TEST(NetworkTransformSync, PosesSurviveQuantisation) {
  // Sizes are written out by part, with the rotation last. A pure yaw gives 1 + 2 + 1 + 2 + 2 = 8
  // bytes, while a roll needs the longer rotation and gives 13. The pose at the origin fits in 6.
  const struct {
    Vector3 Position;
    Vector3 Euler;
    bool Teleport;
    std::size_t Bytes;  // 0: not checked
  } cases[] = {
      {Vector3(0.0f), Vector3(0.0f), false, 6},
      {Vector3(12.3456f, -0.0004f, 987.654f), Vector3(10.0f, 270.0f, -45.0f), true, 0},
      {Vector3(-2000.0f, 5.5f, 0.001f), Vector3(0.0f, 179.9f, 0.0f), false, 0},
      {Vector3(1e7f, -1e7f, 0.0f), Vector3(89.0f, -90.0f, 180.0f), false, 0},  // beyond the range: clamped
      // A robot on an arena's floor: a yaw of two bytes, positions of two bytes across 80 m.
      {Vector3(-17.75f, 0.25f, 17.75f), Vector3(0.0f, -135.0f, 0.0f), false, 1 + 2 + 1 + 2 + 2},
      {Vector3(3.0f, 0.0f, -4.0f), Vector3(0.0f, 0.0f, 30.0f), false, 1 + 2 + 1 + 2 + 7},
  };
  for (const auto& c : cases) {
    ByteWriter writer;
    const Quaternion rotation = FromEuler(c.Euler);
    NetworkTransform::WritePose(writer, c.Position, rotation, c.Teleport);
    ByteReader reader(writer.Data());
    Vector3 position(0.0f);
    Quaternion back = IdentityRotation;
    // Starts as the opposite of what is expected, so the check fails if ReadPose leaves it unset.
    bool teleport = !c.Teleport;
    ASSERT_TRUE(NetworkTransform::ReadPose(reader, position, back, teleport));
    // The reader has to use up exactly what was written; a leftover byte would shift whatever
    // follows a pose in a packet.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(teleport, c.Teleport);
    if (c.Bytes != 0) {
      EXPECT_EQ(writer.Size(), c.Bytes);
    }
    // Positions outside the range come back at its edge, so 1e7 is compared with PositionRange.
    const Vector3 expected =
        glm::clamp(c.Position, Vector3(-NetworkTransform::PositionRange), Vector3(NetworkTransform::PositionRange));
    EXPECT_LE(glm::length(position - expected), NetworkTransform::PositionStep);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation, and packing may return either.
    EXPECT_GT(std::fabs(glm::dot(back, rotation)), 0.99999f) << "within a small fraction of a degree";
  }
}

TEST(NetworkTransformSync, AWrappingSequenceTellsNewerFromStale) {
  // The rows fit a difference taken modulo 256 that counts as newer from 1 to 127. 0 after 255
  // gives 1 and 10 after 200 gives 66, both newer; 200 after 10 gives 190 and 128 after 0 gives
  // 128, both stale.
  const struct {
    std::uint8_t Sequence, Newest;
    bool Newer;
  } cases[] = {{1, 0, true},  {0, 255, true},  {10, 200, true},  {127, 0, true},
               {0, 0, false}, {255, 0, false}, {200, 10, false}, {128, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(NetworkTransform::IsNewer(c.Sequence, c.Newest), c.Newer)
        << int{c.Sequence} << " after " << int{c.Newest};
  }
}

/// A server, the client that owns a mover, and a client that watches it.
struct Movers {
  MemoryNetwork Network;
  // Made from Network, so it has to stay declared below it.
  MemoryPeer Server{Network};
  // The clients are created in the constructor body because they need the port of a server that
  // has already started.
  std::unique_ptr<MemoryPeer> Owner;
  std::unique_ptr<MemoryPeer> Watcher;
  // Network ids are the same on each peer, so one id finds the server's object and both copies.
  NetworkObjectId Mover = 0;
  NetworkObjectId Crate = 0;

  Movers() {
    EXPECT_TRUE(Server.Manager.StartServer());
    Owner = std::make_unique<MemoryPeer>(Network, Server.Manager.ListenPort());
    Watcher = std::make_unique<MemoryPeer>(Network, Server.Manager.ListenPort());
    Owner->Manager.StartClient();
    // Lets the owner finish connecting before the watcher starts. It must get client id 1, which
    // the spawn of the mover relies on.
    Run(3);
    Watcher->Manager.StartClient();
    Run(3);
    NetworkObject& mover = Server.Manager.Instantiate("Mover");
    mover.Spawn(1);
    Mover = mover.Id();
    NetworkObject& crate = Server.Manager.Instantiate("Crate", Vector3(1.0f, 0.0f, 0.0f));
    // Spawned without an owner, so the server is the one that moves the crate.
    crate.Spawn();
    Crate = crate.Id();
    Run(3);
  }
  void Run(int frames) { Pump(frames, Server, *Owner, *Watcher); }
  // Must stops the test when the peer has no such object, so call this only after the spawn has
  // arrived.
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
    // Looks for at least one frame with the copy clearly between 0 and 2; a jump would show only
    // the two ends.
    glided |= shown > 0.1f && shown < 1.9f;
  }
  EXPECT_TRUE(glided) << "the others glide to the new place rather than jump";
  for (MemoryPeer* peer : {&movers.Server, movers.Watcher.get()}) {
    EXPECT_NEAR(Movers::Of(*peer, movers.Mover).LocalPosition().x, 2.0f, 0.001f);
  }
  // Compared exactly, unlike the other peers: a pose that came back through packing could differ
  // slightly from 2.
  EXPECT_EQ(mine.LocalPosition().x, 2.0f) << "echoes never move the owner's copy";

  // Someone who is not the owner cannot move it, not even the server.
  Movers::Of(*movers.Watcher, movers.Mover).SetLocalPosition(Vector3(-5.0f));
  // Neither write counts. The watcher's copy returns to the owner's position, and the server does
  // not pass its own -5 on.
  Movers::Of(movers.Server, movers.Mover).SetLocalPosition(Vector3(-5.0f));
  movers.Run(20);
  EXPECT_NEAR(Movers::Of(*movers.Watcher, movers.Mover).LocalPosition().x, 2.0f, 0.001f);
}

TEST(NetworkTransformSync, ATeleportSnapsAndAStoppedCommitSendsNothing) {
  Movers movers;
  Transform& crate = Movers::Of(movers.Server, movers.Crate);
  EXPECT_EQ(Movers::Of(*movers.Watcher, movers.Crate).LocalPosition(), Vector3(1.0f, 0.0f, 0.0f)) << "spawned in place";

  crate.SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
  // Long enough for the move to 2 to be sent and shown, so no earlier glide is still running when
  // the teleport comes.
  movers.Run(30);
  Movers::Sync(movers.Server, movers.Crate).Teleport(Vector3(50.0f, 0.0f, 0.0f), IdentityRotation);
  movers.Run(4);  // the next send tick, and the frame that reads it; a glide would take six more
  EXPECT_NEAR(Movers::Of(*movers.Watcher, movers.Crate).LocalPosition().x, 50.0f, 0.001f) << "no glide across the map";

  Movers::Sync(*movers.Owner, movers.Mover).SetCanCommitToTransform(false);
  Movers::Of(*movers.Owner, movers.Mover).SetLocalPosition(Vector3(9.0f));
  // The crate moves in the same frames to show that poses still flow. Without it, a stalled
  // connection would also leave the mover at zero.
  crate.SetLocalPosition(Vector3(51.0f, 0.0f, 0.0f));
  movers.Run(20);
  EXPECT_EQ(Movers::Of(movers.Server, movers.Mover).LocalPosition(), Vector3(0.0f));
  EXPECT_NEAR(Movers::Of(*movers.Owner, movers.Crate).LocalPosition().x, 51.0f, 0.001f);
}

TEST(NetworkTransformSync, SendsTwentyTimesASecondWhileMoving) {
  Movers movers;
  Transform& crate = Movers::Of(movers.Server, movers.Crate);
  const std::size_t before = movers.Server.Wire.PacketsSent();
  // Sixty frames are one second: about 20 poses to each of 2 clients is 40 packets, and the bounds
  // of 38 and 42 allow one tick either way.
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

  // 900 frames are 15 seconds, and 20 poses a second make 300, more than the 256 values of the
  // sequence byte.
  for (int frame = 0; frame < 60 * 15; ++frame) {  // three hundred poses: the sequence wraps
    crate.SetLocalPosition(Vector3(0.01f * static_cast<float>(frame), 0.0f, 0.0f));
    movers.Run(1);
  }
  movers.Run(12);
  // The last frame is 899, so the crate stops at 0.01 * 899 = 8.99. A receiver that took wrapped
  // numbers for stale ones would stay behind.
  EXPECT_NEAR(Movers::Of(*movers.Watcher, movers.Crate).LocalPosition().x, 8.99f, NetworkTransform::PositionStep);
}

TEST(NetworkTransformSync, WhatAFrameQueuesWaitsForTheTickAndTravelsInOnePacket) {
  Movers movers;
  // Every peer holds its packets for 0.05 s, three frames, so several frames of messages share one
  // packet.
  for (MemoryPeer* peer : {&movers.Server, movers.Owner.get(), movers.Watcher.get()}) peer->Wire.SetSendInterval(0.05);
  NetworkObject& probeObject = movers.Server.Manager.Instantiate("Probe");
  probeObject.Spawn();
  Probe& probe = Must(probeObject.Object().Get<Probe>());
  Transform& crate = Movers::Of(movers.Server, movers.Crate);
  // Lets the probe reach the watcher first, so its spawn is not counted below.
  movers.Run(6);
  // Has to be a copy: the counters go on rising, and a reference would make every difference zero.
  const NetworkTraffic before = movers.Watcher->Manager.Traffic();
  // Starts at 1 so that health differs from the frame before each time, going from 100 to 1 and
  // then up to 60, and the crate ends at 0.1 * 60 = 6.
  for (int frame = 1; frame <= 60; ++frame) {  // a second of a call, a variable and a pose every frame
    probe.Fall();
    probe.Health = frame;
    crate.SetLocalPosition(Vector3(0.1f * static_cast<float>(frame), 0.0f, 0.0f));
    movers.Run(1);
  }
  movers.Run(12);  // the last tick, and the glide that shows it
  const NetworkTraffic& after = movers.Watcher->Manager.Traffic();
  const auto received = [&](MessageKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return after.Received.Messages[index] - before.Received.Messages[index];
  };
  const std::uint64_t packets = after.Received.Packets - before.Received.Packets;
  EXPECT_GE(packets, 19u);
  EXPECT_LE(packets, 22u) << "twenty packets a second, not one a frame";
  // Calls and variable changes are kept one by one while they wait, 60 of each, whereas only a
  // tick's latest pose is sent.
  EXPECT_EQ(received(MessageKind::Call), 60u);
  EXPECT_EQ(received(MessageKind::Variable), 60u);
  EXPECT_GE(received(MessageKind::Pose), 19u);
  EXPECT_LE(received(MessageKind::Pose), 22u) << "one pose a tick, however often it moved";

  Probe& seen = Must(Must(movers.Watcher->Manager.FindObject(probeObject.Id())).Object().Get<Probe>());
  std::vector<std::string> healths;
  // The journal also holds other entries, such as the spawn, so the health lines are picked out
  // before their count and order are checked.
  for (const std::string& line : seen.Journal) {
    if (line.starts_with("health")) healths.push_back(line);
  }
  ASSERT_EQ(healths.size(), 60u);
  EXPECT_EQ(healths.front(), "health 100->1");
  EXPECT_EQ(healths.back(), "health 59->60") << "every value, in order";
  EXPECT_NEAR(Movers::Of(*movers.Watcher, movers.Crate).LocalPosition().x, 6.0f, NetworkTransform::PositionStep);
}

}  // namespace
}  // namespace Gearvolt
