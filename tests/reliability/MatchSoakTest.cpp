// Match after match in one run of the game, over every arena and loadout, with random touches:
// no crash and no error in the log; once warmed up, the menu between matches holds the same
// objects, components, tracked things and event handlers after every match, and resident memory
// stays within a small bound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "MatchSoak.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

/// Plays `matches` matches and checks every census after the first `warmUp` against the last of
/// the warm-up. Memory may rise by at most `kilobytes` over the whole judged stretch: the
/// allocator's free lists and the log's bounded history settle, a leak keeps climbing.
void Soak(int matches, int warmUp, long kilobytes) {
  const fs::path root = fs::temp_directory_path() / ("gearvolt-soak-" + std::to_string(::getpid()));
  MatchSoak game(root, 100);
  const std::string prepared = game.Prepare();
  ASSERT_EQ(prepared, "");
  Census settled;
  long lowest = 0, highest = 0;
  for (int match = 0; match < matches; ++match) {
    const std::string played = game.PlayMatch(match);
    ASSERT_EQ(played, "") << "match " << match;
    ASSERT_TRUE(game.Errors().empty()) << "match " << match << " logged: " << game.Errors().front();
    const Census census = game.Take();
    std::printf("match %d: %ld kB, %s\n", match, census.Kilobytes, census.Counts().c_str());
    if (match + 1 < warmUp) continue;
    if (match + 1 == warmUp) {
      settled = census;
      lowest = highest = census.Kilobytes;
      continue;
    }
    EXPECT_TRUE(census.SameCounts(settled))
        << "match " << match << " left " << census.Counts() << " where " << settled.Counts()
        << " were; handlers changed: " << census.HandlersChangedSince(settled);
    lowest = std::min(lowest, census.Kilobytes);
    highest = std::max(highest, census.Kilobytes);
  }
  const SoakPlay& played = game.Played();
  std::printf("weapons %zu, ulti taps %d, item taps %d, ads %d\n", played.Weapons.size(), played.UltiTaps,
              played.ItemTaps, played.AdsWatched);
  EXPECT_LE(highest - lowest, kilobytes) << "resident memory rose from " << lowest << " kB to " << highest << " kB";
  fs::remove_all(root);
}

TEST(MatchSoak, FiveMatchesLeaveTheMenuAsTheyFoundIt) { Soak(5, 3, 8 * 1024); }

// GEARVOLT_MATCHES shortens the run while the run itself is being worked on.
TEST(MatchSoakLong, AHundredMatchesGrowNothing) {
  const char* asked = std::getenv("GEARVOLT_MATCHES");
  Soak(asked ? std::max(12, std::atoi(asked)) : 100, 10, 8 * 1024);
}

}  // namespace
}  // namespace Gearvolt
