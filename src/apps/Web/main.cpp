// The game as a web page: the same scenes as the desktop's, over the browser's devices. The page
// passes `--backend ADDRESS` when a backend serves it; alone, it plays on the embedded services.
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "apps/Web/PageRun.h"

namespace {

std::unique_ptr<Gearvolt::PageRun>& Run() {
  static std::unique_ptr<Gearvolt::PageRun> run;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  Gearvolt::PageOptions options;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--backend") options.Backend = argv[++i];
  }
  std::random_device entropy;
  options.Seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
  Run() = Gearvolt::PageRun::Open(options);
  if (Run()) Run()->Start();  // the browser runs the frames from here; the run lives on
  return 0;
}
