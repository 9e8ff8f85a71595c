// A dedicated match server: one match on one port, for the players the matchmaker sent, with no
// window and no sound. It says "listening" once clients can join, and exits when its match is
// over and everyone has gone, or when nobody comes.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <sstream>
#include <thread>

#include "apps/Common/GameOptions.h"
#include "backend/Embedded/EmbeddedServices.h"
#include "content/Arenas/MatchScene.h"
#include "devices/Store/SystemCalendar.h"
#include "devices/Transport/MatchTransport.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Networking/NetworkSession.h"
#include "game/Data/Database.h"
#include "game/Frontend/Startup/RemoteConfigManager.h"

namespace {

using namespace Gearvolt;

// Set to 1 by the signal handlers and read by RunUntil before each step. A volatile sig_atomic_t
// is a type that a handler may write.
volatile std::sig_atomic_t stopping = 0;
const std::string Program = "gearvolt-server";

struct ServerOptions {
  std::string Listen = "0.0.0.0:7777";
  std::string ConfigDir;
  std::string Queue;
  std::string Players;
  double IdleSeconds = 60.0;
};

ServerOptions ReadOptions(int argc, char** argv) {
  ServerOptions options;
  CLI::App app{"A dedicated match server: one match, for the players sent to it.", Program};
  app.add_option("--listen", options.Listen, "HOST:PORT to take clients on (default 0.0.0.0:7777)");
  app.add_option("--config-dir", options.ConfigDir, "the folder with balancing.json and offers.json");
  app.add_option("--queue", options.Queue, "the mode's queue: FFA, TeamDeathmatch or Duello");
  app.add_option("--players", options.Players, "the player ids to admit, separated by commas; none admits anyone");
  app.add_option("--idle-exit", options.IdleSeconds, "seconds to wait for a first player (default 60)")
      ->check(CLI::PositiveNumber);
  GameCommandLine::Parse(app, argc, argv);
  return options;
}

// Gives nullopt only when both the queue and the players are left out. Players without a queue end
// in Refuse, because an empty queue matches none of the three names.
std::optional<MatchAssignment> Assignment(const ServerOptions& options) {
  if (options.Queue.empty() && options.Players.empty()) return std::nullopt;
  MatchAssignment assignment;
  if (options.Queue == "FFA") {
    assignment.Mode = GameMode::FFA;
  } else if (options.Queue == "TeamDeathmatch") {
    assignment.Mode = GameMode::TeamDeathmatch;
  } else if (options.Queue == "Duello") {
    assignment.Mode = GameMode::Duello;
  } else {
    GameCommandLine::Refuse(Program, "--queue: expected FFA, TeamDeathmatch or Duello");
  }
  std::stringstream ids(options.Players);
  for (std::string id; std::getline(ids, id, ',');) {
    // Empty pieces are dropped, so "a,,b" admits a and b, and a trailing comma adds no one.
    if (!id.empty()) assignment.PlayerIds.push_back(id);
  }
  return assignment;
}

/// Runs frames of the server's step until `done`, or until `seconds` have passed.
template <class Done>
bool RunUntil(World& world, Done done, double seconds) {
  // Waiting is counted in steps of 0.02 s and not by a clock: 5 seconds are about 250 steps. The
  // work of each frame comes on top of its sleep, so the real wait is somewhat longer than
  // `seconds`.
  constexpr float step = 1.0f / 50.0f;
  for (double waited = 0.0; waited < seconds && !stopping; waited += step) {
    if (done()) return true;
    world.Frame(step);
    if (done()) return true;  // no step's sleep once the wait is over: start-up waits on two of these
    std::this_thread::sleep_for(std::chrono::duration<float>(step));
  }
  // Asks a last time, so a wait cut short by a signal or by its limit still reports the true state
  // of `done`.
  return done();
}

}  // namespace

