#pragma once
/// The figures the bench measures: each one's value against its target, and what was seen
/// while measuring it. A run measures one or more figures from one set-up.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Gearvolt {

struct Figure {
  std::string Name{};
  std::string Unit{};
  double Value = 0.0;
  double Target = 0.0;
  /// Most figures are costs; a few, such as rounds that ended on time, must reach their target.
  bool AtLeast = false;
  /// How it was measured, and anything that was wrong on the way.
  std::string Note{};
  /// A run that could not measure it fails it.
  bool Measured = true;

  [[nodiscard]] bool Passed() const { return Measured && (AtLeast ? Value >= Target : Value <= Target); }
};

/// What every run is given.
struct BenchSetup {
  /// Where the game's programs are: beside the bench.
  std::filesystem::path Programs;
  /// Everything a run writes goes under here.
  std::filesystem::path Out;
  /// The measured window of the long runs, in seconds.
  double Seconds = 30.0;
  /// Samples the measured process with perf over the window, into the run's folder.
  bool Profile = false;
};

/// Samples `pid` with perf for `seconds` into `file`, when the set-up asks for profiles; the
/// sampler ends with the object.
class Sampler {
 public:
  Sampler(const BenchSetup& setup, int pid, double seconds, const std::filesystem::path& file);
  ~Sampler();
  Sampler(const Sampler&) = delete;
  Sampler& operator=(const Sampler&) = delete;

 private:
  int _pid = -1;
};

struct BenchRun {
  std::string Name;
  std::string Summary;
  /// The names of the figures it gives, so one figure can be asked for by name.
  std::vector<std::string> Gives;
  std::function<std::vector<Figure>(const BenchSetup&)> Measure;
};

/// The runs, in the order the bench takes them; a static class.
class BenchRuns {
 public:
  BenchRuns() = delete;
  static const std::vector<BenchRun>& All();

  static std::vector<Figure> ServerStart(const BenchSetup& setup);
  static std::vector<Figure> OnlineMatch(const BenchSetup& setup);
  static std::vector<Figure> HostedLogic(const BenchSetup& setup);
  static std::vector<Figure> GameFight(const BenchSetup& setup);
  static std::vector<Figure> BackendLoad(const BenchSetup& setup);
};

/// A figure that could not be measured, with the reason.
Figure Unmeasured(std::string name, std::string unit, double target, std::string why);

}  // namespace Gearvolt
