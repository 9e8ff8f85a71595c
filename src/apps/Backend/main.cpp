// The online services on the network: accounts, both configurations, the event log and the
// matchmaker, answering HTTP on one thread.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "apps/Common/GameOptions.h"
#include "backend/Http/BackendRoutes.h"
#include "backend/Matchmaking/ProcessLauncher.h"
#include "devices/Http/HttpListener.h"
#include "devices/Http/StaticFiles.h"
#include "devices/Store/SqliteRecordLog.h"
#include "devices/Store/SqliteStore.h"

namespace {

// Written by the signal handlers and read by the main loop. A handler may portably write little
// else than this type, and volatile makes the loop read it afresh each turn.
volatile std::sig_atomic_t stopping = 0;

// The settings as the command line leaves them. An empty folder path means none was given, and
// main() then picks the default.
struct BackendOptions {
  std::string Listen = "127.0.0.1:8080";
  std::filesystem::path DataDir;
  std::filesystem::path ConfigDir;
  Gearvolt::LauncherSettings Servers;
  std::string Ports = "7800-7899";
};

BackendOptions ReadOptions(int argc, char** argv) {
  const std::string program = "gearvolt-backend";
  BackendOptions options;
  CLI::App app{"The game's online services: sign-in, configuration, events and matchmaking over HTTP.", program};
  app.add_option("--listen", options.Listen, "HOST:PORT to answer on (default 127.0.0.1:8080)");
  app.add_option("--data-dir", options.DataDir, "where accounts and records are kept");
  app.add_option("--config-dir", options.ConfigDir, "the folder with balancing.json and offers.json");
  app.add_option("--server", options.Servers.Program,
                 "the match server program (default: gearvolt-server beside this one)");
  app.add_option("--public-address", options.Servers.PublicAddress, "the address players reach match servers on");
  app.add_option("--server-bind", options.Servers.BindAddress, "the address match servers bind to");
  app.add_option("--ports", options.Ports, "FIRST-LAST: the match servers' port range (default 7800-7899)");
  app.add_option("--max-servers", options.Servers.MaxServers, "match servers at once (default 16)")
      ->check(CLI::Range(1, 1000));
  Gearvolt::GameCommandLine::Parse(app, argc, argv);
  const std::size_t dash = options.Ports.find('-');
  // atoi stops at the first character that is no digit, so "7800-7899" gives 7800 here and 7899
  // from the text after the dash. Without a dash the last port becomes 0, which the range check
  // below turns down.
  options.Servers.FirstPort = std::atoi(options.Ports.c_str());
  options.Servers.LastPort = dash == std::string::npos ? 0 : std::atoi(options.Ports.c_str() + dash + 1);
  if (options.Servers.FirstPort < 1 || options.Servers.LastPort < options.Servers.FirstPort ||
      options.Servers.LastPort > 65535) {
    Gearvolt::GameCommandLine::Refuse(program, "--ports: expected FIRST-LAST, such as 7800-7899");
  }
  // A bare default name is replaced by a path beside this program: started as
  // bin/gearvolt-backend, it launches bin/gearvolt-server. Giving that same bare name with
  // --server has the same effect.
  if (options.Servers.Program == "gearvolt-server") {
    options.Servers.Program = (std::filesystem::path(argv[0]).parent_path() / "gearvolt-server").string();
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Gearvolt;
  const BackendOptions options = ReadOptions(argc, argv);
  const ListenAddress listen = GameCommandLine::ReadListen("gearvolt-backend", options.Listen);

  const std::filesystem::path data =
      options.DataDir.empty() ? GameCommandLine::DefaultDataDir().parent_path() / "gearvolt-backend" : options.DataDir;
  // Read before the stores are opened, so a bad configuration ends the program without touching
  // any data.
  const Outcome<ConfigSet> configuration =
      ConfigFolder::Read(options.ConfigDir.empty() ? ConfigFolder::DefaultPath() : options.ConfigDir.string());
  if (!configuration) {
    std::fprintf(stderr, "gearvolt-backend: %s\n", configuration.Error().c_str());
    return 1;
  }
  // The stores and the launcher are declared before the backend that is given them, and so are
  // destroyed after it. Keep this order.
  std::unique_ptr<KeyValueStore> accounts = SqliteStoreBackend::OpenStore(data);
  SqliteRecordLog records(data / "records.db");
  LauncherSettings servers = options.Servers;
  if (!options.ConfigDir.empty()) servers.ConfigDir = options.ConfigDir.string();
  ProcessLauncher launcher(servers);
  const auto started = std::chrono::steady_clock::now();
  // Seconds since the start on a clock that never jumps when the system time is changed. The
  // routes and both updates share it, so their times can be compared.
  const auto clock = [started] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  Backend backend({.Configuration = configuration.Value()}, *accounts, launcher, Random(seed));
  backend.Log().SetArchive(&records);
  BackendRoutes routes(backend, clock);
  const StaticFiles page(StaticFiles::BesideProgram(argv[0]));  // the phone page, where one is built
  // The handler captures the routes by reference, so they must outlive the listener, as the order
  // of declaration ensures.
  HttpListener listener(page.Before([&routes](const HttpRequest& request) { return routes.Answer(request); }));
  std::string error;
  if (!listener.Listen(listen.Host, listen.Port, error)) {
    std::fprintf(stderr, "gearvolt-backend: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, [](int) { stopping = 1; });
  std::signal(SIGTERM, [](int) { stopping = 1; });
  // Prints the listener's own port, not the requested one, since port 0 lets the system choose.
  // The load bench reads the port from the end of this line, so its form matters. The flush is
  // needed because output to a pipe is buffered and the reader would keep waiting.
  std::printf("gearvolt-backend listening on %s:%u\n", listen.Host.c_str(), listener.Port());
  std::fflush(stdout);
  // One thread does everything in turn, so a slow step delays the answers. The commit comes last
  // and takes in what the requests and both updates of this turn have changed. A signal is noticed
  // at the next check of the flag.
  while (!stopping) {
    listener.Poll(0.05);
    launcher.Update(clock());
    backend.Update(clock());
    accounts->Commit();
  }
  accounts->Commit();
  return 0;
}
