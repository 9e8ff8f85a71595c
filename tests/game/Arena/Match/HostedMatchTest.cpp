/*
 * Plays whole matches that a phone hosts for itself after finding no server, from the search to
 * the end of the session. HostedMatch runs the search and the map load, and UntilFight carries on
 * to the moment the fight begins. Ears collects what the match raises on the global hubs, while
 * the records and robots are read from the peer itself. Time passes through Play alone, so the
 * expected results depend on how the played spans add up. The last test needs no match and checks
 * the choice of the best player and the coding of records.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Arena/Match/MatchLinks.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "tests/game/Arena/MatchFixture.h"

namespace Gearvolt {
namespace {

/// Hears the hub events one peer's match raises.
struct Ears {
  std::vector<std::pair<int, int>> Clock;
  int GameOvers = 0;
  // -1 means that no score has been pushed yet, so a 0 expected later proves that a push arrived.
  int Allied = -1;
  int Enemy = -1;
  int FirstBloods = 0;
  std::vector<KillLogEntry> Kills;
  // The hubs are shared by all peers in the process, and each listener is filed under this
  // object's address, which is what the destructor removes them by.
  Ears() {
    GameplayEvents::OnRoundCountdownChanged.Add(this, 1, [this](int m, int s) { Clock.emplace_back(m, s); });
    GameEvents::OnGameOver.Add(this, 2, [this] { ++GameOvers; });
    GameplayEvents::OnAlliedTeamScoreChanged.Add(this, 3, [this](int score) { Allied = score; });
    GameplayEvents::OnEnemyTeamScoreChanged.Add(this, 4, [this](int score) { Enemy = score; });
    ServerGameplayData::OnFirstBlood.Add(this, 5, [this] { ++FirstBloods; });
    ServerGameplayData::OnKillLogged.Add(this, 6, [this](const KillLogEntry& e) { Kills.push_back(e); });
  }
  ~Ears() {
    GameplayEvents::OnRoundCountdownChanged.RemoveAll(this);
    GameEvents::OnGameOver.RemoveAll(this);
    GameplayEvents::OnAlliedTeamScoreChanged.RemoveAll(this);
    GameplayEvents::OnEnemyTeamScoreChanged.RemoveAll(this);
    ServerGameplayData::OnFirstBlood.RemoveAll(this);
    ServerGameplayData::OnKillLogged.RemoveAll(this);
  }
  // The hubs hold the address of the registered object, so a copy would hear nothing.
  Ears(const Ears&) = delete;
  Ears& operator=(const Ears&) = delete;
};

/// A phone that searched in `map` and, finding no server, hosts the match with bots.
struct HostedMatch {
  explicit HostedMatch(Map map, int roundSeconds = 60) : Phone(Network, Options(roundSeconds)) {
    // A fixed seed makes the random choices in the scene repeat from run to run.
    Phone.Scene.SetSeed(7);
    Phone.Maps().ChangeMap(map);
    Phone.Matchmaker().StartMatchmaking();
    Play(1.2f, Phone);  // the fall-back
    // The fight need not have begun when the constructor returns. Tests that depend on it call
    // UntilFight first.
    Play(5.0f, Phone);  // the climbing count, at most 3.7 s, and the map load
  }
  static PeerOptions Options(int roundSeconds) {
    PeerOptions options;
    options.RoundSeconds = roundSeconds;
    return options;
  }
  // Phone is built from Network, so Network has to be declared first.
  MemoryNetwork Network;
  MatchPeer Phone;
};

TEST(HostedMatch, NoServerFoundHostsTheSearchedModeWithBotsInTheEmptyPlaces) {
  struct Case {
    Map Chosen;
    const char* Scene;
    std::size_t Robots;
  };
  // The phone takes one place and bots fill the rest: five bots on the first two maps, one on
  // Sumo.
  for (const Case& c : {Case{Map::Depo, "Depo", 6}, Case{Map::Island, "Island", 6}, Case{Map::Sumo, "Sumo", 2}}) {
    SCOPED_TRACE(c.Scene);
    HostedMatch match(c.Chosen);
    EXPECT_TRUE(match.Phone.Network().IsHost());
    EXPECT_NE(match.Phone.Scene.Scenes().Find(c.Scene), nullptr);
    const std::vector<PlayerData> records = match.Phone.Records().GetPlayerData();
    ASSERT_EQ(records.size(), c.Robots);
    EXPECT_EQ(match.Phone.Robots().size(), c.Robots);
    EXPECT_EQ(PlayerManager::AlivePlayers(match.Phone.Scene).size(), c.Robots);
    EXPECT_EQ(match.Phone.Game().GetAlivePlayers().size(), c.Robots - 1) << "all but the phone's own";
    const SharedRobotLinks links = MatchLinks::For(match.Phone.Scene);
    EXPECT_EQ(links->AlivePlayers().size(), c.Robots - 1) << "what a robot asks of the match";
    EXPECT_EQ(links->ServerRecords().size(), c.Robots);
    const auto humans = std::count_if(records.begin(), records.end(), [](const PlayerData& r) { return !r.IsAI; });
    EXPECT_EQ(humans, 1);
    ASSERT_EQ(match.Phone.Tickets.Tickets.size(), 1u);
  }
}

TEST(HostedMatch, TeamsAndRelationshipsFollowThePlaceInTheTable) {
  struct Case {
    Map Chosen;
    int TeamA;
    int Teammates;
    int Enemies;
  };
  // Seen from the phone: three against three on Island gives 2 teammates and 3 enemies. On Depo
  // each robot is a team of its own, so TeamA is the phone alone and the other five are enemies.
  for (const Case& c : {Case{Map::Island, 3, 2, 3}, Case{Map::Sumo, 1, 0, 1}, Case{Map::Depo, 1, 0, 5}}) {
    HostedMatch match(c.Chosen);
    const std::vector<PlayerData> records = match.Phone.Records().GetPlayerData();
    int teamA = 0, teammates = 0, enemies = 0;
    std::vector<Teams> teams;
    for (const PlayerData& record : records) {
      teams.push_back(record.Team);
      // The comparison adds 1 when true and 0 when false.
      teamA += record.Team == Teams::TeamA;
      teammates += record.Relationship == KillRelationShip::Teammate;
      enemies += record.Relationship == KillRelationShip::Enemy;
      if (!record.IsAI) {
        EXPECT_EQ(record.Team, Teams::TeamA);
        EXPECT_EQ(record.Relationship, KillRelationShip::LocalPlayer);
        EXPECT_EQ(record.UniqueId, 0);
        EXPECT_EQ(record.HeadLevel, 3) << "the real head level travels";
      } else {
        EXPECT_GE(record.UniqueId, PlayerSpawnManager::BotIdMin);
        // The phone is in TeamA, so a bot is a teammate exactly when it is in TeamA too.
        EXPECT_EQ(record.Relationship == KillRelationShip::Teammate, record.Team == Teams::TeamA);
      }
    }
    EXPECT_EQ(teamA, c.TeamA);
    EXPECT_EQ(teammates, c.Teammates);
    EXPECT_EQ(enemies, c.Enemies);
    // std::unique drops equal neighbours only, so the teams are sorted first. If it returns the
    // end, no team occurred twice.
    std::sort(teams.begin(), teams.end());
    if (c.Chosen == Map::Depo) {
      EXPECT_EQ(std::unique(teams.begin(), teams.end()), teams.end()) << "one team each";
    }
  }
}

TEST(HostedMatch, TheClockCountsDownFromFightAndGameOverWrapsTheSessionUp) {
  Ears ears;
  MemoryNetwork network;
  // Built by hand because HostedMatch would play past the first clock push, and this test has to
  // stop right at it.
  MatchPeer phone(network, HostedMatch::Options(3));
  phone.Matchmaker().StartMatchmaking();
  Play(1.2f, phone);
  while (ears.Clock.empty()) Play(0.1f, phone);
  EXPECT_EQ(ears.Clock.back(), std::make_pair(0, 3)) << "the full length at once";
  EXPECT_FALSE(phone.Game().IsGameStarted());
  // The extra 0.05 s puts the check just past the four seconds, not on the edge of them.
  Play(4.05f, phone);
  EXPECT_TRUE(phone.Game().IsGameStarted()) << "FIGHT after four seconds";
  Play(3.0f, phone);
  const std::vector<std::pair<int, int>> pushes(ears.Clock.begin(), ears.Clock.end());
  // The first 0:3 is pushed before the fight and the second when it begins. One push a second
  // follows, so 3 s into the fight the clock is at 0:0.
  EXPECT_EQ(pushes, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}));
  EXPECT_EQ(ears.GameOvers, 0);
  Play(0.6f, phone);
  EXPECT_EQ(ears.GameOvers, 1) << "half a second after the push of 0:0";
  EXPECT_TRUE(phone.Network().IsHost());
  // The 4 s run from the game over, and the session must be listening until then. Afterwards the
  // map scene and the robots are gone as well.
  Play(4.1f, phone);
  EXPECT_FALSE(phone.Network().IsListening()) << "the session ends four seconds later";
  EXPECT_FALSE(phone.Game().IsGameStarted());
  EXPECT_EQ(phone.Scene.Scenes().Find("Depo"), nullptr);
  EXPECT_TRUE(phone.Robots().empty());

  // Cleared so that the indexes below count from the second match: entry 0 is the push before the
  // fight, entry 1 the one at its start.
  ears.Clock.clear();
  phone.Matchmaker().StartMatchmaking();
  Play(12.0f, phone);
  ASSERT_GE(ears.Clock.size(), 5u) << "a second match in the same scene";
  EXPECT_EQ(ears.Clock[1], std::make_pair(0, 3)) << "from a reset clock";
  EXPECT_EQ(ears.GameOvers, 2);
}

// Waits at most 600 frames, or 10 s. A failed ASSERT leaves this helper but not the test that
// called it, and it needs a function returning void.
void UntilFight(MatchPeer& peer) {
  for (int i = 0; i < 600 && !peer.Game().IsGameStarted(); ++i) Play(1.0f / 60.0f, peer);
  ASSERT_TRUE(peer.Game().IsGameStarted());
}

// Returns a reference into the given list, so the list must be a named one that outlives the
// result. An id that is not there throws.
const PlayerData& RecordOf(const std::vector<PlayerData>& records, int uniqueId) {
  for (const PlayerData& record : records) {
    if (record.UniqueId == uniqueId) return record;
  }
  throw std::runtime_error("no record " + std::to_string(uniqueId));
}

int FirstBotOf(const std::vector<PlayerData>& records, Teams team) {
  for (const PlayerData& record : records) {
    if (record.IsAI && record.Team == team) return record.UniqueId;
  }
  throw std::runtime_error("no bot in that team");
}

TEST(HostedMatch, DeathsCountForTheKillerAndTheOtherTeamAndEveryRobotComesBack) {
  Ears ears;
  HostedMatch match(Map::Island);
  MatchPeer& phone = match.Phone;
  UntilFight(phone);
  const std::vector<PlayerData> start = phone.Records().GetPlayerData();
  // Picked by team, because the ids of the bots are not fixed.
  const int enemy = FirstBotOf(start, Teams::TeamB);
  const int ally = FirstBotOf(start, Teams::TeamA);

  // 150 damage from hitter 0 kills the bot, which leaves Robots until it respawns.
  phone.RobotOf(enemy).TakeDamage(150, 0);
  Play(0.1f, phone);
  EXPECT_EQ(phone.Robots().size(), 5u);
  std::vector<PlayerData> records = phone.Records().GetPlayerData();
  EXPECT_EQ(RecordOf(records, enemy).DeathCount, 1);
  EXPECT_EQ(RecordOf(records, 0).KillCount, 1);
  EXPECT_EQ(ears.Allied, 1) << "a TeamB death scores for the phone's side";
  EXPECT_EQ(ears.Enemy, 0);
  EXPECT_EQ(ears.FirstBloods, 1);
  ASSERT_EQ(ears.Kills.size(), 1u);
  EXPECT_EQ(ears.Kills[0].KillerName, "player-0") << "shown without its # and digits";
  EXPECT_EQ(ears.Kills[0].KillerRelationship, KillRelationShip::LocalPlayer);
  EXPECT_EQ(ears.Kills[0].DeadRelationship, KillRelationShip::Enemy);

  // Two deaths that give nobody a kill. The hazard costs the ally a death and is logged with an
  // empty killer name, without a score. The self-kill moves the other side's score from 0 to 1 and
  // is not logged.
  phone.RobotOf(ally).TakeDamage(100, GlobalScoreboardManager::NoScoreHitter);  // a hazard
  phone.RobotOf(0).TakeDamage(100, 0);                                          // its own blast
  Play(0.1f, phone);
  records = phone.Records().GetPlayerData();
  EXPECT_EQ(RecordOf(records, ally).DeathCount, 1);
  EXPECT_EQ(RecordOf(records, 0).DeathCount, 1);
  EXPECT_EQ(RecordOf(records, 0).KillCount, 1) << "a self-kill credits no kill";
  EXPECT_EQ(ears.Enemy, 1) << "the self-kill scores for the other side, the hazard for nobody";
  ASSERT_EQ(ears.Kills.size(), 2u) << "the hazard's kill is logged, the self-kill is not";
  EXPECT_EQ(ears.Kills[1].KillerName, "");
  EXPECT_EQ(ears.FirstBloods, 1);

  // The two later deaths are already 0.1 s old and the first 0.2 s, so after these 5 s all three
  // respawns are due.
  Play(5.0f, phone);
  EXPECT_EQ(phone.Robots().size(), 6u) << "every robot respawns five seconds after its death";
  EXPECT_EQ(phone.RobotOf(enemy).Record.Value().DeathCount, 1) << "with the counts it had";
  EXPECT_EQ(phone.RobotOf(enemy).Team(), Teams::TeamB);
}

TEST(HostedMatch, GameOverCancelsThePendingRespawns) {
  HostedMatch match(Map::Depo, 3);
  MatchPeer& phone = match.Phone;
  UntilFight(phone);
  // Counted from the fight: the bot dies at 2 s and would be back at 7 s. The clock runs out at 3
  // s, the game is over at 3.5 s and the wrap-up ends at 7.5 s. The checks at 3.6 s and 7.2 s thus
  // fall inside the wrap-up, the second one after the respawn was due.
  Play(2.0f, phone);
  phone.RobotOf(FirstBotOf(phone.Records().GetPlayerData(), Teams::TeamB)).TakeDamage(500, 0);
  Play(1.6f, phone);
  ASSERT_TRUE(phone.Game().IsWrappingUp());
  Play(3.6f, phone);  // past the respawn, before the wrap-up ends
  EXPECT_EQ(phone.Robots().size(), 5u);
}

TEST(MatchRecords, TheMostKillsIsTheMvpAndTheLaterRecordWinsATie) {
  auto record = [](int id, int kills) {
    PlayerData r;
    r.UniqueId = id;
    r.KillCount = kills;
    return r;
  };
  struct Case {
    std::vector<PlayerData> Records;
    int Mvp;
  };
  // A later record replaces the best so far when it is equal, so three records at zero give the
  // last one, id 3. An empty list gives 0.
  for (const Case& c : {Case{{record(1, 2), record(2, 5), record(3, 1)}, 2}, Case{{record(1, 3), record(2, 3)}, 2},
                        Case{{record(1, 0), record(2, 0), record(3, 0)}, 3}, Case{{}, 0}}) {
    EXPECT_EQ(ServerGameplayData::FindMVP(c.Records), c.Mvp);
  }
  // Encoding and decoding must give back equal records in the same order.
  const std::vector<PlayerData> list{record(7, 1), record(1001, 4)};
  EXPECT_EQ(ServerGameplayData::Decode(ServerGameplayData::Encode(list)), list);
  EXPECT_TRUE(ServerGameplayData::Decode(ServerData{{0x7B}}).empty()) << "an odd byte count is unreadable";
}

}  // namespace
}  // namespace Gearvolt
