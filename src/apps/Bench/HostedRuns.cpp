// A hosted match as a phone plays it: the real game on its embedded services, the player and
// five bots, driven through the touch screen by the drive tool's commands.
#include "apps/Bench/HostedRuns.h"

#include <sys/resource.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "DriveSession.h"
#include "apps/Bench/Figures.h"
#include "apps/Bench/ProcessFacts.h"
#include "apps/Bench/Touches.h"
#include "apps/Common/GameRun.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

// Counts only the calling thread: time spent waiting, or used by other threads, is left out. 2 s
// and 500,000 ns give 2000.5 ms.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Processor time of every thread of this process, the driver's included.
double ProcessMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The parent splits this line at blanks, so the name must hold none; the note comes last because
// it may. The flush sends the line at once even when stdout is not a terminal.
void Print(const std::string& name, double value, const std::string& note) {
  std::printf("figure %s %.4f %s\n", name.c_str(), value, note.c_str());
  std::fflush(stdout);
}

GameOptions Options(const fs::path& folder, bool virtualTime) {
  GameOptions options;
  options.DataDir = folder / "data";
  options.VirtualTime = virtualTime;
  options.Seed = 7;
  options.SeedGiven = true;
  return options;
}

GameRun::Shape Shape(bool virtualTime, bool draw) {
  const WindowSettings window{.Width = 1280, .Height = 720, .Resizable = false, .Hidden = true};
  return {"gearvolt-bench", {.Window = window, .VirtualTime = virtualTime, .DrawFrames = draw}};
}

// Each step waits for its widget before tapping it, and the first failure skips the rest. The
// MoveStick on screen is the sign that the fight has begun.
bool StartFight(Touches& hands) {
  return hands.WaitFor("BattleButton", 30.0) && hands.Tap("BattleButton") && hands.WaitFor("SearchButton", 5.0) &&
         hands.Tap("SearchButton") && hands.WaitFor("MoveStick", 30.0);
}

// Takes a copy, since sorting would disturb the caller's order of frames. With 1840 values and
// 0.99 the index is 1821, which leaves 18 values above it; the cap keeps a fraction of 1 inside
// the list.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

/// Frames of a hosted fight with nothing drawn, each timed on this thread's processor clock.
int Logic(const fs::path& folder, double seconds) {
  GameRun run(Options(folder, true), Shape(true, false));
  DriveSession session(run.App(), run.GetWorld(), run.Ui(), true);
  Touches hands([&session](const std::string& command) { return session.Answer(command); });
  if (!StartFight(hands)) return 1;
  std::vector<double> cpu, wall;
  // Only RunFrame lies between the clock readings, so the commands to the hands between batches
  // are not counted. Both lists grow by one a frame and stay the same length.
  const auto timed = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const double thread = ThreadMilliseconds(), begun = ProcessFacts::Now();
      run.App().RunFrame();
      cpu.push_back(ThreadMilliseconds() - thread);
      wall.push_back((ProcessFacts::Now() - begun) * 1000.0);
    }
  };
  int robots = 0;
  // The length is counted in frames, not in wall time: 30 seconds ask for 1800. A turn adds 80 and
  // is never cut short, so 23 turns give 1840. The steps of 67 and 131 degrees share no factor
  // with 360, so the headings repeat only after 360 turns.
  for (int turn = 0; static_cast<double>(cpu.size()) < seconds * 60.0; ++turn) {
    hands.Steer(static_cast<float>(turn * 67 % 360));
    timed(50);
    hands.Aim(static_cast<float>(turn * 131 % 360));
    timed(30);
    hands.LetGo();
    robots = std::max(robots, hands.Robots());
  }
  const double mean = std::accumulate(cpu.begin(), cpu.end(), 0.0) / static_cast<double>(cpu.size());
  const std::string note = fmt::format(
      "{} frames of 1/60 s, {} robots; wall clock mean {:.3f} ms, 99th {:.3f} ms", cpu.size(), robots,
      std::accumulate(wall.begin(), wall.end(), 0.0) / static_cast<double>(wall.size()), Percentile(wall, 0.99));
  Print("logic-mean", mean, note);
  Print("logic-p99", Percentile(cpu, 0.99), note);
  return 0;
}

