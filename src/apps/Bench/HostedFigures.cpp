// The parent's side of the hosted runs: the bench starts itself again for each, and reads the
// figures its child prints.
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "apps/Bench/ChildProcess.h"
#include "apps/Bench/Figures.h"
#include "apps/Bench/ProcessFacts.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

// What the parent knows of a figure beforehand. The child prints only a name, a value and a note,
// so unit and target are joined to them here by name.
struct Expected {
  std::string Name;
  std::string Unit;
  double Target = 0.0;
};

/// Runs `--inside name` and reads its figures; `launched` gets the wall time to its "menu" line.
std::vector<Figure> Inside(const BenchSetup& setup, const std::string& name, const std::vector<Expected>& expected,
                           double* launched = nullptr) {
  const fs::path folder = setup.Out / name;
  // The child keeps its log and its game data under this folder, so clearing it makes every run
  // start without saved data.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const double begun = ProcessFacts::Now();
  ChildProcess child(fs::read_symlink("/proc/self/exe").string(),
                     {"--inside", name, "--out", setup.Out.string(), "--seconds", fmt::format("{}", setup.Seconds)},
                     (folder / "game.log").string(), {"SDL_VIDEODRIVER=offscreen"});
  const Sampler sampler(setup, child.Pid(), setup.Seconds + 120.0, folder / "game.perf");
  std::vector<Figure> figures;
  // An empty line ends the reading. The limit holds for each line and is longer than the window,
  // because the logic child prints nothing until all its frames are done.
  for (std::string line; !(line = child.ReadLine(setup.Seconds + 120.0)).empty();) {
    if (line == "menu" && launched) *launched = (ProcessFacts::Now() - begun) * 1000.0;
    std::istringstream words(line);
    std::string word, figure, note;
    double value = 0.0;
    // "figure logic-p99 1.2500 1840 frames" gives the name, 1.25 and the rest as the note. The
    // "menu" line has no second word, so it is passed over here.
    if (!(words >> word >> figure >> value) || word != "figure") continue;
    std::getline(words >> std::ws, note);
    for (const Expected& known : expected) {
      if (known.Name == figure) figures.push_back({figure, known.Unit, value, known.Target, false, note});
    }
  }
  const int status = child.Finish(10.0);
  // Each expected figure the child did not print is added as a failed one, so a child that stops
  // early cannot shorten the report.
  for (const Expected& known : expected) {
    bool found = false;
    for (const Figure& figure : figures) found = found || figure.Name == known.Name;
    if (!found) {
      figures.push_back(
          Unmeasured(known.Name, known.Unit, known.Target,
                     fmt::format("the run ended with status {}; see {}", status, (folder / "game.log").string())));
    }
  }
  return figures;
}

}  // namespace

std::vector<Figure> BenchRuns::HostedLogic(const BenchSetup& setup) {
  return Inside(setup, "logic", {{"logic-mean", "ms", 0.5}, {"logic-p99", "ms", 2.0}});
}

std::vector<Figure> BenchRuns::GameFight(const BenchSetup& setup) {
  // Negative means that no "menu" line came; any measured time is zero or more.
  double launched = -1.0;
  std::vector<Figure> figures =
      Inside(setup, "fight", {{"render-cpu", "ms", 35.0}, {"draw-calls", "calls", 150.0}, {"game-memory", "MB", 200.0}},
             &launched);
  Figure launch{.Name = "launch-to-menu", .Unit = "ms", .Value = launched, .Target = 1000.0};
  launch.Note = "from starting the process to the first drawn frame with the menu's BattleButton";
  if (launched < 0.0) launch = Unmeasured("launch-to-menu", "ms", 1000.0, "the menu was never shown");
  figures.insert(figures.begin(), launch);
  return figures;
}

}  // namespace Gearvolt
