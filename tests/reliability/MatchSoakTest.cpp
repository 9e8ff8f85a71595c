// Match after match in one run of the game, over every arena and loadout, with random touches:
// no crash and no error in the log; once warmed up, the menu between matches holds the same
// objects, components, tracked things and event handlers after every match, and resident memory
// stays within a small bound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "MatchSoak.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

/// Memory after one match: resident and heap, in kilobytes.
struct Memory {
  long Resident = 0;
  long Heap = 0;
};

/// How far the mean of the last ten readings (or fewer) stands above the reading at `settled`.
Memory Rise(const std::vector<Memory>& readings, std::size_t settled) {
  const std::size_t first = readings.size() - std::min<std::size_t>(10, readings.size() - settled - 1);
  Memory sum;
  for (std::size_t i = first; i < readings.size(); ++i) {
    sum.Resident += readings[i].Resident;
    sum.Heap += readings[i].Heap;
  }
  const long count = static_cast<long>(readings.size() - first);
  return {sum.Resident / count - readings[settled].Resident, sum.Heap / count - readings[settled].Heap};
}

/// Plays `matches` matches and checks every census after the first `warmUp` against the last of
/// the warm-up. Memory judges a trend: the mean of the last ten readings may stand at most 2 MB
/// of heap above the settled reading (a leak of 25 kB a match over ninety matches), and 8 MB of
/// resident memory, which the allocator's free lists move by a few megabytes either way. Under
/// the address sanitizer resident memory holds its quarantine, so only the heap is judged.
void Soak(int matches, int warmUp, std::size_t weapons) {
  const fs::path root = fs::temp_directory_path() / ("gearvolt-soak-" + std::to_string(::getpid()));
  MatchSoak game(root, 100);
  ASSERT_EQ(game.Prepare(), "");
  Census settled;
  std::vector<Memory> memory;
  for (int match = 0; match < matches; ++match) {
    ASSERT_EQ(game.PlayMatch(match), "") << "match " << match;
    ASSERT_TRUE(game.Errors().empty()) << "match " << match << " logged: " << game.Errors().front();
    const Census census = game.Take();
    memory.push_back({census.Kilobytes, census.HeapKilobytes});
    std::printf("match %d: %ld kB, %s\n", match, census.Kilobytes, census.Counts().c_str());
    std::fflush(stdout);
    if (match < warmUp) settled = census;
    EXPECT_TRUE(census.SameCounts(settled))
        << "match " << match << " left " << census.Counts() << " where " << settled.Counts()
        << " were; components changed: " << census.ComponentsChangedSince(settled)
        << "handlers changed: " << census.HandlersChangedSince(settled);
  }
  const Memory rise = Rise(memory, static_cast<std::size_t>(warmUp - 1));
  EXPECT_LE(rise.Heap, 2048) << "the heap grew by " << rise.Heap << " kB after the warm-up";
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LE(rise.Resident, 8192) << "resident memory grew by " << rise.Resident << " kB after the warm-up";
#endif
  const SoakPlay& played = game.Played();
  EXPECT_GE(played.Weapons.size(), weapons) << "the loadouts took too few weapons into the fight";
  EXPECT_GT(played.UltiTaps, 0);
  EXPECT_GT(played.ItemTaps, 0);
  std::printf("%zu weapons, %d ulti taps, %d item taps, %d ads watched\n", played.Weapons.size(), played.UltiTaps,
              played.ItemTaps, played.AdsWatched);
}

TEST(MatchSoak, FiveMatchesLeaveTheMenuAsTheyFoundIt) { Soak(5, 3, 2); }

// GEARVOLT_MATCHES shortens the run while the run itself is being worked on.
TEST(MatchSoakLong, AHundredMatchesGrowNothing) {
  const char* asked = std::getenv("GEARVOLT_MATCHES");
  Soak(asked ? std::max(12, std::atoi(asked)) : 100, 10, 6);
}

}  // namespace
}  // namespace Gearvolt