/// The game from launch to the menu, then a drawn fight in real time on the first-run quality.
int Fight(const fs::path& folder, double seconds) {
  GameRun run(Options(folder, false), Shape(false, true));
  const auto menuShown = [&run] {
    for (const WidgetInfo& widget : run.Ui().Shown()) {
      if (widget.Name == "BattleButton") return true;
    }
    return false;
  };
  // The cap of 3000 frames keeps a game that never shows its menu from running on for ever. The
  // loop can end either way, so the menu is looked for once more below.
  for (int frame = 0; frame < 3000 && !menuShown(); ++frame) run.App().RunFrame();
  if (!menuShown()) return 1;
  // The parent stops its launch clock when this line arrives, so it must be flushed at once and
  // come before any other work.
  std::printf("menu\n");
  std::fflush(stdout);
  DriveSession session(run.App(), run.GetWorld(), run.Ui(), false);
  Touches hands([&session](const std::string& command) { return session.Answer(command); });
  if (!StartFight(hands)) return 1;
  hands.AskJson("wait 3");  // past the count
  int frames = 0, mostCalls = 0;
  double calls = 0.0, interfaceCalls = 0.0, renderMs = 0.0;
  // The session runs the frames in this part, so they are counted from inside the world. The
  // system holds references to the locals above and must be removed before they go.
  const int counter = run.GetWorld().AddSystem(Stage::Draw, [&](float) {
    const RenderStats& last = run.App().LastFrameStats();
    ++frames;
    calls += last.DrawCalls;
    interfaceCalls += last.InterfaceDrawCalls;
    mostCalls = std::max(mostCalls, last.DrawCalls);
    renderMs += last.CpuMilliseconds;
  });
  const double cpu = ProcessMilliseconds(), begun = ProcessFacts::Now();
  // The time is checked only between turns, so the window runs somewhat over. The results
  // therefore use the time and frames actually seen.
  for (int turn = 0; ProcessFacts::Now() - begun < seconds; ++turn) {
    hands.Steer(static_cast<float>(turn * 67 % 360));
    hands.Fire(static_cast<float>(turn * 131 % 360), 0.6);
    hands.AskJson("wait 0.6");
  }
  const double spent = ProcessMilliseconds() - cpu, took = ProcessFacts::Now() - begun;
  run.GetWorld().RemoveSystem(counter);
  const std::string note = fmt::format(
      "{} frames in {:.1f} s; the renderer's own time {:.1f} ms a frame; {:.1f} calls a frame on average, {:.1f} of "
      "them the interface's",
      frames, took, renderMs / frames, calls / frames, interfaceCalls / frames);
  // This is the processor time of the whole process over the frames, while the renderer's own
  // share goes only into the note. 36,000 ms over 1200 frames give 30 ms.
  Print("render-cpu", spent / frames, note);
  // The value is the costliest single frame; the average is in the note.
  Print("draw-calls", mostCalls, note);
  Print("game-memory", ProcessFacts::PeakMegabytes(getpid()), "VmHWM after the fight");
  return 0;
}

}  // namespace

// The folder names must match those the parent makes for its log. The status ends up in the
// parent's note: 1 when the menu or the fight was not reached, 2 for an unknown name.
int HostedRuns::Inside(const std::string& name, const fs::path& out, double seconds) {
  if (name == "logic") return Logic(out / "logic", seconds);
  if (name == "fight") return Fight(out / "fight", seconds);
  std::fprintf(stderr, "gearvolt-bench: no inside run named %s\n", name.c_str());
  return 2;
}

}  // namespace Gearvolt
