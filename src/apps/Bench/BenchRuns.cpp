/*
 * Lists the bench's runs in one table, where each entry joins a name and a description to the
 * figures it yields and the function that measures them.
 */
#include "apps/Bench/Figures.h"

namespace Gearvolt {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The figure names repeat those the functions return, as "backend-tickets" does in BackendLoad(),
// so change both together.
const std::vector<BenchRun>& BenchRuns::All() {
  static const std::vector<BenchRun> runs = {
      {"server-start", "starts a match server seven times, to its \"listening\" line", {"server-start"}, ServerStart},
      {"online",
       "the real backend, its match server and two drive clients through a counting relay; four bots",
       {"server-cpu", "server-memory", "traffic-down", "traffic-up"},
       OnlineMatch},
      {"logic",
       "a hosted match of the player and five bots, each frame timed, nothing drawn",
       {"logic-mean", "logic-p99"},
       HostedLogic},
      {"fight",
       "the game launched to its menu, then a fight drawn at 1280x720 on Low by the software rasteriser",
       {"launch-to-menu", "render-cpu", "draw-calls", "game-memory"},
       GameFight},
      {"backend",
       "one backend, 200 polling players in 100 duels at once, each on a stand-in server",
       {"backend-tickets", "backend-rounds"},
       BackendLoad},
  };
  return runs;
}

}  // namespace Gearvolt
