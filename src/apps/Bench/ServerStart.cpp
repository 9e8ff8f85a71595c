// From starting a match server to its "listening" line: the wall time a matchmaker waits before
// it can hand out the address. Taken several times, since a busy machine delays some starts.
#include <signal.h>

#include <fmt/format.h>
#include <algorithm>

#include "apps/Bench/ChildProcess.h"
#include "apps/Bench/Figures.h"
#include "apps/Bench/ProcessFacts.h"

namespace Gearvolt {

std::vector<Figure> BenchRuns::ServerStart(const BenchSetup& setup) {
  constexpr int starts = 7;
  std::vector<double> waits;
  const std::string program = (setup.Programs / "gearvolt-server").string();
  for (int start = 0; start < starts; ++start) {
    const double begun = ProcessFacts::Now();
    ChildProcess server(program, {"--listen", "127.0.0.1:0", "--queue", "FFA", "--players", "a,b", "--idle-exit", "5"},
                        (setup.Out / "server-start.log").string());
    const std::string line = server.ReadLine(10.0);
    if (line.find("listening") == std::string::npos) {
      return {Unmeasured("server-start", "ms", 50.0, "the server said \"" + line + "\" instead of listening")};
    }
    waits.push_back((ProcessFacts::Now() - begun) * 1000.0);
    kill(server.Pid(), SIGTERM);
    server.Finish(2.0);
  }
  std::sort(waits.begin(), waits.end());
  Figure figure{.Name = "server-start", .Unit = "ms", .Value = waits[starts / 2], .Target = 50.0};
  figure.Note =
      fmt::format("median of {} starts, fastest {:.1f} ms, slowest {:.1f} ms", starts, waits.front(), waits.back());
  return {figure};
}

Figure Unmeasured(std::string name, std::string unit, double target, std::string why) {
  return {
      .Name = std::move(name), .Unit = std::move(unit), .Target = target, .Note = std::move(why), .Measured = false};
}

}  // namespace Gearvolt
