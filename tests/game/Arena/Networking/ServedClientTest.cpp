/*
 * Follows players of a server that is no client, from the search to the fight and on through
 * kills, departures, lost connections and ping. Served starts the server but leaves each search to
 * the test, so a player can come late or not at all. Damage is dealt on the server's robots, and
 * its effect is read on the clients after a few more frames. All peers live in one process and
 * share the static events, so one handler hears every peer, and the entries themselves tell whose
 * feed they belong to.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/Data/Events/GameEvents.h"
#include "tests/game/Arena/MatchFixture.h"

namespace Gearvolt {
namespace {

PeerOptions Player(const std::string& id) {
  PeerOptions options;
  options.PlayerId = id;
  // Long enough that no player gives up and hosts a match of its own while a test is still waiting
  // for the server.
  options.FallbackSeconds = 30.0f;
  return options;
}

PeerOptions Server(float waitForAssigned = 8.0f) {
  PeerOptions options;
  // A minute-long round does not run out while a test is still acting in the fight.
  options.RoundSeconds = 60;
  options.Assignment = MatchAssignment{GameMode::FFA, {"alice", "bob"}};
  // How long the server holds the start for assigned players who have not arrived; after that it
  // begins without them.
  options.WaitForAssignedSeconds = waitForAssigned;
  return options;
}

/// A server that is no client, with Alice and Bob sent to it.
struct Served {
  explicit Served(float waitForAssigned = 8.0f) : Host(Network, Server(waitForAssigned)) {
    EXPECT_TRUE(Host.Network().StartServer());
  }
  void Search(MatchPeer& player) {
    // The port is known only once the server listens, which the constructor has seen to.
    player.Tickets.Answer = ServerAssignment{AssignmentState::Found, "memory", Host.Network().ListenPort(), ""};
    player.Matchmaker().StartMatchmaking();
  }
  void Frames(float seconds) { Play(seconds, Host, Alice, Bob); }
  /// Plays until the server's countdown has ended, at most `seconds`.
  bool UntilFight(float seconds) {
    // Twenty steps to the second, so 12 seconds allow 240. The server is asked before each step,
    // and a fight already begun costs no time.
    for (int i = 0; i < static_cast<int>(seconds * 20) && !Host.Game().IsGameStarted(); ++i) Frames(0.05f);
    return Host.Game().IsGameStarted();
  }
  // A player's client id is also the id of its robot on the server. It is meaningful only after
  // the player has joined.
  int Id(MatchPeer& player) { return static_cast<int>(player.Network().LocalClientId()); }

  MemoryNetwork Network;
  MatchPeer Host;
  MatchPeer Alice{Network, Player("alice")};
  MatchPeer Bob{Network, Player("bob")};
};

bool Same(const KillLogEntry& a, const KillLogEntry& b) {
  return a.KillerName == b.KillerName && a.DeadName == b.DeadName && a.KillerRelationship == b.KillerRelationship &&
         a.DeadRelationship == b.DeadRelationship;
}

// Counts equal lines in a feed that mixes the entries of all peers.
long Count(const std::vector<KillLogEntry>& feed, const KillLogEntry& entry) {
  return std::count_if(feed.begin(), feed.end(), [&entry](const KillLogEntry& line) { return Same(line, entry); });
}

TEST(ServedClient, CountsDownToFightWithTheServerAndHearsEachKillFromItsOwnSide) {
  Served match;
  match.Search(match.Alice);
  match.Search(match.Bob);
  ASSERT_TRUE(match.UntilFight(12.0f));
  // The server's state changes first; these frames let the start reach the clients.
  match.Frames(0.1f);
  EXPECT_TRUE(match.Alice.Game().IsGameStarted()) << "the client's countdown ended with the server's";
  EXPECT_TRUE(match.Bob.Game().IsGameStarted());

  std::vector<KillLogEntry> feed;
  int firstBloods = 0;
  // Both handlers use the address of feed as their key, so the same key removes each from its own
  // event. They hold references to locals and must be gone before the test ends.
  ServerGameplayData::OnKillLogged.Add(&feed, 1, [&feed](const KillLogEntry& entry) { feed.push_back(entry); });
  ServerGameplayData::OnFirstBlood.Add(&feed, 2, [&firstBloods] { ++firstBloods; });
  const int alice = match.Id(match.Alice);
  const int bob = match.Id(match.Bob);
  // 1000 is more than a robot survives, so one hit is one kill, credited to Alice.
  match.Host.RobotOf(bob).TakeDamage(1000, alice);
  match.Frames(0.2f);
  int bot = 0;
  // Leaves the id of the last bot in the list; a person's robot keeps the value found so far.
  for (TestRobot* robot : match.Host.Robots()) bot = robot->Record.Value().IsAI ? robot->UniqueId() : bot;
  // A second kill by the same player, so that a repeated first blood would show in the count.
  match.Host.RobotOf(bot).TakeDamage(1000, alice);
  match.Frames(0.2f);
  ServerGameplayData::OnKillLogged.RemoveAll(&feed);
  ServerGameplayData::OnFirstBlood.RemoveAll(&feed);

  using R = KillRelationShip;
  // One kill told twice: the names agree, but each client puts itself in the LocalPlayer place.
  // The order is killer's side, victim's side, killer, victim.
  const KillLogEntry aliceSaw{R::LocalPlayer, R::Enemy, "alice", "bob"};
  const KillLogEntry bobSaw{R::Enemy, R::LocalPlayer, "alice", "bob"};
  EXPECT_EQ(Count(feed, aliceSaw), 1) << "Alice's feed: her kill";
  EXPECT_EQ(Count(feed, bobSaw), 1) << "Bob's feed: his death";
  EXPECT_EQ(firstBloods, 1) << "first blood once, for the killer's peer alone";
}

TEST(ServedClient, TheFeedNamesEachSideAsTheLocalPlayerSeesIt) {
  // The names carry a "#1234" tail that must be missing from the feed, where "Ann#1234" appears as
  // "Ann".
  auto record = [](int id, const char* name, Teams team) {
    PlayerData r;
    r.UniqueId = id;
    r.DisplayName = std::string(name) + "#1234";
    r.Team = team;
    return r;
  };
  const std::vector<PlayerData> records = {record(1, "Ann", Teams::TeamA), record(2, "Ben", Teams::TeamA),
                                           record(3, "Cid", Teams::TeamB)};
  using R = KillRelationShip;
  struct Case {
    // In team play the side comes from the teams: Ann sees Ben's kill of Cid as Teammate against
    // Enemy. In FFA the teams do not count: Ben sees Ann's death as an Enemy's although both are
    // in TeamA.
    int Dead, Killer, Local;
    GameMode Mode;
    KillLogEntry Expected;
  } cases[] = {
      {3, 1, 1, GameMode::TeamDeathmatch, {R::LocalPlayer, R::Enemy, "Ann", "Cid"}},
      {3, 2, 1, GameMode::TeamDeathmatch, {R::Teammate, R::Enemy, "Ben", "Cid"}},
      {2, 3, 1, GameMode::TeamDeathmatch, {R::Enemy, R::Teammate, "Cid", "Ben"}},
      {2, 1, 3, GameMode::FFA, {R::Enemy, R::Enemy, "Ann", "Ben"}},
      {1, 999382, 2, GameMode::FFA, {R::LocalPlayer, R::Enemy, "", "Ann"}},
  };
  for (const Case& c : cases) {
    KillLogEntry expected = c.Expected;
    if (c.Killer == 999382) expected.KillerRelationship = KillRelationShip::LocalPlayer;  // no killer: unset
    EXPECT_TRUE(Same(ServedMatchRelay::EntryFor(records, c.Dead, c.Killer, c.Local, c.Mode), expected))
        << c.Dead << " by " << c.Killer << " seen by " << c.Local;
  }
}

TEST(ServedClient, TheServerWaitsForItsLatePlayerButNotForever) {
  {
    Served match;
    match.Search(match.Alice);
    // Five seconds lie within the eight the server waits, so with Alice alone nothing may have
    // started.
    match.Frames(5.0f);
    EXPECT_FALSE(match.Host.Room().Session->IsMatchStarted()) << "Bob is still on his way";
    match.Search(match.Bob);
    ASSERT_TRUE(match.UntilFight(12.0f));
    EXPECT_TRUE(match.Bob.Network().IsConnectedClient()) << "and is let in";
    // Two players and four bots; the records include the bots once the match has begun.
    EXPECT_EQ(match.Host.Room().ConnectedPlayers.Count(), 6);
  }
  // Here the wait is two seconds, and the 12 allowed below cover both it and the countdown.
  Served match(2.0f);
  match.Search(match.Alice);
  ASSERT_TRUE(match.UntilFight(12.0f)) << "a player who never comes does not hold the match up";
  EXPECT_EQ(match.Host.Robots().size(), 6u) << "Alice and five bots";
}

TEST(ServedClient, APlayerWhoLeavesIsNeverRespawnedAndPlayGoesOn) {
  Served match;
  match.Search(match.Alice);
  match.Search(match.Bob);
  ASSERT_TRUE(match.UntilFight(12.0f));
  const int bob = match.Id(match.Bob);
  // Bob dies first and leaves 0.2 seconds later, so he goes while he has no robot. The six seconds
  // after that give an unwanted respawn time to happen.
  match.Host.RobotOf(bob).TakeDamage(1000, match.Id(match.Alice));
  match.Frames(0.2f);
  match.Bob.Network().Shutdown();
  match.Frames(6.0f);
  EXPECT_THROW(match.Host.RobotOf(bob), std::runtime_error) << "no robot for a player who has gone";
  // Six robots less Bob's: no bot takes the empty place.
  EXPECT_EQ(match.Host.Robots().size(), 5u);
  EXPECT_TRUE(match.Alice.Network().IsConnectedClient());
  EXPECT_EQ(match.Alice.Returns, 0);
  EXPECT_EQ(match.Host.Quits, 0) << "the server plays on for those who stay";
}

TEST(ServedClient, ALostOrRefusedConnectionSaysWhyAndReturnsToTheMenu) {
  Served match;
  MatchPeer carol(match.Network, Player("carol"));
  match.Search(carol);
  match.Search(match.Alice);
  match.Search(match.Bob);
  auto message = [](MatchPeer& peer) { return peer.Scene.Find("ConnectionMessage")->Get<Label>(); };
  // Carol is refused, since the assignment names only Alice and Bob. The second line of her
  // message is the server's own reason.
  Play(1.5f, match.Host, match.Alice, match.Bob, carol);
  EXPECT_TRUE(message(carol)->Object().ActiveSelf());
  EXPECT_EQ(message(carol)->Text, "COULD NOT JOIN\nthis player was not sent here");
  Play(3.0f, match.Host, carol);
  EXPECT_EQ(carol.Returns, 1);

  ASSERT_TRUE(match.UntilFight(12.0f));
  match.Host.Network().Shutdown();
  // After one second the message is up but the client is still in the match scene; three more
  // bring exactly one return.
  match.Frames(1.0f);
  EXPECT_EQ(message(match.Alice)->Text, "CONNECTION LOST");
  EXPECT_EQ(match.Alice.Returns, 0) << "the message stays a moment";
  match.Frames(3.0f);
  EXPECT_EQ(match.Alice.Returns, 1);
  EXPECT_EQ(match.Bob.Returns, 1);
}

TEST(ServedClient, PingShowsTheRoundTripInItsColour) {
  // The values sit on both sides of each limit: green up to 59 milliseconds, yellow from 60 to
  // 109, red from 110.
  struct Case {
    int Milliseconds;
    Color Expected;
  } cases[] = {{0, {0, 1, 0, 1}},
               {59, {0, 1, 0, 1}},
               {60, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
               {109, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
               {110, {1, 0, 0, 1}},
               {1250, {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    const Color shown = PingChecker::ColourOf(c.Milliseconds);
    EXPECT_TRUE(shown.R == c.Expected.R && shown.G == c.Expected.G && shown.B == c.Expected.B) << c.Milliseconds;
  }

  Served match;
  std::map<MatchPeer*, Label*> pings;
  for (MatchPeer* player : {&match.Alice, &match.Bob}) pings[player] = player->Scene.Find("Ping")->Get<Label>();
  match.Search(match.Alice);
  match.Search(match.Bob);
  bool begun = false;
  GameEvents::OnGameStarted.Add(&begun, 1, [&begun] { begun = true; });
  // Up to 720 frames, 12 seconds, stopping in the frame where a peer first raises the event, so
  // the check that follows comes about one second after it.
  for (int frame = 0; frame < 720 && !begun; ++frame) match.Frames(1.0f / 60.0f);
  GameEvents::OnGameStarted.RemoveAll(&begun);
  match.Frames(1.0f);
  for (MatchPeer* player : {&match.Alice, &match.Bob}) {
    EXPECT_FALSE(pings[player]->Object().ActiveSelf()) << "nothing to show before the first answer";
  }
  ASSERT_TRUE(match.UntilFight(12.0f));
  match.Frames(2.5f);
  for (MatchPeer* player : {&match.Alice, &match.Bob}) {
    const Label& ping = *pings[player];
    EXPECT_TRUE(ping.Object().ActiveSelf());
    // Has to stop the test on failure, because std::stoi throws on an empty text.
    ASSERT_FALSE(ping.Text.empty()) << "a reply came for each client";
    EXPECT_LT(std::stoi(ping.Text), 200);
  }
}

}  // namespace
}  // namespace Gearvolt
