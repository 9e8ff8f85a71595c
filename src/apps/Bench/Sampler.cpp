// perf's sampling of a measured process, for --profile: cpu-clock events with call graphs, since
// the hardware counters are not always there.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include "apps/Bench/Figures.h"

extern char** environ;

namespace Gearvolt {

// Without profiling the process id stays -1 and the destructor does nothing. The sleep given to
// perf bounds the sampling even if this object lives longer.
Sampler::Sampler(const BenchSetup& setup, int pid, double seconds, const std::filesystem::path& file) {
  if (!setup.Profile) return;
  const std::vector<std::string> arguments = {"record",
                                              "-q",
                                              "-e",
                                              "cpu-clock",
                                              "-F",
                                              "997",
                                              "-g",
                                              "-p",
                                              std::to_string(pid),
                                              "-o",
                                              file.string(),
                                              "--",
                                              "sleep",
                                              fmt::format("{:.1f}", seconds)};
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("perf"));
  // These pointers lead into the strings above, so that list must be complete before and unchanged
  // until the spawn.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // A failed spawn leaves the id unspecified, so it is reset; the run goes on without a profile.
  if (posix_spawnp(&_pid, "perf", nullptr, nullptr, argv.data(), environ) != 0) _pid = -1;
}

Sampler::~Sampler() {
  if (_pid <= 0) return;
  // SIGINT makes perf stop and finish its file, and the wait lasts until that is done and reaps
  // it.
  kill(_pid, SIGINT);
  int status = 0;
  waitpid(_pid, &status, 0);
}

}  // namespace Gearvolt
