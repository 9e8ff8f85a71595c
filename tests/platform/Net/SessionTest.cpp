/*
 * Drives network sessions from approval to shutdown, with each peer in the same process and time
 * moving only when a test runs frames. Session owns the memory network, the server and the
 * clients, and logs the server's approvals, connections and disconnections as text. Tests join
 * clients, spawn a probe and then compare the probes' journals, which record callbacks in the
 * order they ran. A change made on one peer is visible on another only after frames have run, so
 * many checks come in pairs, before and after Run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "NetFixture.h"

namespace Gearvolt {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// A server, and clients that connect to it, all in memory.
struct Session {
  // Declared first, so it is built before the peers that are made from it and destroyed after
  // them.
  MemoryNetwork Network;
  std::unique_ptr<MemoryPeer> Server;
  // Held by pointer so that the references returned by Join stay valid when the vector grows.
  std::vector<std::unique_ptr<MemoryPeer>> Clients;
  std::vector<std::string> ServerEvents;

  explicit Session(bool host = false) {
    Server = std::make_unique<MemoryPeer>(Network);
    // The payload picks the outcome: "banned" refuses with a reason, "{" throws, "player" asks for
    // a player object, and other text leaves the response as it came.
    Server->Manager.SetApprovalCheck([this](const ConnectionRequest& request, ConnectionResponse& response) {
      const std::string payload(request.Payload.begin(), request.Payload.end());
      ServerEvents.push_back(fmt::format("approve {} {}", request.Client, payload));
      if (payload == "banned") {
        response.Approved = false;
        response.Reason = "banned from this server";
      }
      // An exception out of the check counts as a refusal: the client is told "unreadable
      // connection payload" and the server carries on.
      if (payload == "{") throw std::runtime_error("not a record");
      if (payload == "player") {
        response.CreatePlayerObject = true;
        response.PlayerTemplate = "Probe";
      }
    });
    Server->Manager.OnClientConnected.Add(
        this, 1, [this](ClientId id) { ServerEvents.push_back(fmt::format("connected {}", id)); });
    Server->Manager.OnClientDisconnected.Add(
        this, 2, [this](ClientId id) { ServerEvents.push_back(fmt::format("disconnected {}", id)); });
    // Started last, because a host is approved and connected through these same callbacks while it
    // starts.
    EXPECT_TRUE(host ? Server->Manager.StartHost() : Server->Manager.StartServer());
  }

  // Payload and version are set before StartClient, since they go with the connection request.
  // Join also returns normally for a client that was refused, so the caller has to check
  // IsConnectedClient.
  MemoryPeer& Join(const std::string& payload = "hello",
                   std::uint32_t version = NetworkManager::DefaultProtocolVersion) {
    Clients.push_back(std::make_unique<MemoryPeer>(Network, Server->Manager.ListenPort()));
    MemoryPeer& client = *Clients.back();
    client.Manager.SetConnectionPayload(Bytes(payload));
    client.Manager.SetProtocolVersion(version);
    EXPECT_TRUE(client.Manager.StartClient());
    Run(4);
    return client;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The server goes first in each round, so clients can read in the same round what it just
      // sent. What a client sends waits for the server's next frame.
      Server->Scene.Frame(1.0f / 60.0f);
      for (auto& client : Clients) client->Scene.Frame(1.0f / 60.0f);
    }
  }

  /// A probe spawned by the server, owned by `owner`, after `setUp` has run on it.
  NetworkObjectId SpawnProbe(ClientId owner, const std::function<void(Probe&)>& setUp = {}) {
    NetworkObject& object = Server->Manager.Instantiate("Probe");
    // Runs between Instantiate and Spawn, so the values travel with the spawn message and do not
    // show up as changes afterwards.
    if (setUp) setUp(Must(object.Object().Get<Probe>()));
    object.Spawn(owner);
    // Gives the spawn time to reach the clients, so callers can look the id up on any connected
    // peer straight away.
    Run(3);
    return object.Id();
  }
};

TEST(NetworkSession, ApprovalAdmitsOrRefusesWithAReason) {
  struct Case {
    const char* Name;
    std::string Payload;
    std::uint32_t Version;
    bool Admitted;
    const char* Reason;
  };
  // Each row differs from the first in one respect, its payload or its version, so a refusal can
  // only come from that.
  const Case cases[] = {
      {"plain", "hello", NetworkManager::DefaultProtocolVersion, true, ""},
      {"refused by the check", "banned", NetworkManager::DefaultProtocolVersion, false, "banned from this server"},
      {"another protocol", "hello", NetworkManager::DefaultProtocolVersion + 1, false, "protocol version"},
      {"unreadable payload", "{", NetworkManager::DefaultProtocolVersion, false, "unreadable connection payload"},
      {"payload too large", std::string(5000, 'x'), NetworkManager::DefaultProtocolVersion, false, "payload"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Session session;
    MemoryPeer& client = session.Join(c.Payload, c.Version);
    EXPECT_EQ(client.Manager.IsConnectedClient(), c.Admitted);
    EXPECT_EQ(session.Server->Manager.ConnectedClientIds().size(), c.Admitted ? 1u : 0u);
    // An admitted row has an empty reason, which find locates at position 0 in any string, so this
    // line proves nothing for it. The check at the end of the loop covers that row by requiring
    // the client's reason to be empty.
    EXPECT_NE(client.Manager.DisconnectReason().find(c.Reason), std::string::npos) << client.Manager.DisconnectReason();
    if (c.Admitted) {
      EXPECT_EQ(client.Manager.LocalClientId(), 1u);
    }
    EXPECT_EQ(!c.Admitted, client.Manager.DisconnectReason().size() > 0);
  }
}

TEST(NetworkSession, ClientIdsAndConnectionCallbacksOnBothSides) {
  // A host is itself client 0, so the clients that join get 1 and 2 and the connected list has
  // three entries.
  Session session(true);
  std::vector<std::string> clientEvents;
  MemoryPeer& first = session.Join("a");
  first.Manager.OnClientDisconnected.Add(&clientEvents, 0,
                                         [&](ClientId id) { clientEvents.push_back(fmt::format("gone {}", id)); });
  MemoryPeer& second = session.Join("b");
  EXPECT_EQ(first.Manager.LocalClientId(), 1u);
  EXPECT_EQ(second.Manager.LocalClientId(), 2u);
  EXPECT_EQ(session.Server->Manager.ConnectedClientIds(), (std::vector<ClientId>{0, 1, 2}));

  first.Manager.Shutdown();
  session.Run(3);
  // The host approves itself first, with an empty payload, hence the space at the end of "approve
  // 0 ". Client 2 is still connected at this point, so only client 1 has a disconnect entry.
  EXPECT_EQ(session.ServerEvents, (std::vector<std::string>{"approve 0 ", "connected 0", "approve 1 a", "connected 1",
                                                            "approve 2 b", "connected 2", "disconnected 1"}));
  EXPECT_TRUE(clientEvents.empty()) << "a client that leaves by itself hears no callback";

  session.Server->Manager.DisconnectClient(2);
  std::vector<ClientId> dropped;
  // Adding the callback after DisconnectClient is early enough, because the client learns of it
  // only in the frames run below.
  second.Manager.OnClientDisconnected.Add(&dropped, 0, [&](ClientId id) { dropped.push_back(id); });
  session.Run(3);
  EXPECT_EQ(dropped, (std::vector<ClientId>{2}));
  EXPECT_FALSE(second.Manager.IsListening());
}

TEST(NetworkSession, AServerMayShutDownFromItsOwnCallbacks) {
  Session session;
  MemoryPeer& first = session.Join();
  MemoryPeer& second = session.Join();
  // Leaves a spawned object in the session, so the last check shows that a shutdown from inside a
  // callback clears objects too.
  session.SpawnProbe(1);
  // As a match server does when its last client leaves.
  session.Server->Manager.OnClientDisconnected.Add(&session, 3, [&](ClientId) {
    // The leaving client is already off the list when the callback runs. After the first departure
    // one id remains and the server goes on; after the second the list is empty and it shuts down.
    if (session.Server->Manager.ConnectedClientIds().empty()) session.Server->Manager.Shutdown();
  });
  first.Manager.Shutdown();
  session.Run(2);
  EXPECT_TRUE(session.Server->Manager.IsListening());
  second.Manager.Shutdown();
  session.Run(2);
  EXPECT_FALSE(session.Server->Manager.IsListening());
  EXPECT_TRUE(session.Server->Manager.SpawnedObjects().empty());
}

TEST(NetworkSession, AClientStillConnectingMayHostInstead) {
  Session session;
  MemoryPeer late(session.Network, session.Server->Manager.ListenPort());
  // No frame runs between this and StartHost, so the connection attempt is still open when the
  // peer changes its role.
  ASSERT_TRUE(late.Manager.StartClient());
  late.Manager.SetHostListens(false);  // a local match that nobody else joins
  ASSERT_TRUE(late.Manager.StartHost());
  EXPECT_TRUE(late.Manager.IsHost());
  EXPECT_EQ(late.Manager.LocalClientId(), ServerClientId);
  Pump(3, *session.Server, late);
  // The abandoned attempt must not leave a client behind on the first server.
  EXPECT_TRUE(session.Server->Manager.ConnectedClientIds().empty());
  EXPECT_FALSE(late.Manager.StartClient()) << "a running host stays a host";
}

TEST(NetworkSession, AnObjectArrivesWithItsVariables) {
  Session session;
  MemoryPeer& owner = session.Join();
  MemoryPeer& other = session.Join();
  // Secret is visible to the owner only. The owner's journal shows 9, while the other client keeps
  // the default of 7.
  const NetworkObjectId id = session.SpawnProbe(1, [](Probe& probe) {
    probe.Health = 55;
    probe.Record = Badge{"Ann", 3, Gear::High};
    probe.Secret = 9;
  });
  Probe* mine = &ProbeOf(owner, id);
  Probe* theirs = &ProbeOf(other, id);
  // Values are in place when the spawn callback runs, and no change callback follows.
  EXPECT_EQ(mine->Journal, (std::vector<std::string>{"spawn 55 Ann 9"}));
  EXPECT_EQ(theirs->Journal, (std::vector<std::string>{"spawn 55 Ann 7"})) << "owner-only value seen by another";
  EXPECT_EQ(mine->Record.Value(), (Badge{"Ann", 3, Gear::High}));
  EXPECT_TRUE(mine->IsOwner());
  EXPECT_FALSE(theirs->IsOwner());
  // Ownership follows the client id given to Spawn, so the server does not own an object it
  // spawned for client 1.
  EXPECT_FALSE(ProbeOf(*session.Server, id).IsOwner());
  EXPECT_EQ(theirs->OwnerClientId(), 1u);
  EXPECT_TRUE(mine->IsClient() && !mine->IsServer() && !mine->IsHost());
}

TEST(NetworkSession, OnlyWritersChangeVariablesAndCallbacksRunInsideTheAssignment) {
  Session session;
  MemoryPeer& owner = session.Join();
  MemoryPeer& other = session.Join();
  const NetworkObjectId id = session.SpawnProbe(1);
  Probe& server = ProbeOf(*session.Server, id);
  Probe& mine = ProbeOf(owner, id);
  Probe& theirs = ProbeOf(other, id);

  theirs.Regenerating = true;  // the owner's to write
  server.Regenerating = true;  // the owner's, not the server's
  mine.Health = 1;             // the server's to write
  // Refused writes leave the old value in place at once, so this holds before any frame has run.
  EXPECT_FALSE(theirs.Regenerating.Value());
  EXPECT_FALSE(server.Regenerating.Value());
  EXPECT_EQ(mine.Health.Value(), 100);

  server.Health = 40;
  EXPECT_EQ(server.Journal.back(), "health 100->40") << "the writer's callback runs inside the assignment";
  mine.Regenerating = true;
  EXPECT_EQ(mine.Journal.back(), "regenerating false->true");
  session.Run(3);

  for (const Probe* probe : {&server, &mine, &theirs}) {
    EXPECT_EQ(probe->Health.Value(), 40);
    EXPECT_TRUE(probe->Regenerating.Value());
  }
  // The watcher gets both changes, the server's own and the owner's. The two spaces in "spawn 100
  // 7" surround the empty name of a default record.
  EXPECT_EQ(theirs.Journal, (std::vector<std::string>{"spawn 100  7", "health 100->40", "regenerating false->true"}));
  EXPECT_EQ(std::count(mine.Journal.begin(), mine.Journal.end(), "regenerating false->true"), 1)
      << "the owner's own change does not come back to it";
}

TEST(NetworkSession, CallsReachTheirPeersAndObeyTheirSenderRule) {
  Session session;
  MemoryPeer& owner = session.Join();
  MemoryPeer& other = session.Join();
  const NetworkObjectId id = session.SpawnProbe(1);
  Probe& server = ProbeOf(*session.Server, id);

  // Negative, fractional, enum, vector and non-ASCII arguments together check that each kind
  // survives the trip.
  ProbeOf(owner, id).Act(-300000, 2.5f, Gear::High, true, Vector3(1, -2, 3), "héllo");
  ProbeOf(other, id).Act(1, 1.0f, Gear::Low, false, Vector3(0), "not mine");
  // Knock is accepted from a client that does not own the probe, unlike Act, whose call from the
  // same client is dropped.
  ProbeOf(other, id).Knock(7);
  ProbeOf(owner, id).Hit(9, true);  // a client cannot broadcast
  session.Run(3);
  EXPECT_EQ(server.Journal,
            (std::vector<std::string>{"spawn 100  7", "act -300000 2.5 1 true 1 -2 3 héllo from 1", "knock 7 from 2"}));

  server.Hit(4, true);
  // To limits the call to the listed clients, so "hit 5" shows up for client 2 and not for the
  // owner, client 1.
  server.Hit.To({2}, 5, false);
  session.Run(3);
  EXPECT_EQ(ProbeOf(owner, id).Journal, (std::vector<std::string>{"spawn 100  7", "hit 4 true"}));
  EXPECT_EQ(ProbeOf(other, id).Journal, (std::vector<std::string>{"spawn 100  7", "hit 4 true", "hit 5 false"}));
  EXPECT_EQ(server.Journal.size(), 3u) << "a server that is no client does not call itself";
}

TEST(NetworkSession, AHostsCallToItselfRunsInsideTheSend) {
  Session session(true);
  MemoryPeer& client = session.Join();
  // Owned by the host's own client id, so the host passes Act's owner rule and is logged as sender
  // 0.
  const NetworkObjectId id = session.SpawnProbe(ServerClientId);
  Probe& host = ProbeOf(*session.Server, id);

  host.Hit(1, true);
  // The handler ran before Hit returned, and the call it made ran inside it.
  EXPECT_EQ(host.Journal, (std::vector<std::string>{"spawn 100  7", "hit 1 true", "hit 2 false"}));
  host.Act(3, 0.5f, Gear::Low, false, Vector3(0), "");
  EXPECT_EQ(host.Journal.back(), "act 3 0.5 0 false 0 0 0  from 0");
  host.Fall();
  EXPECT_EQ(host.Journal.back(), "fall");
  session.Run(3);
  // Act is missing here because it goes to the server only, while Hit and Fall go to the clients.
  EXPECT_EQ(ProbeOf(client, id).Journal,
            (std::vector<std::string>{"spawn 100  7", "hit 1 true", "hit 2 false", "fall"}))
      << "remote peers see the calls in the order they were made";
}

TEST(NetworkSession, DespawnAndDestructionReachEveryPeer) {
  Session session;
  MemoryPeer& client = session.Join();
  const NetworkObjectId despawned = session.SpawnProbe(1);
  const NetworkObjectId destroyed = session.SpawnProbe(1);
  // Keeps the journal itself, so it can still be read once the probe that writes to it is gone.
  auto journal = ProbeOf(client, despawned).SharedJournal;
  Handle<Probe> handle(&ProbeOf(client, despawned));

  // Two ways to end an object: Despawn on the network object, and plain destruction of its scene
  // object. Both must remove the client's copy.
  session.Server->Manager.FindObject(despawned)->Despawn();
  session.Server->Scene.Destroy(session.Server->Manager.FindObject(destroyed)->Object());
  // The server has acted, but no frame has run, so the client still has its spawn entry last.
  EXPECT_EQ(journal->back(), "spawn 100  7");
  session.Run(3);
  EXPECT_EQ(journal->back(), "despawn");
  EXPECT_FALSE(handle) << "the client's copy is destroyed";
  EXPECT_EQ(client.Manager.FindObject(despawned), nullptr);
  EXPECT_EQ(client.Manager.FindObject(destroyed), nullptr);
  EXPECT_TRUE(session.Server->Manager.SpawnedObjects().empty());
}

TEST(NetworkSession, PlayerObjectsBelongToTheirClientAndLeaveWithIt) {
  Session session;
  MemoryPeer& first = session.Join("player");
  MemoryPeer& second = session.Join("player");
  NetworkObject* firstPlayer = session.Server->Manager.PlayerObject(1);
  ASSERT_NE(firstPlayer, nullptr);
  // The id is copied now because the pointer must not be used once the player object has left with
  // its client.
  const NetworkObjectId id = firstPlayer->Id();
  EXPECT_TRUE(ProbeOf(first, id).IsLocalPlayer());
  EXPECT_FALSE(ProbeOf(second, id).IsLocalPlayer());
  EXPECT_FALSE(ProbeOf(*session.Server, id).IsLocalPlayer()) << "a dedicated server has no local player";

  first.Manager.Shutdown();
  session.Run(3);
  EXPECT_EQ(session.Server->Manager.FindObject(id), nullptr);
  EXPECT_EQ(second.Manager.FindObject(id), nullptr);
  // Client 2's own player is untouched by client 1 leaving.
  EXPECT_NE(second.Manager.PlayerObject(2), nullptr);
}

TEST(NetworkSession, OwnershipMovesAndTheSenderRuleFollows) {
  Session session;
  session.Join();
  MemoryPeer& second = session.Join();
  const NetworkObjectId id = session.SpawnProbe(1, [](Probe& probe) { probe.Secret = 9; });
  // Client 2 does not own the probe yet, so it sees the default 7 and not the 9 set before the
  // spawn.
  EXPECT_EQ(ProbeOf(second, id).Secret.Value(), 7);
  session.Server->Manager.FindObject(id)->ChangeOwnership(2);
  session.Run(3);
  Probe& theirs = ProbeOf(second, id);
  EXPECT_TRUE(theirs.IsOwner());
  EXPECT_EQ(theirs.Secret.Value(), 9) << "the new owner reads what only owners see";
  EXPECT_EQ(theirs.Journal.back(), "owner 1->2");
  // The same kind of call is dropped from a client that is not the owner, so its arrival shows
  // that the server checks against the new owner.
  theirs.Act(1, 1.0f, Gear::Low, true, Vector3(0), "now mine");
  session.Run(3);
  EXPECT_EQ(ProbeOf(*session.Server, id).Journal.back(), "act 1 1 0 true 0 0 0 now mine from 2");
}

TEST(NetworkSession, SendsOnePacketPerPeerPerFrame) {
  Session session;
  session.Join();
  session.Join();
  const NetworkObjectId id = session.SpawnProbe(1);
  Probe& server = ProbeOf(*session.Server, id);
  // Taken after the joins and the spawn, so only the packets of the frames below are counted.
  const std::size_t before = session.Server->Wire.PacketsSent();
  // Ten changes and ten calls are queued with no frame in between. They must leave as one packet
  // for each of the two clients, so the count rises by 2 and not by 40.
  for (int i = 0; i < 10; ++i) {
    server.Health = i;
    server.Hit(i, false);
  }
  session.Server->Scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(session.Server->Wire.PacketsSent() - before, 2u);
  session.Server->Scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(session.Server->Wire.PacketsSent() - before, 2u) << "nothing to say, nothing sent";
}

TEST(NetworkSession, ShutdownFlushesWhatIsQueued) {
  Session session;
  MemoryPeer& client = session.Join();
  const NetworkObjectId id = session.SpawnProbe(1);
  auto journal = ProbeOf(client, id).SharedJournal;
  ProbeOf(*session.Server, id).Hit(6, false);
  session.Server->Manager.Shutdown();
  // Shutdown returns before the client has read anything; its journal moves on only in the
  // client's own frame.
  EXPECT_EQ(journal->back(), "spawn 100  7");
  client.Scene.Frame(1.0f / 60.0f);
  // The call arrives before the end of the session, which then despawns the object here.
  EXPECT_EQ(*journal, (std::vector<std::string>{"spawn 100  7", "hit 6 false", "despawn"}));
}

}  // namespace
}  // namespace Gearvolt
