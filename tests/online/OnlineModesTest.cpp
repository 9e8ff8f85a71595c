// Island's team battle and Sumo's duel, played online from the lobby to the result: a real
// backend, the match server it launches and two drive clients, who must agree on what happened.
#include <algorithm>
#include <map>

#include "OnlineFixture.h"

namespace Gearvolt {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool FullSpeed = false;
#else
constexpr bool FullSpeed = true;
#endif

/// A robot as a player's peer knows it, with the team that the fixture's view leaves out.
struct Fighter {
  int Id = 0;
  std::string Name;
  std::string Team;
  bool Local = false;
  int Kills = 0;
  float X = 0.0f, Z = 0.0f;
};

std::map<int, Fighter> Fighters(Player& player) {
  std::map<int, Fighter> fighters;
  const JsonValue answer = player.Ask("robots");
  const JsonValue* list = answer.Find("robots");
  if (!list) return fighters;
  for (const JsonValue& entry : list->Items()) {
    const std::vector<JsonValue>& at = entry.Find("position")->Items();
    const Fighter fighter{static_cast<int>(entry.Find("id")->AsInteger()),
                          entry.Find("name")->AsString(),
                          entry.Find("team")->AsString(),
                          entry.Find("local")->AsBool(),
                          static_cast<int>(entry.Find("kills")->AsInteger()),
                          static_cast<float>(at[0].AsDouble()),
                          static_cast<float>(at[2].AsDouble())};
    fighters[fighter.Id] = fighter;
  }
  return fighters;
}

int Number(const std::string& text) {
  const std::size_t digit = text.find_first_of("0123456789");
  return digit == std::string::npos ? -1 : std::atoi(text.c_str() + digit);
}

std::string Text(Player& player, const std::string& name) {
  const std::optional<SeenWidget> widget = player.Widget(name);
  return widget ? widget->Text : std::string();
}

/// The result table as a player reads it, row by row.
std::vector<std::string> Table(Player& player) {
  const std::vector<std::string> names = player.Texts("Name");
  const std::vector<std::string> kills = player.Texts("Kills");
  const std::vector<std::string> deaths = player.Texts("Deaths");
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < names.size() && i < kills.size() && i < deaths.size(); ++i) {
    rows.push_back(names[i] + " " + kills[i] + " " + deaths[i]);
  }
  return rows;
}

/// Picks `map` in the lobby with every player, searches, and waits for the fight to begin for all.
bool SearchOn(std::vector<std::unique_ptr<Player>>& players, const std::string& map) {
  for (auto& player : players) {
    if (!player->WaitFor("BattleButton", 30.0) || !player->Tap("BattleButton")) return false;
    if (!player->WaitFor("MapButton_" + map, 5.0) || !player->Tap("MapButton_" + map)) return false;
  }
  for (auto& player : players) {
    if (!player->Tap("SearchButton")) return false;
  }
  for (auto& player : players) {
    bool fighting = false;
    for (int i = 0; i < 240 && !fighting; ++i) {
      const std::vector<std::string> countdown = player->Texts("CountdownLabel");
      fighting = !countdown.empty() && countdown.front() == "FIGHT" && player->Me();
      if (!fighting) player->Wait(0.25);
    }
    if (!fighting) return false;
  }
  return true;
}

/// One beat of a fight: drives at the nearest robot of another team, round whatever stands in the
/// way, and fires at it once near. `last` keeps the distance of the beat before.
void FightBeat(Player& player, float& last) {
  const std::map<int, Fighter> seen = Fighters(player);
  const auto me = std::find_if(seen.begin(), seen.end(), [](const auto& entry) { return entry.second.Local; });
  const Fighter* nearest = nullptr;
  float best = 1e9f;
  for (const auto& [id, other] : seen) {
    const float distance = me == seen.end() ? 0.0f : std::hypot(other.X - me->second.X, other.Z - me->second.Z);
    if (me != seen.end() && other.Team != me->second.Team && distance < best) {
      best = distance;
      nearest = &other;
    }
  }
  if (!nearest) return player.Wait(0.5);
  const float x = nearest->X - me->second.X, z = nearest->Z - me->second.Z;
  const bool stuck = best > last - 0.3f;
  last = best;
  if (best > 7.0f) {
    player.Steer(stuck ? -z : x, stuck ? x : z);
    return player.Wait(stuck ? 0.7 : 0.4);
  }
  player.Steer(0, 0);
  player.Fire(x, z);
}

class OnlineModes : public OnlineMatch {
 protected:
  void SetUp() override {
    if (!FullSpeed) GTEST_SKIP() << "a sanitised build plays a few frames a second: too slow for a real-time match";
  }
  /// Both players pick `map`, search, and are in the fight.
  void Enter(const std::string& map) {
    Join();
    Join();
    ASSERT_TRUE(SearchOn(Players, map)) << Backend->Errors();
    ASSERT_EQ(MatchServers().size(), 1u) << "one server for the match";
  }
  Player& Alice() { return *Players[0]; }
  Player& Bob() { return *Players[1]; }
};

