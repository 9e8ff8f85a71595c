/*
 * Sends malformed, forbidden and random packets to a live in-memory server and checks that its
 * objects keep their state. Hostile sets up the server, a hand-driven client and three spawned
 * objects; Message, Address and Act build packets byte by byte, so a case can spoil one part and
 * leave the rest well formed. Sent packets take effect when Pump runs server frames. The probes'
 * journals then show whether a call or change got through, since an unexpected one adds an entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "NetFixture.h"

namespace Gearvolt {
namespace {

using Packet = std::vector<std::uint8_t>;

// Frames a body as one message of the given kind. Packets may hold several of these back to back,
// which the noise test uses.
Packet Message(MessageKind kind, const ByteWriter& body) {
  MessageWriter writer;
  writer.Begin(kind).Raw(body.Data());
  writer.End();
  return writer.Take();
}

// The greeting a client must open with: magic number, protocol version, then an empty byte string.
ByteWriter Hello() {
  ByteWriter body;
  body.UInt32(ProtocolMagic);
  body.UInt32(NetworkManager::DefaultProtocolVersion);
  body.Bytes({});
  return body;
}

/// A live server, and a client that speaks the protocol by hand.
struct Hostile {
  // Server and Raw are both constructed on this network, so it must be declared before them and
  // outlive them.
  MemoryNetwork Network;
  MemoryPeer Server{Network};
  MemoryTransport Raw{Network};
  PeerId Peer = 0;
  NetworkObjectId Owned = 0;    // a probe the raw client owns
  NetworkObjectId Foreign = 0;  // a probe the server owns
  NetworkObjectId Crate = 0;    // a server-authoritative transform
  std::vector<ClientId> Left;

  // The departure listener is added before the server starts, so Left misses nobody. The hello is
  // pumped through before the spawns, so that client 1 is already known when it is given Owned.
  // With sayHello false the objects still spawn, but the connection has not introduced itself.
  explicit Hostile(bool sayHello = true) {
    Server.Manager.OnClientDisconnected.Add(this, 0, [this](ClientId id) { Left.push_back(id); });
    EXPECT_TRUE(Server.Manager.StartServer());
    Raw.Connect("memory", Server.Manager.ListenPort());
    TransportEvent event;
    EXPECT_TRUE(Raw.Poll(event));
    Peer = event.Peer;
    if (sayHello) Send(Message(MessageKind::Hello, Hello()));
    Pump(1, Server);
    Owned = Spawn("Probe", 1);
    Foreign = Spawn("Probe", ServerClientId);
    Crate = Spawn("Crate", ServerClientId);
    Pump(1, Server);
    // Drains what the setup caused, so that events polled later come from the test's own traffic.
    while (Raw.Poll(event)) {
    }
  }

  NetworkObjectId Spawn(const std::string& name, ClientId owner) {
    NetworkObject& object = Server.Manager.Instantiate(name);
    object.Spawn(owner);
    return object.Id();
  }
  void Send(const Packet& packet) { Raw.Send(Peer, packet, Delivery::Reliable); }
  // Needs both signs: nobody has left, and at least one client was accepted. A client whose hello
  // was never taken would pass the first alone.
  [[nodiscard]] bool Connected() const { return Left.empty() && !Server.Manager.ConnectedClientIds().empty(); }
};

// The prefix shared by calls and variable writes: object id, index of the behaviour on the object,
// index of the call or variable in that behaviour.
ByteWriter Address(NetworkObjectId object, std::uint64_t behaviour, std::uint64_t member) {
  ByteWriter body;
  body.PackedUnsigned(object);
  body.PackedUnsigned(behaviour);
  body.PackedUnsigned(member);
  return body;
}

/// The probe's owner-only call with its arguments, each of which a case may spoil.
Packet Act(NetworkObjectId object, std::int64_t number = 5, float speed = 1.0f, std::int32_t gear = 1,
           std::uint32_t textUnits = 1, bool trailing = false) {
  // Call 0 is Probe's Act. The values below must follow the order of its parameters, as nothing in
  // the body names them.
  ByteWriter body = Address(object, 0, 0);
  body.PackedSigned(number);
  body.Float(speed);
  body.Int32(gear);
  body.Bool(true);
  body.Vector(Vector3(1.0f));
  // The string argument starts here: a presence flag, a count of 16-bit units, then the units with
  // the low byte first. A textUnits of 1000 thus promises 2000 bytes where two follow.
  body.Bool(true);
  body.UInt32(textUnits);
  body.Byte('x');
  body.Byte(0);
  if (trailing) body.Byte(0);
  return Message(MessageKind::Call, body);
}

TEST(NetworkHostileInput, NoneOfItCrashesTheServerOrChangesItsState) {
  // Packets takes the fixture because object ids are known only once it has spawned them. Ends
  // tells whether the server is expected to drop the connection rather than just ignore the input.
  struct Case {
    const char* Name;
    std::function<std::vector<Packet>(const Hostile&)> Packets;
    bool Ends;
  };
  const Case cases[] = {
      {"an empty packet", [](auto&) { return std::vector<Packet>{{}}; }, false},
      {"a kind with no length", [](auto&) { return std::vector<Packet>{{std::uint8_t(MessageKind::Call)}}; }, false},
      {"a length past the packet",
       [](auto&) {
         // Announces 50 bytes of body but carries two.
         return std::vector<Packet>{{std::uint8_t(MessageKind::Call), 50, 1, 2}};
       },
       false},
      {"an unknown kind",
       [](auto&) {
         return std::vector<Packet>{{0xEE, 1, 0}};
       },
       false},
      {"a packet over the size limit", [](auto&) { return std::vector<Packet>{Packet(70000, 7)}; }, false},
      {"a call to an unknown object", [](auto&) { return std::vector<Packet>{Act(999)}; }, false},
      {"a behaviour index out of range",
       [](auto& h) { return std::vector<Packet>{Message(MessageKind::Call, Address(h.Owned, 5, 0))}; }, false},
      {"a call index out of range",
       [](auto& h) { return std::vector<Packet>{Message(MessageKind::Call, Address(h.Owned, 0, 9))}; }, false},
      {"a non-finite float", [](auto& h) { return std::vector<Packet>{Act(h.Owned, 5, std::nanf(""))}; }, false},
      {"an enumeration out of range", [](auto& h) { return std::vector<Packet>{Act(h.Owned, 5, 1.0f, 7)}; }, false},
      {"an integer beyond its type", [](auto& h) { return std::vector<Packet>{Act(h.Owned, 1LL << 40)}; }, false},
      {"a string longer than its message", [](auto& h) { return std::vector<Packet>{Act(h.Owned, 5, 1.0f, 1, 1000)}; },
       false},
      {"bytes after the arguments", [](auto& h) { return std::vector<Packet>{Act(h.Owned, 5, 1.0f, 1, 1, true)}; },
       false},
      {"a broadcast call sent to the server",
       [](auto& h) {
         // Member 2 is Hit, a ClientRpc. Its arguments are valid, so the direction of the call is
         // the one thing wrong.
         ByteWriter body = Address(h.Owned, 0, 2);
         body.PackedSigned(1);
         body.Bool(true);
         return std::vector<Packet>{Message(MessageKind::Call, body)};
       },
       false},
      {"an owner-only call on another's object", [](auto& h) { return std::vector<Packet>{Act(h.Foreign)}; }, false},
      {"a write to a variable the server owns",
       [](auto& h) {
         // Member 0 is Health, which a client may not write even on a probe it owns.
         ByteWriter body = Address(h.Owned, 0, 0);
         body.PackedSigned(1);
         return std::vector<Packet>{Message(MessageKind::Variable, body)};
       },
       false},
      {"an owner's variable on another's object",
       [](auto& h) {
         // Member 1 is Regenerating, which its owner may write; the sender does not own this
         // probe.
         ByteWriter body = Address(h.Foreign, 0, 1);
         body.Bool(true);
         return std::vector<Packet>{Message(MessageKind::Variable, body)};
       },
       false},
      {"a second hello", [](auto&) { return std::vector<Packet>{Message(MessageKind::Hello, Hello())}; }, false},
      {"a pose for a server-authoritative transform",
       [](auto& h) {
         ByteWriter body;
         body.PackedUnsigned(h.Crate);
         body.PackedUnsigned(0);
         body.Byte(1);
         NetworkTransform::WritePose(body, Vector3(5.0f), IdentityRotation);
         return std::vector<Packet>{Message(MessageKind::Pose, body)};
       },
       false},
      {"a spawn from a client",
       [](auto& h) { return std::vector<Packet>{Message(MessageKind::Spawn, Address(h.Owned, 0, 0))}; }, false},
      {"a flood of packets", [](auto&) { return std::vector<Packet>(1000, Packet{}); }, true},
      {"a stream of bad messages",
       [](auto&) {
         Packet packet;
         // One bad message is tolerated, as the unknown kind above shows; 40 in a single packet
         // are not.
         for (int i = 0; i < 40; ++i) packet.insert(packet.end(), {0xEE, 0});
         return std::vector<Packet>{packet};
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh server for each case, so that bad input counted against one connection cannot tip
    // the next case over a limit.
    Hostile hostile;
    ASSERT_TRUE(hostile.Connected());
    for (const Packet& packet : c.Packets(hostile)) hostile.Send(packet);
    Pump(2, hostile.Server);

    EXPECT_TRUE(hostile.Server.Manager.IsListening());
    EXPECT_EQ(hostile.Connected(), !c.Ends);
    for (NetworkObjectId id : {hostile.Owned, hostile.Foreign}) {
      // The journal's first entry lists Health, Record.Name and Secret; the name is empty, hence
      // the two spaces between 100 and 7.
      const Probe& probe = ProbeOf(hostile.Server, id);
      // An ended connection only gives what it owned back to the server.
      std::vector<std::string> expected{"spawn 100  7"};
      if (c.Ends && id == hostile.Owned) expected.push_back("owner 1->0");
      EXPECT_EQ(probe.Journal, expected);
      EXPECT_EQ(probe.Health.Value(), 100);
      EXPECT_FALSE(probe.Regenerating.Value());
    }
    const Transform& crate = hostile.Server.Manager.FindObject(hostile.Crate)->Object().GetTransform();
    EXPECT_EQ(crate.LocalPosition(), Vector3(0.0f));
    if (c.Ends) continue;
    // The connection still serves well-formed calls.
    hostile.Send(Act(hostile.Owned));
    Pump(1, hostile.Server);
    // Reads as number 5, speed 1, gear 1, flag true, position 1 1 1, text x, sent by client 1.
    EXPECT_EQ(ProbeOf(hostile.Server, hostile.Owned).Journal.back(), "act 5 1 1 true 1 1 1 x from 1");
  }
}

TEST(NetworkHostileInput, SeededNoiseFromManyClientsLeavesTheServerAsItWas) {
  Hostile hostile;
  // A fixed seed makes a failing run repeatable. Adding or removing a draw shifts all later noise.
  std::mt19937 random(2024);
  const auto byte = [&random] { return static_cast<std::uint8_t>(random()); };
  for (int round = 0; round < 30; ++round) {
    // Each round connects anew, since the server may have dropped the previous client for its
    // noise.
    MemoryTransport raw(hostile.Network);
    raw.Connect("memory", hostile.Server.Manager.ListenPort());
    TransportEvent event;
    raw.Poll(event);
    raw.Send(event.Peer, Message(MessageKind::Hello, Hello()), Delivery::Reliable);
    for (int packet = 0; packet < 40; ++packet) {
      // Well framed messages of any kind with noise for bodies, and now and then noise for framing.
      Packet bytes;
      const int messages = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < messages; ++i) {
        ByteWriter body;
        body.PackedUnsigned(1 + random() % 3);  // an object that exists
        for (std::size_t n = random() % 24; n > 0; --n) body.Byte(byte());
        const Packet message = Message(static_cast<MessageKind>(random() % 14), body);
        bytes.insert(bytes.end(), message.begin(), message.end());
      }
      // Overwrites one byte in every fifth packet, which may hit a kind or a length. The index is
      // valid because a packet holds at least one message.
      if (packet % 5 == 0) bytes[random() % bytes.size()] = byte();
      raw.Send(event.Peer, bytes, Delivery::Reliable);
    }
    Pump(2, hostile.Server);
  }
  EXPECT_TRUE(hostile.Server.Manager.IsListening());
  const std::vector<ClientId> still = hostile.Server.Manager.ConnectedClientIds();
  // Client 1 is the fixture's own connection, which has sent nothing but its hello; the noise of
  // others must not cost it its place.
  EXPECT_NE(std::find(still.begin(), still.end(), 1u), still.end()) << "the well-behaved client is still served";
  for (NetworkObjectId id : {hostile.Owned, hostile.Foreign}) {
    EXPECT_EQ(ProbeOf(hostile.Server, id).Journal, (std::vector<std::string>{"spawn 100  7"}));
    EXPECT_EQ(ProbeOf(hostile.Server, id).Health.Value(), 100);
  }
  EXPECT_EQ(Must(hostile.Server.Manager.FindObject(hostile.Crate)).Object().GetTransform().LocalPosition(),
            Vector3(0.0f));
}

TEST(NetworkHostileInput, AStrangerMustSayHelloFirst) {
  {
    Hostile early(false);
    // The call is well formed, so the missing hello is the one reason to refuse it.
    early.Send(Act(early.Owned));
    Pump(2, early.Server);
    // The single entry is the spawn; a call that got through would make it two.
    EXPECT_EQ(ProbeOf(early.Server, early.Owned).Journal.size(), 1u);
    TransportEvent event;
    bool ended = false;
    while (early.Raw.Poll(event)) ended |= event.Type == TransportEvent::Kind::Disconnected;
    EXPECT_TRUE(ended) << "a message before the hello ends the connection";
  }
  {
    Hostile silent(false);
    // Turns the timeout from seconds into frames of 1/60 s, with 10 frames to spare: 2 s would
    // give 130.
    Pump(static_cast<int>(NetworkLimits{}.HelloTimeout * 60) + 10, silent.Server);
    TransportEvent event;
    bool ended = false;
    while (silent.Raw.Poll(event)) ended |= event.Type == TransportEvent::Kind::Disconnected;
    EXPECT_TRUE(ended) << "a connection that never says hello is ended";
  }
}

}  // namespace
}  // namespace Gearvolt
