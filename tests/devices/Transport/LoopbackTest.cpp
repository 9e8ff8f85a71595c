// Two real processes on loopback: this test binary forks, the parent serves (or hosts) and the
// child plays the client, over ENet.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "devices/Transport/EnetTransport.h"
#include "tests/platform/Net/NetFixture.h"

namespace Gearvolt {
namespace {

using Clock = std::chrono::steady_clock;

// One end of a connection, with a scene, wire and manager of its own. `Manager` is built from the
// other two, so they are declared before it: they are constructed first and destroyed last. Server
// and client both use this type and so register the same templates. A server keeps port 0 and
// learns its real port from `ListenPort` after starting.
struct EnetPeer {
  explicit EnetPeer(std::uint16_t port = 0) : Manager(Scene, Wire) {
    RegisterTestTemplates(Manager);
    Manager.RegisterTemplate("Pilot", [](SceneObject& root) {
      root.Add<NetworkObject>();
      root.Add<Probe>();
      root.Add<OwnerTransform>();
    });
    Manager.SetConnectionData("127.0.0.1", port);
  }
  World Scene;
  EnetTransport Wire;
  NetworkManager Manager;
};

/// Runs real-time frames until `done` holds or `seconds` pass; whether it held.
bool RunUntil(World& world, const std::function<bool()>& done, double seconds = 5.0) {
  // The steady clock keeps the limit right even if the system time is changed meanwhile.
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  auto last = Clock::now();
  while (Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto now = Clock::now();
    // The world receives the time that really passed, not a fixed step, so its timers keep pace
    // with those of the other process.
    world.Frame(std::chrono::duration<float>(now - last).count());
    last = now;
    // Asked after a frame, never before the first one, so a condition that already holds still
    // costs one frame.
    if (done()) return true;
  }
  return false;
}

/// Starts a child process that runs `client` and exits with what it returns.
pid_t Fork(const std::function<int()>& client) {
  const pid_t pid = fork();
  // `_exit` skips destructors and exit handlers. The child holds copies of the parent's objects
  // and sockets, and tearing those down, or finishing the test run a second time, would disturb
  // the parent. An exit code keeps only eight bits, so `client` must return 0 to 255. If the fork
  // fails, the -1 is passed on to the caller.
  if (pid == 0) _exit(client());
  return pid;
}

/// Serves frames until every child has exited; their exit codes, -1 for one that was killed.
std::vector<int> ServeUntilExit(World& world, std::vector<pid_t> children, const std::function<void()>& frame = {}) {
  // Codes start at -1, so a child that never started or did not finish in time reads as a failure.
  std::vector<int> codes(children.size(), -1);
  std::size_t left = children.size();
  RunUntil(
      world,
      [&] {
        if (frame) frame();
        for (std::size_t i = 0; i < children.size(); ++i) {
          int status = 0;
          // `WNOHANG` only asks, so the world keeps running while children live. A collected child
          // is set to 0 so that it is not waited for again. A pid of -1 is skipped but still
          // counts in `left`, so a failed fork uses up the ten seconds.
          if (children[i] > 0 && waitpid(children[i], &status, WNOHANG) == children[i]) {
            codes[i] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            children[i] = 0;
            --left;
          }
        }
        return left == 0;
      },
      10.0);
  for (pid_t child : children) {
    // Children that are still running are killed and then reaped, so that none outlives the test
    // or stays a zombie.
    if (child > 0) kill(child, SIGKILL), waitpid(child, nullptr, 0);
  }
  return codes;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// Throws datagrams of noise at a port, some of them shaped like the start of a real packet.
void SendNoise(std::uint16_t port, int count) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The fixed seed makes every run send the same noise. Sizes range from 1 to 1400 bytes.
  std::mt19937 random(7);
  for (int i = 0; i < count; ++i) {
    std::vector<std::uint8_t> datagram(1 + random() % 1400);
    for (std::uint8_t& byte : datagram) byte = static_cast<std::uint8_t>(random());
    if (i % 2 == 0 && datagram.size() >= 4) datagram[0] = datagram[1] = 0xFF;  // no peer yet, as a connect is
    sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  close(socket);
}

/// A client that expects to be turned away with a reason containing `expected`.
int RefusedClient(std::uint16_t port, const std::string& payload, std::uint32_t version, const std::string& expected) {
  EnetPeer client(port);
  // Payload and version have to be set before `StartClient`, as the server judges the connection
  // by them.
  client.Manager.SetConnectionPayload(Bytes(payload));
  client.Manager.SetProtocolVersion(version);
  bool connected = false;
  client.Manager.OnClientConnected.Add(&connected, 0, [&](ClientId) { connected = true; });
  // The exit code names the step that went wrong: 10 could not start, 11 was not turned away in
  // time, 12 was admitted, 13 got another reason, and 0 is the expected refusal.
  if (!client.Manager.StartClient()) return 10;
  if (!RunUntil(client.Scene, [&] { return !client.Manager.IsListening(); })) return 11;
  if (connected) return 12;
  return client.Manager.DisconnectReason().find(expected) == std::string::npos ? 13 : 0;
}

TEST(NetworkLoopback, ApprovalRefusesWithAReasonAcrossProcesses) {
  EnetPeer server;
  std::vector<std::string> events;
  server.Manager.SetApprovalCheck([&](const ConnectionRequest& request, ConnectionResponse& response) {
    // Only the payload "banned" is refused here. The second client sends "fine", so its refusal
    // must come from the protocol version instead.
    response.Approved = std::string(request.Payload.begin(), request.Payload.end()) != "banned";
    response.Reason = "banned here";
  });
  server.Manager.OnClientConnected.Add(&events, 0, [&](ClientId id) { events.push_back(fmt::format("in {}", id)); });
  ASSERT_TRUE(server.Manager.StartServer());
  const std::uint16_t port = server.Manager.ListenPort();
  ASSERT_NE(port, 0);
  const std::uint32_t version = NetworkManager::DefaultProtocolVersion;
  // The server already listens when the children are forked, so both know the port. They run at
  // the same time, and their codes come back in the order of the list.
  const std::vector<int> codes = ServeUntilExit(
      server.Scene, {Fork([&] { return RefusedClient(port, "banned", version, "banned here"); }),
                     Fork([&] { return RefusedClient(port, "fine", version + 1, "protocol version"); })});
  EXPECT_EQ(codes, (std::vector<int>{0, 0}));
  // Neither refused client may show up as connected on the server's side.
  EXPECT_TRUE(events.empty());
}

/// The client's half of a match: every check it makes is one bit of its exit code.
int PlayingClient(std::uint16_t port) {
  EnetPeer client(port);
  client.Manager.SetConnectionPayload(Bytes("pilot"));
  // 255 has all bits set and means that the client never started. Otherwise the codes add up: 2 +
  // 8 = 10 says that both the spawned state and the answer were wrong.
  if (!client.Manager.StartClient()) return 255;
  int failed = 0;
  Probe* probe = nullptr;
  NetworkObject* pilot = nullptr;
  // Searches again after each frame, because the two objects may arrive in different ones.
  const auto found = [&] {
    for (const auto& [id, object] : client.Manager.SpawnedObjects()) {
      if (object->TemplateName() == "Probe") probe = &Must(object->Object().Get<Probe>());
      if (object->TemplateName() == "Pilot") pilot = object;
    }
    return probe && pilot;
  };
  // Returns at once, since the checks below would follow null pointers.
  if (!RunUntil(client.Scene, found)) return 1;
  // The first journal entry shows the values the host set before spawning: health 55, name Ann and
  // secret 9.
  if (probe->Journal.front() != "spawn 55 Ann 9" || !probe->IsOwner()) failed |= 2;
  if (!pilot->IsLocalPlayer()) failed |= 4;
  // The host's journal must later show these exact arguments, followed by the id of the calling
  // client.
  probe->Act(-12, 0.25f, Gear::High, true, Vector3(1, 2, 3), "go");
  probe->Regenerating = true;
  // Answered by a broadcast call and a change of the server's variable.
  const bool answered = RunUntil(client.Scene, [&] {
    // Both are awaited together, as the call and the changed variable need not arrive in the same
    // frame.
    return probe->Health.Value() == 40 && std::count(probe->Journal.begin(), probe->Journal.end(), "hit 7 true");
  });
  if (!answered) failed |= 8;
  // Drive the owner-authoritative pilot, then hold still.
  const auto start = Clock::now();
  RunUntil(
      client.Scene,
      [&] {
        // Moves for 0.4 seconds and then stays at the end: after 0.2 seconds t is 0.5 and the
        // pilot is at (1.5, 0, 2).
        const float t = std::min(1.0f, std::chrono::duration<float>(Clock::now() - start).count() / 0.4f);
        pilot->Object().GetTransform().SetLocalPosition(Vector3(3.0f, 0.0f, 4.0f) * t);
        // Never done, so the loop runs its full 0.8 seconds. The second half leaves time for the
        // final position to reach the host.
        return false;
      },
      0.8);
  // Leaves in an orderly way, which the host records as "out 1".
  client.Manager.Shutdown();
  return failed;
}

TEST(NetworkLoopback, AMatchRunsBetweenTwoProcesses) {
  EnetPeer host;
  std::vector<std::string> events;
  host.Manager.SetApprovalCheck([](const ConnectionRequest& request, ConnectionResponse& response) {
    // The host is a client too, but gets no player object; the remote client gets a Pilot.
    response.CreatePlayerObject = request.Client != ServerClientId;
    response.PlayerTemplate = "Pilot";
  });
  Probe* probe = nullptr;
  host.Manager.OnClientConnected.Add(&events, 0, [&](ClientId id) {
    events.push_back(fmt::format("in {}", id));
    // The host's own connection is logged as "in 0" and ends here, so one probe is made, for the
    // remote client.
    if (id == ServerClientId) return;
    NetworkObject& object = host.Manager.Instantiate("Probe");
    probe = &Must(object.Object().Get<Probe>());
    // Set before `Spawn`, so the client sees these values in its very first journal entry.
    probe->Health = 55;
    probe->Record = Badge{"Ann", 1, Gear::Low};
    probe->Secret = 9;
    object.Spawn(id);
  });
  host.Manager.OnClientDisconnected.Add(&events, 0, [&](ClientId id) { events.push_back(fmt::format("out {}", id)); });
  ASSERT_TRUE(host.Manager.StartHost());
  const std::uint16_t port = host.Manager.ListenPort();
  // The noise waits at the port before the real client exists, and the frame below lets the host
  // take it in. The event list at the end shows that none of it became a client.
  SendNoise(port, 200);
  host.Scene.Frame(0.01f);

  bool answered = false;
  bool hitRanInsideTheSend = false;
  Vector3 pilotFarthest(0.0f);
  const std::vector<int> codes = ServeUntilExit(host.Scene, {Fork([port] { return PlayingClient(port); })}, [&] {
    // Overwritten in every frame while the player object exists, so it keeps the last position
    // seen before the client left.
    if (NetworkObject* pilot = host.Manager.PlayerObject(1))
      pilotFarthest = pilot->Object().GetTransform().LocalPosition();
    // The second journal entry is the client's call, so the host waits for it, and `answered`
    // makes the reply happen once.
    if (answered || !probe || probe->Journal.size() < 2) return;
    answered = true;
    probe->Hit(7, true);
    // Read directly after the call, with no frame between, so the host must have run the broadcast
    // locally inside it.
    hitRanInsideTheSend = probe->Journal.back() == "hit 7 true";
    probe->Health = 40;
  });
  EXPECT_EQ(codes, (std::vector<int>{0}));
  EXPECT_TRUE(hitRanInsideTheSend);
  EXPECT_EQ(events, (std::vector<std::string>{"in 0", "in 1", "out 1"}));
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Journal[1], "act -12 0.25 1 true 1 2 3 go from 1");
  EXPECT_NE(std::find(probe->Journal.begin(), probe->Journal.end(), "regenerating false->true"), probe->Journal.end());
  EXPECT_LT(glm::length(pilotFarthest - Vector3(3.0f, 0.0f, 4.0f)), 0.01f) << "the owner's moves reach the host";
  EXPECT_EQ(host.Manager.PlayerObject(1), nullptr) << "the leaving client's player object is gone";
}

}  // namespace
}  // namespace Gearvolt
