// Measures the figures the game is held to (a server's processor time, memory and start, the
// traffic per client, a hosted frame, a drawn fight, the game's memory and launch, and one
// backend under a hundred matches) and prints each with its target and whether it holds.
#include <CLI/CLI.hpp>

#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "apps/Bench/Figures.h"
#include "apps/Bench/HostedRuns.h"
#include "apps/Bench/ProcessFacts.h"
#include "apps/Common/GameOptions.h"

namespace {

using namespace Gearvolt;
namespace fs = std::filesystem;
const std::string Program = "gearvolt-bench";

// Empty values carry meaning here: no names asks for every run, an empty Out takes the default
// folder, and an empty Inside means an ordinary bench run.
struct BenchOptions {
  std::vector<std::string> Names;
  fs::path Out;
  double Seconds = 30.0;
  bool List = false;
  bool Profile = false;
  std::string Inside;
};

BenchOptions ReadOptions(int argc, char** argv) {
  BenchOptions options;
  CLI::App app{"Measures the game's performance figures against their targets.", Program};
  app.add_option("names", options.Names, "runs or figures to measure (default: all); see --list");
  app.add_option("--out", options.Out, "where runs write their logs and saves (default: bench/ in the build folder)");
  app.add_option("--seconds", options.Seconds, "the measured window of the long runs (default 30)")
      ->check(CLI::Range(2.0, 600.0));
  app.add_flag("--list", options.List, "lists the runs and the figures each gives");
  app.add_flag("--profile", options.Profile,
               "samples the measured process with perf (cpu-clock, call graphs) into each run's folder");
  // The empty group keeps this option out of the --help text.
  app.add_option("--inside", options.Inside, "used by the bench itself: plays a hosted run in this process")->group("");
  GameCommandLine::Parse(app, argc, argv);
  return options;
}

// A run is wanted when its own name or one of the figures it gives is named; an empty list wants
// them all.
bool Wanted(const BenchRun& run, const std::vector<std::string>& names) {
  if (names.empty()) return true;
  for (const std::string& name : names) {
    if (name == run.Name || std::find(run.Gives.begin(), run.Gives.end(), name) != run.Gives.end()) return true;
  }
  return false;
}

// Narrower than Wanted. If a run gives figures A and B and only B is named, the whole run is
// measured but just B is printed; naming the run prints both.
bool Shown(const Figure& figure, const BenchRun& run, const std::vector<std::string>& names) {
  return names.empty() || std::find(names.begin(), names.end(), run.Name) != names.end() ||
         std::find(names.begin(), names.end(), figure.Name) != names.end();
}

void Print(const Figure& figure) {
  // Three significant digits, so 12.345 prints as 12.3; a figure that was not measured prints a
  // dash.
  const std::string value = figure.Measured ? fmt::format("{:.3g}", figure.Value) : "-";
  std::printf("%-16s %9s %-12s %s %-7.4g %-4s  %s\n", figure.Name.c_str(), value.c_str(), figure.Unit.c_str(),
              figure.AtLeast ? ">=" : "<=", figure.Target, figure.Passed() ? "pass" : "FAIL", figure.Note.c_str());
  // Flushed line by line, so each result shows at once even when the output goes to a pipe or a
  // file.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const BenchOptions options = ReadOptions(argc, argv);
  // The link gives the program's real path whatever the working folder. With the program at
  // /build/bin/gearvolt-bench, the default output folder is /build/bench.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path out = options.Out.empty() ? self.parent_path().parent_path() / "bench" : fs::absolute(options.Out);
  // Returns before the signal setting, the name check and the measuring, so a hosted run does none
  // of these and its result is the exit status.
  if (!options.Inside.empty()) return HostedRuns::Inside(options.Inside, out, options.Seconds);
  // Otherwise writing to a pipe or socket whose reader has gone would end the bench; now the write
  // fails with an error instead.
  std::signal(SIGPIPE, SIG_IGN);
  for (const std::string& name : options.Names) {
    // Asks Wanted about one name at a time, so the check matches names just as the selection below
    // does. A single unknown name ends the program before any run is measured.
    const bool known = std::any_of(BenchRuns::All().begin(), BenchRuns::All().end(),
                                   [&name](const BenchRun& run) { return Wanted(run, {name}); });
    if (!known) GameCommandLine::Refuse(Program, "no run or figure named " + name + " (see --list)");
  }
  if (options.List) {
    for (const BenchRun& run : BenchRuns::All()) {
      std::string gives;
      for (const std::string& figure : run.Gives) gives += " " + figure;
      std::printf("%-14s %s\n%14s  gives:%s\n", run.Name.c_str(), run.Summary.c_str(), "", gives.c_str());
    }
    return 0;
  }
  const BenchSetup setup{
      .Programs = self.parent_path(), .Out = out, .Seconds = options.Seconds, .Profile = options.Profile};
  fs::create_directories(out);
  std::printf("load %.1f on %ld cores at the start; logs in %s\n", ProcessFacts::Load(), sysconf(_SC_NPROCESSORS_ONLN),
              out.string().c_str());
  bool passed = true;
  for (const BenchRun& run : BenchRuns::All()) {
    if (!Wanted(run, options.Names)) continue;
    for (const Figure& figure : run.Measure(setup)) {
      if (!Shown(figure, run, options.Names)) continue;
      Print(figure);
      // Only figures that are shown count, so a miss in an unnamed figure of the same run leaves
      // the exit status at 0.
      passed = passed && figure.Passed();
    }
  }
  std::printf("load %.1f at the end\n", ProcessFacts::Load());
  return passed ? 0 : 1;
}