int main(int argc, char** argv) {
  const ServerOptions options = ReadOptions(argc, argv);
  const ListenAddress listen = GameCommandLine::ReadListen(Program, options.Listen);
  const std::optional<MatchAssignment> assignment = Assignment(options);

  World world;
  world.SetHeadless(true);
  std::random_device entropy;
  // Two 32-bit draws fill the 64-bit seed. The cast comes before the shift, since shifting a
  // 32-bit value by 32 is undefined.
  world.SetSeed((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
  SystemCalendar::Install();
  // Nothing kept in this store outlasts the process.
  std::unique_ptr<KeyValueStore> store = KeyValueStore::InMemory();
  store->Follow(world);
  EmbeddedSetup setup;
  // Without --config-dir the folder that EmbeddedSetup starts with stays in place.
  if (!options.ConfigDir.empty()) setup.ConfigDir = options.ConfigDir;
  auto opened = EmbeddedServices::Open(setup, *store, world);
  if (!opened) {
    std::fprintf(stderr, "%s: %s\n", Program.c_str(), opened.Error().c_str());
    return 1;
  }
  EmbeddedServices& services = *opened.Value();

  // The balancing that every robot fights with, read as the game reads it at start-up.
  static BalancingAssets assets;
  Database& hub = world.Create("DataHub").Add<Database>(
      *store, [&world](int from, int below) { return world.Chance().Range(from, below); });
  // The hub and the loader are handed references from the same `assets`, which is static and so
  // outlives both of them.
  hub.UseAssets(assets.References());
  auto& loader = world.Create("Configuration")
                     .Add<RemoteConfigManager>(services.Configuration(), services.Offers(), assets.References(),
                                               RemoteConfigTargets{});
  Pending<> offers = services.Offers().FetchAndActivate();
  // The result is ignored on purpose: offers that fail or take longer than 5 seconds do not stop
  // the server. The balancing below is required.
  RunUntil(
      world, [&offers] { return offers.Done(); }, 5.0);
  Pending<> loaded = loader.InitializeRemoteConfig();
  // The order of the tests matters: the result is read only once the load is done. After a timeout
  // there is no result to take an error from, so the message below falls back to a fixed text.
  if (!RunUntil(
          world, [&loaded] { return loaded.Done(); }, 5.0) ||
      !loaded.Result()) {
    std::fprintf(stderr, "%s: %s\n", Program.c_str(),
                 loaded.Done() ? loaded.Result().Error().c_str() : "the configuration did not load");
    return 1;
  }

  GameServices game;
  game.Store = store.get();
  game.NewTransport = [] { return std::make_unique<MatchTransport>(); };
  SceneParts::RegisterArenas(world, game);
  bool finished = false;
  MatchServer::Build(world, game, {assignment, [&finished] { finished = true; }});
  // One frame of zero length runs between building the match and looking for its session, so no
  // game time passes before clients can join.
  world.Frame(0.0f);
  NetworkSession* session = world.FindAll<NetworkSession>().empty() ? nullptr : world.FindAll<NetworkSession>().front();
  NetworkManager* network = session ? session->Manager() : nullptr;
  if (!network) {
    std::fprintf(stderr, "%s: the match has no network session\n", Program.c_str());
    return 1;
  }
  // The address has to be set before StartServer, which takes no arguments of its own.
  network->SetConnectionData(listen.Host, listen.Port);
  if (!network->StartServer()) {
    std::fprintf(stderr, "%s: cannot listen on %s\n", Program.c_str(), options.Listen.c_str());
    return 1;
  }
  // Until this point a signal ends the process at once, by its default action. From here on it
  // only sets the flag, so the loops stop between frames and a running match still reaches
  // Shutdown.
  std::signal(SIGINT, [](int) { stopping = 1; });
  std::signal(SIGTERM, [](int) { stopping = 1; });
  // Prints the port that the network reports, not the one that was asked for. The flush matters
  // when stdout is a pipe: the line would otherwise sit in the buffer while a launcher waits for
  // it.
  std::printf("%s listening on %s:%u\n", Program.c_str(), listen.Host.c_str(), network->ListenPort());
  std::fflush(stdout);

  const auto joined = [network] { return network->ConnectedClientIds().size() > 0; };
  // Nobody coming is a normal end, hence status 0. A signal also ends this wait.
  if (!RunUntil(world, joined, options.IdleSeconds)) {
    std::fprintf(stderr, "%s: nobody came; closing\n", Program.c_str());
    return 0;
  }
  // The match ends for everyone a little after its clock: a client that hangs on keeps no
  // server alive.
  GameManager* round = MatchRoom::Of(world).Game.Get();
  // A negative value means that the round has not been seen to start.
  double startedAt = -1.0;
  // Called around every frame, it notes the time when the round is first seen started, then allows
  // the round's length plus 15 seconds. A 300-second round that starts at 40 is over once the time
  // passes 355. The callback given to MatchServer::Build can end it sooner through `finished`.
  const auto over = [&] {
    const double now = world.Time().UnscaledTime;
    if (startedAt < 0.0 && round && round->IsGameStarted()) startedAt = now;
    return finished || (round && startedAt >= 0.0 && now - startedAt > round->TotalGameSeconds() + 15.0);
  };
  // The hour is an upper limit for a match that never starts or never reports its end.
  RunUntil(world, over, 60.0 * 60.0);
  network->Shutdown();
  std::fprintf(stderr, "%s: the match is over; closing\n", Program.c_str());
  return 0;
}
