// Six robots fighting on a real match server: the real backend launches it for two drive
// clients, who reach it through a counting relay; bots fill the other four places. Over the
// measured window the server's processor time comes from /proc, its peak memory from VmHWM,
// and each client's traffic from the relay, with the IPv4 and UDP headers added.
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "apps/Bench/ChildProcess.h"
#include "apps/Bench/Figures.h"
#include "apps/Bench/ProcessFacts.h"
#include "apps/Bench/Touches.h"
#include "apps/Bench/UdpRelay.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

// Hands calls into Drive through a plain pointer. Members are destroyed in reverse order, so Drive
// must stay declared first to outlive it.
struct OnlinePlayer {
  std::unique_ptr<ChildProcess> Drive;
  std::unique_ptr<Touches> Hands;
};

OnlinePlayer Join(const BenchSetup& setup, const fs::path& folder, const std::string& url) {
  fs::create_directories(folder);
  OnlinePlayer player;
  player.Drive = std::make_unique<ChildProcess>(
      (setup.Programs / "gearvolt-drive").string(),
      std::vector<std::string>{"--data-dir", (folder / "data").string(), "--backend", url},
      (folder / "drive.log").string(), std::vector<std::string>{"SDL_VIDEODRIVER=offscreen"});
  // The lambda keeps the address of the process object on the heap, which stays put when the
  // player is moved into the vector. A reference to the local player would dangle after the
  // return.
  ChildProcess* drive = player.Drive.get();
  player.Hands = std::make_unique<Touches>([drive](const std::string& command) { return drive->Ask(command); });
  return player;
}

/// Every player in the fight, or false after `seconds`.
bool SearchTogether(std::vector<OnlinePlayer>& players, double seconds) {
  // All players start their search before anyone waits for the fight. Waiting inside this loop
  // would leave the first one searching alone, while the test needs both in one match.
  for (OnlinePlayer& player : players) {
    if (!player.Hands->WaitFor("BattleButton", 20.0) || !player.Hands->Tap("BattleButton")) return false;
    if (!player.Hands->WaitFor("SearchButton", 5.0) || !player.Hands->Tap("SearchButton")) return false;
  }
  return std::all_of(players.begin(), players.end(),
                     [seconds](OnlinePlayer& player) { return player.Hands->WaitFor("MoveStick", seconds); });
}

/// What the window saw, and what each figure is made from.
struct Window {
  // The measured length, which is a little more than the one asked for; the rates are divided by
  // this.
  double Seconds = 0.0;
  double CpuSeconds = 0.0;
  // The kernel keeps this peak from the start of the process, so it also covers the time before
  // the window.
  double PeakMegabytes = 0.0;
  std::vector<ClientTraffic> Clients;
  int Robots = 0;
};

Window Measure(const BenchSetup& setup, std::vector<OnlinePlayer>& players, pid_t server, const UdpRelay& relay) {
  const double seconds = setup.Seconds;
  // Declared first so that it lives until the return and samples through the whole window.
  const Sampler sampler(setup, server, seconds, setup.Out / "online" / "server.perf");
  // The relay has counted since the clients first connected, so the earlier totals are kept here
  // and taken off at the end.
  const std::map<std::string, ClientTraffic> before = relay.Traffic();
  const double cpu = ProcessFacts::CpuSeconds(server), begun = ProcessFacts::Now();
  Window window;
  for (int turn = 0; ProcessFacts::Now() - begun < seconds; ++turn) {
    for (OnlinePlayer& player : players) {
      player.Hands->Steer(static_cast<float>(turn * 67 % 360));
      player.Hands->Fire(static_cast<float>(turn * 131 % 360), 0.5);
    }
    // The most robots the first player saw at one look, since some may be missing at any single
    // moment.
    window.Robots = std::max(window.Robots, players.front().Hands->Robots());
  }
  window.CpuSeconds = ProcessFacts::CpuSeconds(server) - cpu;
  window.Seconds = ProcessFacts::Now() - begun;
  window.PeakMegabytes = ProcessFacts::PeakMegabytes(server);
  for (const auto& [client, traffic] : relay.Traffic()) {
    const auto earlier = before.find(client);
    // A client that was not there before the window has all its traffic inside it, so its totals
    // count whole. Otherwise 500,000 bytes before and 590,000 now make 90,000.
    window.Clients.push_back(earlier == before.end() ? traffic : traffic.Since(earlier->second));
  }
  return window;
}