TEST_F(OnlineModes, IslandsTeamBattleGivesBothPlayersTheSameTeamsScoresAndTable) {
  StartBackend(60);
  Enter("Island");
  std::map<int, Fighter> aliceSees, bobSees;
  for (int i = 0; i < 40 && (aliceSees.size() < 6 || bobSees.size() < 6); ++i) {
    Alice().Wait(0.25);
    aliceSees = Fighters(Alice());
    bobSees = Fighters(Bob());
  }
  ASSERT_EQ(aliceSees.size(), 6u) << "two players and four bots";
  ASSERT_EQ(bobSees.size(), 6u);
  std::map<std::string, int> sides;
  for (const auto& [id, robot] : aliceSees) {
    ++sides[robot.Team];
    ASSERT_TRUE(bobSees.count(id));
    EXPECT_EQ(bobSees[id].Team, robot.Team) << robot.Name << " plays for one team on both screens";
  }
  EXPECT_EQ(sides.size(), 2u);
  for (const auto& [team, count] : sides) EXPECT_EQ(count, 3) << team;

  // Alice fights to the end; whatever she and the bots score, both screens keep the same count.
  std::string team, bobTeam;
  for (const auto& [id, robot] : aliceSees) team = robot.Local ? robot.Team : team;
  for (const auto& [id, robot] : bobSees) bobTeam = robot.Local ? robot.Team : bobTeam;
  const bool sameSide = team == bobTeam;
  // The last scores before the result replaces the heads-up display.
  std::string aliceOurs, aliceTheirs, bobOurs, bobTheirs;
  float last = 1e9f;
  for (int beat = 0; beat < 200 && !Alice().Widget("ResultLabel"); ++beat) {
    FightBeat(Alice(), last);
    // A sample counts only while both screens show the scores (a screen that is down or over shows none).
    const std::string ours = Text(Alice(), "AlliedScoreLabel"), theirs = Text(Alice(), "EnemyScoreLabel");
    const std::string bobsOurs = Text(Bob(), "AlliedScoreLabel"), bobsTheirs = Text(Bob(), "EnemyScoreLabel");
    if (ours.empty() || theirs.empty() || bobsOurs.empty() || bobsTheirs.empty()) continue;
    aliceOurs = ours;
    aliceTheirs = theirs;
    bobOurs = bobsOurs;
    bobTheirs = bobsTheirs;
  }
  Alice().Steer(0, 0);
  ASSERT_TRUE(Alice().WaitFor("ResultLabel", 30.0));
  ASSERT_TRUE(Bob().WaitFor("ResultLabel", 10.0));
  ASSERT_FALSE(aliceOurs.empty());
  EXPECT_EQ(sameSide ? bobOurs : bobTheirs, aliceOurs);
  EXPECT_EQ(sameSide ? bobTheirs : bobOurs, aliceTheirs);
  EXPECT_GT(Number(aliceOurs) + Number(aliceTheirs), 0) << "somebody scored for a team";
  // Each screen lists its own team first; the rows are the same.
  std::vector<std::string> table = Table(Alice()), bobs = Table(Bob());
  std::sort(table.begin(), table.end());
  std::sort(bobs.begin(), bobs.end());
  EXPECT_EQ(table.size(), 6u);
  EXPECT_EQ(table, bobs) << "one match, one table";
  // Victory goes to the robot that ranks first by kills, whatever its team scored: one at most.
  EXPECT_FALSE(Text(Alice(), "ResultLabel") == "VICTORY" && Text(Bob(), "ResultLabel") == "VICTORY");
}

TEST_F(OnlineModes, SumosDuelShowsBothNamesAndAFallCreditsTheOpponentOnBothScreens) {
  StartBackend(40);
  Enter("Sumo");
  std::map<int, Fighter> seen;
  for (int i = 0; i < 40 && seen.size() < 2; ++i) {
    Alice().Wait(0.25);
    seen = Fighters(Alice());
  }
  ASSERT_EQ(seen.size(), 2u) << "a duel is two players and no bot";
  std::string aliceName, bobName;
  int aliceId = 0;
  for (const auto& [id, robot] : seen) {
    (robot.Local ? aliceName : bobName) = robot.Name;
    aliceId = robot.Local ? id : aliceId;
  }
  EXPECT_EQ(Text(Alice(), "Player1Name"), aliceName);
  EXPECT_EQ(Text(Alice(), "Player2Name"), bobName);
  EXPECT_EQ(Text(Bob(), "Player1Name"), bobName);
  EXPECT_EQ(Text(Bob(), "Player2Name"), aliceName);

  // Alice drives straight off the platform's edge, away from Bob.
  const Fighter alice = Fighters(Alice())[aliceId];
  const float awayX = alice.X == 0.0f && alice.Z == 0.0f ? 1.0f : alice.X, awayZ = alice.Z;
  bool fell = false;
  for (int i = 0; i < 40 && !fell; ++i) {
    Alice().Steer(awayX, awayZ);
    Alice().Wait(0.25);
    fell = !Fighters(Bob()).count(aliceId);
  }
  Alice().Steer(0, 0);
  ASSERT_TRUE(fell) << "Alice's robot left the platform";
  bool credited = false;
  for (int i = 0; i < 20 && !credited; ++i) {
    credited = Text(Bob(), "Player1Score") == "1" && Text(Alice(), "Player2Score") == "1";
    if (!credited) Bob().Wait(0.25);
  }
  EXPECT_TRUE(credited) << "Bob is credited with the fall on both screens: " << Text(Bob(), "Player1Score") << " / "
                        << Text(Alice(), "Player2Score");
  EXPECT_EQ(Text(Alice(), "Player1Score"), "0");

  ASSERT_TRUE(Alice().WaitFor("ResultLabel", 60.0));
  ASSERT_TRUE(Bob().WaitFor("ResultLabel", 10.0));
  EXPECT_EQ(Table(Alice()), Table(Bob())) << "one match, one table";
  EXPECT_NE(Text(Alice(), "ResultLabel"), Text(Bob(), "ResultLabel")) << "one wins the duel, the other loses";
}

}  // namespace
}  // namespace Gearvolt
