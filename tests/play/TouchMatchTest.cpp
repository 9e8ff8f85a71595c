// Whole matches against the bots, played through touches alone in the drive tool: from the menu
// through the search, the countdown, the fight, the result and the claim, and back again.
#include <gtest/gtest.h>

#include <algorithm>

#include "TouchPlayer.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

constexpr int RoundSeconds = 30;

int Number(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  return digits.empty() ? -1 : std::stoi(digits);
}

/// What one match came to, as the player saw it.
struct Played {
  int Kills = 0;
  int Deaths = 0;
  int Downs = 0;  // times the player's robot was seen gone
  int Prize = -1;
  bool Respawned = false;
  std::vector<std::string> Feed;   // every kill-feed line, in the order they appeared
  std::vector<std::string> Table;  // the result table, row by row
};

class TouchMatchTest : public ::testing::Test {
 protected:
  TouchMatchTest() {
    Folder = fs::temp_directory_path() / ("gearvolt-play-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    Config = ShortRoundConfig(Folder / "config", RoundSeconds);
  }
  void TearDown() override { fs::remove_all(Folder); }

  std::unique_ptr<TouchPlayer> Start(const std::string& data, int seed = 7) {
    return std::make_unique<TouchPlayer>(Folder / data, Config, (Folder / (data + ".log")).string(), seed);
  }

  /// Menu, battle, search, countdown, the fight until game over, the result; stops before the claim.
  static Played PlayOneMatch(TouchPlayer& player) {
    Played played;
    EXPECT_TRUE(player.WaitFor("BattleButton", 5.0));
    EXPECT_TRUE(player.Tap("BattleButton"));
    EXPECT_TRUE(player.WaitFor("SearchButton", 2.0));
    EXPECT_TRUE(player.Tap("SearchButton"));
    EXPECT_TRUE(player.WaitFor("MoveStick", 6.0)) << "the local match did not begin";
    bool down = false;
    for (int beat = 0; beat < RoundSeconds * 4 + 60; ++beat) {
      const TouchPlayer::Shown screen = player.Screen();
      if (screen.Find("ResultLabel")) break;
      const std::vector<SeenRobot> robots = player.Robots();
      NoteFeed(screen, played);
      const auto self = std::find_if(robots.begin(), robots.end(), [](const SeenRobot& r) { return r.Local; });
      if (self == robots.end()) {
        player.Release();
        if (!down) ++played.Downs;
        down = true;
      } else {
        if (down) played.Respawned = true;
        down = false;
        played.Kills = self->Kills;
        played.Deaths = self->Deaths;
        player.Fight(screen, robots);
      }
      player.Wait(0.25);
    }
    player.Release();
    EXPECT_TRUE(player.WaitFor("ClaimButton", 6.0)) << "no result screen";
    const TouchPlayer::Shown result = player.Screen();
    if (const ShownWidget* prize = result.Find("PrizeLabel")) played.Prize = Number(prize->Text);
    for (const char* column : {"Name", "Kills", "Deaths"}) {
      for (const std::string& text : result.TextsOf(column)) played.Table.push_back(text);
    }
    return played;
  }

  /// Adds the feed's lines that were not there at the last look.
  static void NoteFeed(const TouchPlayer::Shown& screen, Played& played) {
    const std::vector<std::string> killers = screen.TextsOf("KillerName");
    const std::vector<std::string> dead = screen.TextsOf("DeadName");
    for (std::size_t i = 0; i < dead.size(); ++i) {
      const std::string line = (i < killers.size() ? killers[i] : std::string()) + " > " + dead[i];
      if (std::find(played.Feed.end() - std::min<std::ptrdiff_t>(played.Feed.size(), 8), played.Feed.end(), line) ==
          played.Feed.end()) {
        played.Feed.push_back(line);
      }
    }
  }

  /// The number a menu label shows, or -1; energy reads as "5/6", of which the first part counts.
  static int Shown(TouchPlayer& player, const char* label) {
    const TouchPlayer::Shown screen = player.Screen();
    const ShownWidget* shown = screen.Find(label);
    if (!shown) return -1;
    return Number(shown->Text.substr(0, shown->Text.find('/')));
  }

  fs::path Folder, Config;
};

TEST_F(TouchMatchTest, TwoMatchesByTouchPayTheirPrizesOnceAndSurviveARestart) {
  int coins = 0, expected = 0, energy = 0, kills = 0, downs = 0;
  bool respawned = false;
  {
    auto player = Start("data");
    ASSERT_TRUE(player->WaitFor("BattleButton", 5.0)) << player->Drive().Errors();
    coins = Shown(*player, "CoinLabel");
    energy = Shown(*player, "EnergyLabel");
    ASSERT_GE(coins, 0);
    ASSERT_GE(energy, 2);
    expected = coins;
    for (int match = 0; match < 2; ++match) {
      SCOPED_TRACE("match " + std::to_string(match + 1));
      const Played played = PlayOneMatch(*player);
      kills += played.Kills;
      downs += played.Downs;
      respawned = respawned || played.Respawned;
      EXPECT_GE(played.Deaths, played.Downs - 1) << "a death the records missed";
      EXPECT_GT(played.Prize, 0);
      // Two taps in one frame, as an eager thumb gives them: the prize is paid once.
      ASSERT_TRUE(player->Tap("ClaimButton"));
      player->Tap("ClaimButton");
      ASSERT_TRUE(player->WaitFor("BattleButton", 5.0)) << "the claim returns to the menu";
      player->Wait(3.0);  // the coins fly in
      expected += played.Prize;
      EXPECT_EQ(Shown(*player, "CoinLabel"), expected);
      EXPECT_EQ(Shown(*player, "EnergyLabel"), energy - match - 1) << "each search costs one energy";
    }
    EXPECT_TRUE(player->Do("quit"));
    EXPECT_EQ(player->Drive().Wait(), 0) << player->Drive().Errors();
  }
  EXPECT_GE(kills, 1) << "the player never killed";
  EXPECT_GE(downs, 1) << "the player never died";
  EXPECT_TRUE(respawned) << "the player never came back; kills " << kills << ", deaths " << downs;
  auto again = Start("data");
  ASSERT_TRUE(again->WaitFor("BattleButton", 5.0));
  EXPECT_EQ(Shown(*again, "CoinLabel"), expected);
  EXPECT_EQ(Shown(*again, "EnergyLabel"), energy - 2);
  EXPECT_GT(expected, coins);
}

TEST_F(TouchMatchTest, TheSameSeedAndTouchesGiveTheSameMatch) {
  Played runs[2];
  for (int run = 0; run < 2; ++run) {
    auto player = Start("run" + std::to_string(run), 11);
    runs[run] = PlayOneMatch(*player);
    EXPECT_TRUE(player->Do("quit"));
  }
  EXPECT_FALSE(runs[0].Feed.empty()) << "nobody died, so the feed proves nothing";
  EXPECT_EQ(runs[0].Feed, runs[1].Feed);
  EXPECT_EQ(runs[0].Table, runs[1].Table);
  EXPECT_EQ(runs[0].Prize, runs[1].Prize);
}

}  // namespace
}  // namespace Gearvolt