std::vector<Figure> Figures(const Window& window) {
  Figure cpu{.Name = "server-cpu", .Unit = "% of a core", .Target = 0.9};
  // A share of one core: 0.24 s of processor time in 30 s is 0.8 %.
  cpu.Value = window.CpuSeconds / window.Seconds * 100.0;
  cpu.Note = fmt::format("{:.2f} s of processor time in {:.1f} s, {} robots seen", window.CpuSeconds, window.Seconds,
                         window.Robots);
  Figure memory{.Name = "server-memory",
                .Unit = "MB",
                .Value = window.PeakMegabytes,
                .Target = 12.0,
                .Note = "VmHWM at the end of the window"};
  Figure down{.Name = "traffic-down", .Unit = "kB/s", .Target = 3.5};
  Figure up{.Name = "traffic-up", .Unit = "kB/s", .Target = 1.5};
  for (const ClientTraffic& client : window.Clients) {
    // The busiest client sets the value, with 1000 bytes to the kB. 90,000 payload bytes in 600
    // datagrams are 106,800 on the wire; over 30 s that is 3.56 kB/s, above the target, though the
    // payload alone would be 3.0.
    down.Value = std::max(down.Value, static_cast<double>(client.DownOnWire()) / window.Seconds / 1000.0);
    up.Value = std::max(up.Value, static_cast<double>(client.UpOnWire()) / window.Seconds / 1000.0);
    const double datagrams = static_cast<double>(client.DownDatagrams) / window.Seconds;
    // The note lists the rate of each client, not just the busiest, in the order of the relay's
    // map.
    down.Note += fmt::format("{}{:.1f} datagrams/s", down.Note.empty() ? "" : ", ", datagrams);
    up.Note += fmt::format("{}{:.1f} datagrams/s", up.Note.empty() ? "" : ", ",
                           static_cast<double>(client.UpDatagrams) / window.Seconds);
  }
  down.Note =
      "busiest of " + std::to_string(window.Clients.size()) + " clients, with 28 header bytes a datagram; " + down.Note;
  up.Note = "busiest client, with 28 header bytes a datagram; " + up.Note;
  // Without both clients in the relay's counts the highest rate could come out too low, so both
  // traffic figures fail whatever their values.
  if (window.Clients.size() < 2) {
    down.Measured = up.Measured = false;
    down.Note = up.Note = "the relay saw fewer than two clients";
  }
  return {cpu, memory, down, up};
}

}  // namespace

std::vector<Figure> BenchRuns::OnlineMatch(const BenchSetup& setup) {
  const fs::path folder = setup.Out / "online";
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Gives all four figures as failed, so a set-up that breaks still fills the report. Names, units
  // and targets must match those in Figures.
  const auto fail = [](const std::string& why) {
    return std::vector<Figure>{
        Unmeasured("server-cpu", "% of a core", 0.9, why), Unmeasured("server-memory", "MB", 12.0, why),
        Unmeasured("traffic-down", "kB/s", 3.5, why), Unmeasured("traffic-up", "kB/s", 1.5, why)};
  };
  // Takes a block of four ports from the process id, so that benches running side by side seldom
  // meet. Process 12345 gives 645, hence ports 36450 to 36453.
  const int first = 30000 + static_cast<int>(getpid() % 900) * 10, last = first + 3;
  // The relay holds the public ports before the backend can launch a server on them. Server and
  // public address differ, so both can use the same port number.
  UdpRelay relay({.FirstPort = first, .LastPort = last});
  if (!relay.Ready()) return fail("the relay's ports are taken");
  ChildProcess backend(
      (setup.Programs / "gearvolt-backend").string(),
      {"--listen", "127.0.0.1:0", "--data-dir", (folder / "backend").string(), "--ports",
       fmt::format("{}-{}", first, last), "--server-bind", "127.0.0.2", "--public-address", "127.0.0.1"},
      (folder / "backend.log").string());
  const std::string line = backend.ReadLine(20.0);
  // Port 0 lets the system choose, so the real port is read from after the last colon of the
  // backend's first line.
  const std::size_t colon = line.rfind(':');
  if (line.find("listening") == std::string::npos || colon == std::string::npos) return fail("no backend: " + line);
  const std::string url = "http://127.0.0.1:" + line.substr(colon + 1);
  std::vector<OnlinePlayer> players;
  players.reserve(2);
  for (int index = 0; index < 2; ++index) players.push_back(Join(setup, folder / fmt::format("player{}", index), url));
  if (!SearchTogether(players, 60.0)) return fail("the players did not reach a fight");
  // Looked up only once the fight is on, when the server must be running. There has to be exactly
  // one, because processor time and memory are read from a single process.
  const std::vector<pid_t> servers = ProcessFacts::Children(backend.Pid(), "gearvolt-server");
  if (servers.size() != 1) return fail(fmt::format("{} match servers instead of one", servers.size()));
  const Window window = Measure(setup, players, servers.front(), relay);
  // The clients leave after the window has been read, so their parting traffic is not in the
  // figures.
  for (OnlinePlayer& player : players) {
    player.Drive->Ask("quit", 5.0);
    player.Drive->Finish(5.0);
  }
  return Figures(window);
}

}  // namespace Gearvolt
